// The personal-record celebration: the confetti launch values in the particle
// system's terms, the bar (one at a time, its texts following the app state,
// gone once swiped away) and the bar's share action with its failures.

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "core/temporary_files.h"
#include "features/workout/cubit/confetti_burst.h"
#include "features/workout/cubit/personal_record_celebration.h"
#include "platform/apple/haptics.h"
#include "support/fake_record_texts.h"
#include "support/null_analytics.h"
#include "support/virtual_time.h"
#include "ui/progress_overlay_protocol.h"
#include "services/share/share_helper.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <cmath>

namespace korvella::test::personal_record_celebration_test {
namespace {

using namespace std::chrono_literals;

TEST(ConfettiBurst, TwoLaunchesInTheParticleSystemsTerms) {
    int stars = 0;
    int others = 0;
    std::map<QRgb, int> perColor;
    for (const ConfettiEmission &e : ConfettiBurst::emissions()) {
        (e.shape == QStringLiteral("star") ? stars : others) += e.count;
        perColor[e.color.rgb()] += e.count;
        EXPECT_DOUBLE_EQ(e.size, e.shape == QStringLiteral("star") ? 12.0 : 7.5) << e.group.toStdString();
    }
    EXPECT_EQ(stars, 40);
    EXPECT_EQ(others, 10);
    ASSERT_EQ(perColor.size(), 5u);
    for (const auto &[color, count] : perColor) EXPECT_EQ(count, 10) << std::hex << color;
    EXPECT_EQ(perColor.count(QColor(QStringLiteral("#FDFFB8")).rgb()), 1u);

    // Upwards over a half circle; between half and all of 30 per 60 Hz tick.
    EXPECT_DOUBLE_EQ(ConfettiBurst::emitterAngle(), -90);
    EXPECT_DOUBLE_EQ(ConfettiBurst::emitterAngleVariation(), 90);
    EXPECT_DOUBLE_EQ(ConfettiBurst::speed() - ConfettiBurst::speedVariation(), 15 * 60);
    EXPECT_DOUBLE_EQ(ConfettiBurst::speed() + ConfettiBurst::speedVariation(), 30 * 60);
    // 0.94 of the speed kept per tick, settling to a fall of 6 per tick.
    EXPECT_NEAR(std::exp(-ConfettiBurst::friction() / 60), 0.94, 1e-12);
    EXPECT_NEAR(ConfettiBurst::gravityAcceleration() / ConfettiBurst::friction(), 6 * 60, 1e-9);
    EXPECT_EQ(ConfettiBurst::lifeSpanMs(), 833);
}

// A share sheet whose answer the test scripts.
class ScriptedSheet : public ShareSheet {
public:
    QCoro::Task<ShareResult> share(ShareRequest request) override {
        requests.push_back(request);
        if (fail) throw std::runtime_error("no share target");
        co_return answer;
    }
    bool fail = false;
    ShareResult answer{ShareResultStatus::success, QStringLiteral("target")};
    std::vector<ShareRequest> requests;
};

class RecordingAnalytics : public NullAnalytics {
public:
    void logCustomEvent(KVAnalyticsEvent event) override { events.push_back(event); }
    std::vector<KVAnalyticsEvent> events;
};

class CountingProgress : public ProgressOverlayProtocol {
public:
    void show(ProgressOverlayStyle, const QString &) override {}
    void dismiss() override { ++dismissals; }
    int dismissals = 0;
};

class Celebration : public ::testing::Test {
protected:
    Celebration() {
        window.resize(390, 844);
        KorvellaLogger::setSink([this](const LogEntry &e) { logs.push_back(e); });
        set = ExerciseStandardSet::create();
        set->setTrackedValue(TrackedValue::fromValueAndUnit(100, UnitKilograms::instance()));
        set->setReps(5);
        set->setLogged = true;
        card = new QQuickItem(window.contentItem());
        card->setSize({300, 300});
    }
    ~Celebration() override { KorvellaLogger::setSink(nullptr); }

    PersonalRecordBarController::Services services() {
        ShareHelper::Options options;
        options.frames = &frames;
        options.scheduler = &time;
        options.primaryViewSize = [] { return QSizeF(390, 844); };
        helper = std::make_unique<ShareHelper>(sheet, options);
        return PersonalRecordBarController::Services{
            .haptics = &haptics,
            .share = helper.get(),
            .analytics = &analytics,
            .progress = &progress,
            .scheduler = &time,
            .capture = [this](QPointer<QQuickItem> item) -> QCoro::Task<QImage> {
                captured.push_back(item);
                QImage image = captureImage;
                co_return image;
            },
        };
    }
    // Runs a share to its end: the 200 ms wait, the frame the sheet waits for.
    bool share(PersonalRecordBarController &bar) {
        captured.clear();
        QSignalSpy finished(&bar, &PersonalRecordBarController::shareFinished);
        bar.share(card, card);
        time.advance(199ms);
        EXPECT_TRUE(captured.empty());
        time.advance(1ms);
        for (int i = 0; i < 20 && finished.isEmpty(); ++i) {
            QCoreApplication::processEvents();
            frames.drawFrame();
            time.advance(10ms);
        }
        EXPECT_EQ(finished.count(), 1);
        return !finished.isEmpty() && finished.first().first().toBool();
    }
    bool logged(const char *message) const {
        return std::any_of(logs.begin(), logs.end(), [&](const LogEntry &e) {
            return e.message.contains(QLatin1String(message)) &&
                   e.category == QStringLiteral("workout/personal_record_share");
        });
    }

