// The video cache page's model over a fake of the video cache: the header
// button, the status, the rows, the authentication card, and the clearing
// actions with their confirmations and snack bars.

#include "features/settings/cubit/video_cache_settings_model.h"
#include "ui/adaptive_dialog.h"

#include "core/async.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <qcoro/qcorosignal.h>

#include <deque>

namespace korvella::test::video_cache_settings_model_test {
namespace {

class FakeCache : public QObject, public VideoCacheControls {
    Q_OBJECT
public:
    bool isProcessing() const override { return processing; }
    bool isPaused() const override { return paused; }
    bool isWifiOnly() const override { return wifiOnly; }
    bool isInitialized() const override { return initialized; }
    bool isUserSignedIn() const override { return signedIn; }
    void initialize() override { calls << QStringLiteral("initialize"); }
    void pauseDownloads() override { calls << QStringLiteral("pause"); paused = true; Q_EMIT changed(); }
    void resumeDownloads() override { calls << QStringLiteral("resume"); paused = false; Q_EMIT changed(); }
    void updateSettings(bool value) override { calls << QStringLiteral("wifi %1").arg(value); wifiOnly = value; Q_EMIT changed(); }
    bool clearAllCache() override { calls << QStringLiteral("clearAll"); return clears; }
    bool clearCorruptedCache() override { calls << QStringLiteral("clearCorrupted"); return clears; }
    QMetaObject::Connection listen(QObject *context, std::function<void()> f) override {
        return connect(this, &FakeCache::changed, context, std::move(f));
    }
    bool processing = false, paused = false, wifiOnly = false, initialized = true, signedIn = true, clears = true;
    QStringList calls;
Q_SIGNALS:
    void changed();
};

// Answers each dialog with the next scripted answer (none: the barrier).
class FakeDialogs : public QObject, public AdaptiveDialogPresenterProtocol {
    Q_OBJECT
public:
    QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest request) override {
        titles << request.title;
        barrierDismissible = request.barrierDismissible;
        if (hold) co_await qCoro(this, &FakeDialogs::released);
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        co_return answer;
    }
    std::deque<std::optional<QString>> answers;
    QStringList titles;
    bool barrierDismissible = false;
    bool hold = false;
Q_SIGNALS:
    void released();
};

class VideoCacheSettingsModelTest : public ::testing::Test {
protected:
    std::unique_ptr<VideoCacheSettingsModel> make() {
        return std::make_unique<VideoCacheSettingsModel>(
            VideoCacheSettingsModel::Services{.cache = cache, .dialogs = [this] { return &dialogs; }});
    }
    void turn() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    FakeCache cache;
    FakeDialogs dialogs;
};

struct StateCase {
    const char *name;
    bool processing, paused;
    const char *button, *status, *statusText, *rowTitle, *rowDescription;
};
void PrintTo(const StateCase &c, std::ostream *os) { *os << c.name; }
const StateCase kStates[] = {
    {"Idle", false, false, "", "ready", "Ready", "Pause Downloads", "Downloads are running"},
    {"PausedEmptyQueue", false, true, "resume", "paused", "Paused", "Resume Downloads", "Downloads are currently paused"},
    {"Processing", true, false, "pause", "caching", "Caching...", "Pause Downloads", "Downloads are running"},
    {"ProcessingPaused", true, true, "resume", "paused", "Paused", "Resume Downloads", "Downloads are currently paused"},
};
class VideoCacheStates : public VideoCacheSettingsModelTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(VideoCacheStates, ShowsTheCachesState) {
    const StateCase &c = GetParam();
    cache.processing = c.processing;
    cache.paused = c.paused;
    auto model = make();
    EXPECT_EQ(model->headerButton(), QString::fromLatin1(c.button));
    EXPECT_EQ(model->status(), QString::fromLatin1(c.status));
    EXPECT_EQ(model->statusText(), QString::fromLatin1(c.statusText));
    EXPECT_EQ(model->downloadsTitle(), QString::fromLatin1(c.rowTitle));
    EXPECT_EQ(model->downloadsDescription(), QString::fromLatin1(c.rowDescription));
    // The header button and the row do what they say.
    model->pressHeaderButton();
    if (c.button == std::string("resume")) EXPECT_EQ(cache.calls.last(), QStringLiteral("resume"));
    else if (c.button == std::string("pause")) EXPECT_EQ(cache.calls.last(), QStringLiteral("pause"));
    else EXPECT_TRUE(cache.calls.isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Table, VideoCacheStates, ::testing::ValuesIn(kStates),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(VideoCacheSettingsModelTest, FollowsTheCacheAndStartsIt) {
    cache.initialized = false;
    auto model = make();
    EXPECT_EQ(cache.calls, QStringList{QStringLiteral("initialize")});
    QSignalSpy changed(model.get(), &VideoCacheSettingsModel::changed);
    model->setWifiOnly(true);
    EXPECT_TRUE(model->wifiOnly());
    EXPECT_EQ(changed.count(), 1);
    model->toggleDownloads();
    EXPECT_EQ(model->status(), QStringLiteral("paused"));
    // Signed in: no authentication card; signed out: the card.
    EXPECT_FALSE(model->showsAuthentication());
    cache.signedIn = false;
    EXPECT_TRUE(model->showsAuthentication());
    EXPECT_EQ(model->authenticationText(),
              QStringLiteral("Video caching requires an account. Sign up or log in to enable offline video access."));
}

TEST_F(VideoCacheSettingsModelTest, ClearingAsksAndTellsTheOutcome) {
    auto model = make();
    // Cancel and the barrier make no call.
    dialogs.answers = {QStringLiteral("cancel"), std::nullopt};
    model->clearAll();
    model->clearCorrupted();
    turn();
    EXPECT_TRUE(dialogs.barrierDismissible);
    EXPECT_EQ(dialogs.titles, (QStringList{QStringLiteral("Clear All Cache"), QStringLiteral("Clear Corrupted Cache")}));
    EXPECT_TRUE(cache.calls.isEmpty());
    EXPECT_EQ(model->snackText(), QString());

    dialogs.answers = {QStringLiteral("clear")};
    model->clearAll();
    turn();
    EXPECT_EQ(cache.calls, QStringList{QStringLiteral("clearAll")});
    EXPECT_EQ(model->snackText(), QStringLiteral("All cache cleared successfully"));

    // A failed clear says so.
    cache.clears = false;
    dialogs.answers = {QStringLiteral("clear")};
    model->clearCorrupted();
    turn();
    EXPECT_EQ(model->snackText(), QStringLiteral("Error"));
}

TEST_F(VideoCacheSettingsModelTest, NoSnackBarAfterThePageClosed) {
    auto model = make();
    dialogs.hold = true;
    dialogs.answers = {QStringLiteral("clear")};
    model->clearAll();
    turn();
    model.reset();
    Q_EMIT dialogs.released();
    turn();
    EXPECT_TRUE(cache.calls.isEmpty());
}

}  // namespace
}  // namespace korvella::test::video_cache_settings_model_test

#include "video_cache_settings_model_test.moc"
