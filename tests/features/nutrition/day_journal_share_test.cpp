// The journal's share icon: the card in its capture form while it is
// captured, the picture named after the event, the event sent after a
// successful share, and a failing share logged with the app-wide error
// alert, the card back in its normal form in every case.

#include "features/alert/cubit/alert_protocol.h"
#include "features/nutrition/cubit/day_journal/day_journal_share.h"
#include "features/nutrition/journal_fixture.h"
#include "platform/apple/haptics.h"
#include "services/share/share_helper.h"
#include "support/event_loop.h"
#include "support/null_analytics.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace day_journal_share_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

class ScriptedShareSheet : public ShareSheet {
public:
    QCoro::Task<ShareResult> share(ShareRequest request) override {
        requests.push_back(std::move(request));
        co_return answer;
    }
    ShareResult answer{ShareResultStatus::success, QStringLiteral("target")};
    std::vector<ShareRequest> requests;
};

class EventLog : public NullAnalytics {
public:
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &, const std::optional<QString> &) override {
        events.push_back(event);
    }
    std::vector<KVAnalyticsEvent> events;
};

class Alerts : public AlertProtocol {
public:
    void showAlert(const QString &title, const std::optional<QString> &) override { shown << title; }
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton>, const QString &, const std::optional<QString> &) override {
        co_return false;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>, const std::optional<QString> &,
                                                               const QString &, AlertTextFieldOptions) override {
        co_return std::nullopt;
    }
    QStringList shown;
};

struct ShareCase {
    const char *name;
    bool saveFails;
    ShareResultStatus answer;
    bool eventSent;
    bool alertShown;
};
void PrintTo(const ShareCase &c, std::ostream *os) { *os << c.name; }

const ShareCase kShares[] = {
    {"Shared", false, ShareResultStatus::success, true, false},
    {"Dismissed", false, ShareResultStatus::dismissed, false, false},
    {"SavingFails", true, ShareResultStatus::success, false, true},
};

class JournalShare : public JournalTest, public ::testing::WithParamInterface<ShareCase> {
protected:
    void SetUp() override {
        JournalTest::SetUp();
        window.resize(390, 844);
        card = new QQuickItem(window.contentItem());
        card->setSize({340, 220});
        icon = new QQuickItem(card);
        icon->setSize({20, 20});
    }
    std::unique_ptr<DayJournalShare> makeShare(DayJournalCubit &cubit, bool saveFails) {
        ShareHelper::Options options;
        options.frames = &frames;
        options.scheduler = &time;
        options.primaryViewSize = [] { return QSizeF(390, 844); };
        helper = std::make_unique<ShareHelper>(sheet, options);
        ShareCardController::Services s;
        s.share = helper.get();
        s.analytics = &analytics;
        s.haptics = &haptics;
        s.scheduler = &time;
        s.capture = [this, &cubit](QPointer<QQuickItem> area) -> QCoro::Task<QImage> {
            capturedInCaptureForm = cubit.takingHeaderScreenshot() && cubit.cardHeight() == 250.0;
            capturedArea = area.data();
            QImage image(34, 22, QImage::Format_ARGB32);
            image.fill(Qt::blue);
            co_return image;
        };
        s.save = [this, saveFails](QByteArray, QString name) -> QCoro::Task<QString> {
            savedNames << name;
            if (saveFails) throw std::runtime_error("disk full");
            co_return QStringLiteral("/tmp/korvella/") + name + QStringLiteral(".png");
        };
        return std::make_unique<DayJournalShare>(cubit, alerts, std::move(s));
    }
    void run(DayJournalShare &share) {
        share.share(card, icon);
        drainEventLoop();
        time.advance(200ms);
        drainEventLoop();
        frames.drawFrame();
        drainEventLoop();
        time.advance(1000ms);
        drainEventLoop();
    }

    QQuickWindow window;
    QQuickItem *card = nullptr;
    QQuickItem *icon = nullptr;
    ManualFrames frames;
    ScriptedShareSheet sheet;
    std::unique_ptr<ShareHelper> helper;
    EventLog analytics;
    RecordingHaptics haptics;
    Alerts alerts;
    bool capturedInCaptureForm = false;
    QQuickItem *capturedArea = nullptr;
    QStringList savedNames;
};

TEST_P(JournalShare, CaptureFormWhileCapturedThenNormalInEveryCase) {
    const ShareCase &c = GetParam();
    sheet.answer = {c.answer, QString()};
    DayJournalCubit &cubit = makeJournal();
    auto share = makeShare(cubit, c.saveFails);
    ASSERT_TRUE(share->canShare());
    QSignalSpy finished(share.get(), &DayJournalShare::shareFinished);
    run(*share);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(capturedInCaptureForm);
    EXPECT_EQ(capturedArea, card);
    EXPECT_EQ(savedNames, QStringList{QStringLiteral("share_nutrition_header_card")});
    EXPECT_FALSE(cubit.takingHeaderScreenshot());
    EXPECT_DOUBLE_EQ(cubit.cardHeight(), 220.0);
    EXPECT_FALSE(share->isSharing());
    EXPECT_EQ(sheet.requests.size(), c.saveFails ? 0u : 1u);
    EXPECT_EQ(analytics.events.size(), c.eventSent ? 1u : 0u);
    if (c.eventSent) {
        EXPECT_EQ(analytics.events[0], KVAnalyticsEvent::share_nutrition_header_card);
    }
    EXPECT_EQ(alerts.shown, c.alertShown ? QStringList{QStringLiteral("Error")} : QStringList{});
}
INSTANTIATE_TEST_SUITE_P(Table, JournalShare, ::testing::ValuesIn(kShares),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(JournalTest, WithoutAShareSheetTheIconCannotShare) {
    DayJournalCubit &cubit = makeJournal();
    RecordingHaptics haptics;
    Alerts alerts;
    ShareCardController::Services s;
    s.haptics = &haptics;
    DayJournalShare share(cubit, alerts, std::move(s));
    EXPECT_FALSE(share.canShare());
    share.share(nullptr, nullptr);
    drainEventLoop();
    EXPECT_FALSE(cubit.takingHeaderScreenshot());
    EXPECT_TRUE(alerts.shown.isEmpty());
}

}  // namespace day_journal_share_test