    FakeRecordTexts texts;
    QQuickWindow window;
    QQuickItem *card = nullptr;
    VirtualTime time;
    ManualFrames frames;
    ScriptedSheet sheet;
    std::unique_ptr<ShareHelper> helper;
    RecordingHaptics haptics;
    RecordingAnalytics analytics;
    CountingProgress progress;
    QImage captureImage = QImage(40, 40, QImage::Format_ARGB32);
    std::vector<QPointer<QQuickItem>> captured;
    std::vector<LogEntry> logs;
    ExerciseStandardSetPtr set;
    const RecordsMap weightRecord{{SetFieldType::weight, true}, {SetFieldType::reps, false}};
};

TEST_F(Celebration, OneBarAtATimeFollowingTheAppStateUntilSwipedAway) {
    PersonalRecordCelebration celebration(services());
    QSignalSpy bars(&celebration, &PersonalRecordCelebration::barChanged);
    celebration.showPersonalRecordBar(weightRecord, set, UnitSystem::metric);
    QPointer<PersonalRecordBarController> first = celebration.bar();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->shown());
    ASSERT_EQ(first->rows().size(), 1);
    EXPECT_EQ(first->rows()[0].toMap().value(QStringLiteral("value")).toString(), QStringLiteral("(100 kg)"));

    QSignalSpy content(first.data(), &PersonalRecordBarController::contentChanged);
    celebration.appStateChanged(UnitSystem::metric);
    EXPECT_EQ(content.count(), 0);
    celebration.appStateChanged(UnitSystem::imperial);
    EXPECT_EQ(content.count(), 1);
    EXPECT_TRUE(first->rows()[0].toMap().value(QStringLiteral("value")).toString().endsWith(QStringLiteral("lb)")));

    // A new record replaces the bar that is up.
    celebration.showPersonalRecordBar(RecordsMap{{SetFieldType::reps, true}}, set, UnitSystem::metric);
    ASSERT_NE(celebration.bar(), first.data());
    EXPECT_EQ(celebration.bar()->rows()[0].toMap().value(QStringLiteral("value")).toString(), QStringLiteral("(5)"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);

    celebration.bar()->dismiss();
    EXPECT_EQ(celebration.bar(), nullptr);
    EXPECT_EQ(bars.count(), 3);

    QSignalSpy launched(&celebration, &PersonalRecordCelebration::confettiLaunched);
    celebration.launchConfetti();
    EXPECT_EQ(launched.count(), 1);
    EXPECT_EQ(celebration.launchedBursts(), 1);
}

TEST_F(Celebration, SharesTheCapturedCardAndCountsASuccess) {
    PersonalRecordBarController bar(weightRecord, set, UnitSystem::metric, services());
    EXPECT_TRUE(share(bar));
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].data(), card);
    ASSERT_EQ(sheet.requests.size(), 1u);
    const ShareRequest &request = sheet.requests[0];
    ASSERT_EQ(request.files.size(), 1);
    // Named after "New Record!", inside the app's private folder.
    EXPECT_EQ(request.files[0], appTemporaryFolder() + QStringLiteral("/New Record!.png"));
    EXPECT_TRUE(QImage(request.files[0]).size() == QSize(40, 40));
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
    EXPECT_EQ(analytics.events,
              std::vector<KVAnalyticsEvent>{KVAnalyticsEvent::share_active_workout_personal_record_card});
    EXPECT_EQ(progress.dismissals, 1);
}

TEST_F(Celebration, ADismissedShareIsNotCounted) {
    sheet.answer = ShareResult{ShareResultStatus::dismissed, QString()};
    PersonalRecordBarController bar(weightRecord, set, UnitSystem::metric, services());
    EXPECT_FALSE(share(bar));
    EXPECT_EQ(sheet.requests.size(), 1u);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_FALSE(logged("share personal record failed"));
}

TEST_F(Celebration, ACaptureOfNothingEndsTheShareSilently) {
    captureImage = QImage();
    PersonalRecordBarController bar(weightRecord, set, UnitSystem::metric, services());
    EXPECT_FALSE(share(bar));
    EXPECT_EQ(captured.size(), 1u);
    EXPECT_TRUE(sheet.requests.empty());
    EXPECT_TRUE(haptics.impacts().isEmpty());
    EXPECT_FALSE(logged("share personal record failed"));
}

TEST_F(Celebration, AFailingShareIsLoggedOnly) {
    sheet.fail = true;
    PersonalRecordBarController bar(weightRecord, set, UnitSystem::metric, services());
    EXPECT_FALSE(share(bar));
    // The helper turns the sheet's failure into "unavailable": nothing counted.
    EXPECT_TRUE(analytics.events.empty());

    // Without a share sheet the action fails and logs.
    PersonalRecordBarController::Services noSheet = services();
    noSheet.share = nullptr;
    PersonalRecordBarController lonely(weightRecord, set, UnitSystem::metric, noSheet);
    EXPECT_FALSE(share(lonely));
    EXPECT_TRUE(logged("share personal record failed"));
}

}  // namespace
}  // namespace korvella::test::personal_record_celebration_test
