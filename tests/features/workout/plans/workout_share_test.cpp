// The workout share card: the six colours and the chosen swatch, the haptic
// on every tap, the card of a workout without exercises, and the share
// frame's action: the capture form while it runs, the file named after the
// event, the event sent only after a successful share, and a capture that
// yields nothing ending the share without a message or an event.

#include "domain/workout_plan/workout.h"
#include "ui/share/share_card_controller.h"
#include "features/workout/cubit/workout_share/workout_share_cubit.h"
#include "platform/apple/haptics.h"
#include "support/event_loop.h"
#include "support/notify_checker.h"
#include "support/null_analytics.h"
#include "support/virtual_time.h"
#include "ui/progress_overlay_protocol.h"
#include "services/share/share_helper.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace korvella::test::workout_share_test {
namespace {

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
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &parameters, const std::optional<QString> &) override {
        events.push_back(event);
        params.push_back(parameters);
    }
    std::vector<KVAnalyticsEvent> events;
    std::vector<Json> params;
};

class Overlay : public ProgressOverlayProtocol {
public:
    void show(ProgressOverlayStyle style, const QString &text) override {
        calls << QStringLiteral("show %1 %2").arg(int(style)).arg(text);
    }
    void dismiss() override { calls << QStringLiteral("dismiss"); }
    QStringList calls;
};

class Share : public ::testing::Test {
protected:
    Share() {
        window.resize(390, 844);
        area = new QQuickItem(window.contentItem());
        area->setSize({300, 200});
        icon = new QQuickItem(area);
        icon->setSize({20, 20});
    }
    std::unique_ptr<ShareCardController> controller(QImage image) {
        ShareHelper::Options options;
        options.frames = &frames;
        options.scheduler = &time;
        options.primaryViewSize = [] { return QSizeF(390, 844); };
        helper = std::make_unique<ShareHelper>(sheet, options);
        ShareCardController::Services s;
        s.share = helper.get();
        s.analytics = &analytics;
        s.progress = &overlay;
        s.haptics = &haptics;
        s.scheduler = &time;
        s.capture = [this, image](QPointer<QQuickItem>) -> QCoro::Task<QImage> {
            capturedWhileCapturing = current && current->isCapturing() && !current->showsShareIcon() &&
                                     current->cornerRadius() == 0.0 && current->logoVisible();
            co_return image;
        };
        s.save = [this](QByteArray bytes, QString name) -> QCoro::Task<QString> {
            savedNames << name;
            savedBytes = bytes.size();
            co_return QStringLiteral("/tmp/korvella/") + name + QStringLiteral(".png");
        };
        auto c = std::make_unique<ShareCardController>(KVAnalyticsEvent::share_saved_workout_card, std::move(s));
        current = c.get();
        return c;
    }
    void run(ShareCardController &c) {
        c.share(area, icon);
        drainEventLoop();
        time.advance(200ms);
        drainEventLoop();
        frames.drawFrame();
        drainEventLoop();
        time.advance(1000ms);
        drainEventLoop();
    }
    static QImage card() {
        QImage image(30, 20, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return image;
    }

    QQuickWindow window;
    QQuickItem *area = nullptr;
    QQuickItem *icon = nullptr;
    VirtualTime time;
    ManualFrames frames;
    ScriptedShareSheet sheet;
    std::unique_ptr<ShareHelper> helper;
    EventLog analytics;
    Overlay overlay;
    RecordingHaptics haptics;
    ShareCardController *current = nullptr;
    bool capturedWhileCapturing = false;
    QStringList savedNames;
    qsizetype savedBytes = 0;
};

}  // namespace

TEST(WorkoutShareCubit, StartsOnColourZeroAndATapOnTheChosenSwatchStillGivesTheHaptic) {
    RecordingHaptics haptics;
    auto workout = std::make_shared<Workout>(nullptr, nullptr);
    WorkoutShareCubit cubit(workout, &haptics);
    ASSERT_EQ(WorkoutShareCubit::cardColors().size(), 6u);
    EXPECT_EQ(WorkoutShareCubit::cardColors()[1], QColor(0x21, 0x96, 0xF3));
    EXPECT_EQ(WorkoutShareCubit::cardColors()[5], QColor(0xF4, 0x43, 0x36));
    EXPECT_EQ(WorkoutShareCubit::cardForegroundColors(), std::vector<QColor>(6, QColor(Qt::white)));
    EXPECT_EQ(cubit.selectedColorIndex(), 0);
    EXPECT_TRUE(cubit.swatches()[0].toMap().value(QStringLiteral("selected")).toBool());
    EXPECT_EQ(cubit.cardColor(), WorkoutShareCubit::cardColors()[0]);
    QSignalSpy index(&cubit, &WorkoutShareCubit::selectedColorIndexChanged);
    NotifyChecker checker(&cubit);
    cubit.selectCardColor(0);
    EXPECT_EQ(index.count(), 0);
    cubit.selectCardColor(4);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    cubit.selectCardColor(6);   // out of range: nothing
    EXPECT_EQ(index.count(), 1);
    EXPECT_EQ(cubit.cardColor(), QColor(0x4C, 0xAF, 0x50));
    EXPECT_FALSE(cubit.swatches()[0].toMap().value(QStringLiteral("selected")).toBool());
    EXPECT_EQ(haptics.impacts(), (QList<HapticImpact>{HapticImpact::Light, HapticImpact::Light}));
    // A workout without a name or exercises still gives a card.
    EXPECT_EQ(cubit.title(), QString());
    EXPECT_EQ(cubit.subtitle(), QString());
    EXPECT_TRUE(cubit.boxes().isEmpty());
}

TEST_F(Share, TheCaptureFormHoldsWhileCapturingAndTheEventFollowsASuccessfulShare) {
    auto c = controller(card());
    EXPECT_FALSE(c->logoVisible());
    EXPECT_EQ(c->cornerRadius(), 15.0);
    run(*c);
    EXPECT_TRUE(capturedWhileCapturing);
    EXPECT_EQ(savedNames, QStringList{QStringLiteral("share_saved_workout_card")});
    EXPECT_GT(savedBytes, 0);
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests.front().subject, QStringLiteral("#korvella"));
    EXPECT_EQ(analytics.events, std::vector<KVAnalyticsEvent>{KVAnalyticsEvent::share_saved_workout_card});
    EXPECT_TRUE(analytics.params.front().empty());
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
    EXPECT_EQ(overlay.calls.front(), QStringLiteral("show 0 Loading"));
    EXPECT_EQ(overlay.calls.back(), QStringLiteral("dismiss"));
    // Back to normal.
    EXPECT_FALSE(c->isCapturing());
    EXPECT_TRUE(c->showsShareIcon());
    EXPECT_EQ(c->cornerRadius(), 15.0);
}

TEST_F(Share, ACancelledShareSendsNoEvent) {
    sheet.answer = ShareResult{ShareResultStatus::dismissed, QString()};
    auto c = controller(card());
    run(*c);
    EXPECT_EQ(sheet.requests.size(), 1u);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_FALSE(c->isCapturing());
}

TEST_F(Share, ACaptureThatYieldsNothingEndsWithoutMessageOrEvent) {
    auto c = controller(QImage());
    QSignalSpy finished(c.get(), &ShareCardController::shareFinished);
    run(*c);
    EXPECT_TRUE(savedNames.isEmpty());
    EXPECT_TRUE(sheet.requests.empty());
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(haptics.impacts().isEmpty());
    EXPECT_EQ(overlay.calls.back(), QStringLiteral("dismiss"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.front().front().toString(), QString());
    EXPECT_FALSE(c->isCapturing());
}

}  // namespace korvella::test::workout_share_test
