// The workout-completed view's holder: the statistics of a finished workout
// (duration, calories, volume, tiles, records), the gamification result at
// open or later with the celebrations on virtual time, the confetti's tick
// table, the weight comparison (its arithmetic, its lists, the picture
// function and the picture address checked on a loopback server), and the
// sharing of one card and of all cards.

#include "features/assistant/view/feed/input/workout_completed/workout_completed_model.h"

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/display_helpers.h"
#include "features/assistant/view/feed/input/workout_completed/weight_comparison.h"
#include "features/assistant/view/feed/input/workout_completed/workout_celebrations_protocol.h"
#include "features/workout/plans/scripted_alert.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/cloud/cloud_functions.h"
#include "support/fake_record_texts.h"
#include "support/locale_scopes.h"
#include "support/notify_checker.h"
#include "support/null_analytics.h"
#include "support/scripted_finish_services.h"
#include "support/scripted_random_source.h"
#include "ui/progress_overlay_protocol.h"
#include "services/share/share_helper.h"
#include "services/workout_plan/exercise_log_fixture.h"

#include <QHttpServer>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cmath>

namespace korvella::test::workout_completed_test {
namespace {

using namespace std::chrono_literals;

class RecordingCelebrations : public WorkoutCelebrationsProtocol {
public:
    QCoro::Task<void> showRankUp(UserRank newRank, UserRank oldRank) override {
        steps << QStringLiteral("rank %1>%2").arg(int(oldRank)).arg(int(newRank));
        co_await dismissed.future();
    }
    void showBadges(std::vector<NewlyUnlockedBadge> badges) override {
        steps << QStringLiteral("badges %1").arg(badges.size());
    }
    QStringList steps;
    Completer<bool> dismissed;
};

class ScriptedFunctions : public CloudFunctions {
public:
    QCoro::Task<Json> call(QString name, Json data, std::chrono::milliseconds) override {
        calls << name + QLatin1Char(' ') + QString::fromStdString(data.dump());
        if (fail) throw FunctionsError(QStringLiteral("unavailable"), QStringLiteral("no functions host"));
        co_return answer;
    }
    QStringList calls;
    Json answer = Json::object();
    bool fail = false;
};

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
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &, const std::optional<QString> &name) override {
        events << name.value_or(toString(event));
    }
    QStringList events;
};

class RecordingOverlay : public ProgressOverlayProtocol {
public:
    void show(ProgressOverlayStyle, const QString &text) override { steps << QStringLiteral("show ") + text; }
    void dismiss() override { steps << QStringLiteral("dismiss"); }
    QStringList steps;
};

// The picture host on loopback: each path answers as set.
struct PictureHost {
    QHttpServer server;
    quint16 port = 0;
    PictureHost() {
        server.route(QStringLiteral("/car.png"), [] {
            return QHttpServerResponse("image/png", QByteArray("\x89PNG-bytes"));
        });
        server.route(QStringLiteral("/gone.png"), [] {
            return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
        });
        server.route(QStringLiteral("/empty.png"), [] { return QHttpServerResponse("image/png", QByteArray()); });
        port = server.listen(QHostAddress::LocalHost);
    }
    QString url(const char *path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(path)); }
};

GamificationResult resultOf(int xp, bool rankedUp = false, int badges = 0, bool milestone = false, int streakXp = 0) {
    GamificationResult r;
    r.xpGained = xp;
    r.rankedUp = rankedUp;
    r.previousRank = UserRank::rookie;
    r.newRank = rankedUp ? UserRank::grinder : UserRank::rookie;
    r.streakMilestoneReached = milestone;
    r.streakXp = streakXp;
    r.streakWeeks = 10;
    for (int i = 0; i < badges; ++i) r.newlyUnlockedBadges.push_back({QStringLiteral("b%1").arg(i), {}, {}, {}, 0, 0});
    return r;
}

class Completed : public ExerciseLogTest {
protected:
    void SetUp() override {
        ExerciseLogTest::SetUp();
        window.resize(390, 844);
    }
    void TearDown() override {
        model.reset();
        ExerciseLogTest::TearDown();
    }
    // Two logged sets of 50 kg x 8 and 60 kg x 5 (700 kg), one planned set.
    std::shared_ptr<Workout> pushWorkout() {
        return workoutOf({exercise(QStringLiteral("bench"), {{50, 8, std::nullopt}, {60, 5, std::nullopt}, {70, 3, std::nullopt, false}})});
    }
    std::shared_ptr<WorkoutSessionItem> finished(std::optional<int> heartRate = std::nullopt) {
        auto s = session(QStringLiteral("s1"), time.now().addSecs(-3725));
        s->endTime = time.now();
        s->workoutDuration = 3725;
        s->averageHeartRateBpm = heartRate;
        return s;
    }
    WorkoutCompletedModel::Services services() {
        WorkoutCompletedModel::Services s;
        s.gamification = &points;
        s.dataAnalysis = &analysis;
        s.celebrations = &celebrations;
        s.functions = &functions;
        s.network = &network;
        s.share = helper.get();
        s.analytics = &analytics;
        s.progress = &overlay;
        s.alert = &alert;
        s.haptics = &haptics;
        s.scheduler = &time;
        s.frames = &frames;
        s.clock = &time;
        s.random = &random;
        s.showNextButton = [this] { steps << QStringLiteral("next"); };
        s.currentUser = [this] { return user.user; };
        s.unitSystem = [this] { return units; };
        s.appLocale = [this] { return locale; };
        s.assetFolder = QStringLiteral(KORVELLA_WEIGHT_FIXTURES);
        s.capture = [this](QPointer<QQuickItem> item) -> QCoro::Task<std::optional<QByteArray>> {
            captures << (item ? item->objectName() : QStringLiteral("none"));
            sharingDuringCapture = model && model->sharing();
            if (!item) co_return std::nullopt;
            if (captureFails) throw std::runtime_error("capture: scripted failure");
            co_return QByteArray("png");
        };
        s.save = [this](QByteArray, QString name) -> QCoro::Task<QString> {
            co_return QStringLiteral("/tmp/korvella/") + name + QStringLiteral(".png");
        };
        return s;
    }
    WorkoutCompletedModel &open(std::shared_ptr<Workout> workout, WorkoutCompletedModel::Services s) {
        random.push(ScriptedRandom::index(pick));
        model = std::make_unique<WorkoutCompletedModel>(std::move(workout), finished(), std::move(s));
        model->shown();
        return *model;
    }
    WorkoutCompletedModel &open(std::shared_ptr<Workout> workout) { return open(std::move(workout), services()); }
    void frame() {
        frames.drawFrame();
        drain();
    }
    void wait(std::chrono::milliseconds by) {
        time.advance(by);
        drain();
    }
    // Lets the comparison run to its end: the picture check on the loopback host.
    void settleComparison() {
        EXPECT_TRUE(settle([&] {
            frames.drawFrame();
            return !model->showsPictureSpinner();
        }));
        frame();
    }
    QQuickItem *itemNamed(const QString &name) {
        auto *item = new QQuickItem(window.contentItem());
        item->setObjectName(name);
        item->setSize({300, 300});
        return item;
    }
    void shareHelper() {
        ShareHelper::Options options;
        options.frames = &frames;
        options.scheduler = &time;
        options.primaryViewSize = [] { return QSizeF(390, 844); };
        helper = std::make_unique<ShareHelper>(sheet, options);
    }
    // Runs a share through its 200 ms waits and the helper's frames.
    void runShares(int cards = 1) {
        for (int i = 0; i < cards + 1; ++i) {
            drain();
            time.advance(200ms);
            drain();
            frames.drawFrame();
            drain();
        }
        wait(1000ms);
    }

    FakeRecordTexts texts;
    RecordingGamificationService points;
    RecordingDataAnalysisService analysis;
    RecordingCelebrations celebrations;
    ScriptedFunctions functions;
    QNetworkAccessManager network;
    ScriptedShareSheet sheet;
    std::unique_ptr<ShareHelper> helper;
    EventLog analytics;
    RecordingOverlay overlay;
    ScriptedPlansAlert alert;
    RecordingHaptics haptics;
    ManualFrames frames;
    ScriptedRandom random;
    QQuickWindow window;
    QStringList steps;
    QStringList captures;
    bool sharingDuringCapture = false;
    bool captureFails = false;
    UnitSystem units = UnitSystem::metric;
    std::size_t pick = 0;  // the weight equivalent the comparison draws
    QString locale = QStringLiteral("de");
    std::unique_ptr<WorkoutCompletedModel> model;
};

}  // namespace

// ---- statistics ----------------------------------------------------------------

TEST_F(Completed, TheWorkoutCardShowsDurationCaloriesAndTheLoggedVolume) {
    analysis.kilocalories = 321;
    auto &m = open(pushWorkout());
    EXPECT_EQ(m.durationText(), secondsToHoursMinutesSecondsString(3725));
    EXPECT_EQ(m.caloriesText(), QStringLiteral("321"));
    ASSERT_EQ(analysis.calls.size(), 1u);
    EXPECT_EQ(analysis.calls[0].durationSeconds, 3725);
    EXPECT_EQ(analysis.calls[0].averageHeartRateBPM, 0);  // none: the service estimates
    EXPECT_EQ(m.volumeText(), QStringLiteral("700 ") + QStringLiteral("kg"));
    EXPECT_TRUE(m.showsWeightLiftedCard());
    EXPECT_EQ(m.weightLiftedTitle(), Translations().weight_lifted_count(m.volumeText()));
    EXPECT_FALSE(m.showsRecordCard());
}

TEST_F(Completed, WithoutDataAnalysisTheCaloriesReadADashAndNoSetMeansNoWeightCard) {
    auto s = services();
    s.dataAnalysis = nullptr;
    auto &m = open(workoutOf({exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}})}), std::move(s));
    EXPECT_EQ(m.caloriesText(), QStringLiteral("—"));
    EXPECT_EQ(m.volumeStatText(), QStringLiteral("0 kg"));
    EXPECT_FALSE(m.showsWeightLiftedCard());
    EXPECT_FALSE(m.showsRecordCard());
    frame();
    EXPECT_TRUE(functions.calls.isEmpty());  // volume 0: no comparison
    EXPECT_FALSE(m.showsPictureSpinner());
}

TEST_F(Completed, OpeningWithoutAWorkoutGivesAnEmptyViewWhoseNextStillLeadsOn) {
    model = std::make_unique<WorkoutCompletedModel>(nullptr, nullptr, services());
    model->shown();
    frame();
    EXPECT_FALSE(model->hasWorkout());
    EXPECT_FALSE(model->showsWeightLiftedCard());
    EXPECT_EQ(steps, QStringList{QStringLiteral("next")});
}

TEST_F(Completed, FiveRecordExercisesListThreeAndTheRestAsMore) {
    std::vector<WorkoutItemPtr> items;
    const QStringList ids{QStringLiteral("bench"), QStringLiteral("squat"), QStringLiteral("deadlift"),
                          QStringLiteral("row"), QStringLiteral("press")};
    for (const QString &id : ids) {
        auto e = exercise(id, {{100, 5, std::nullopt}});
        e->workingSets()[0]->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}});
        items.push_back(e);
    }
    auto &m = open(workoutOf(std::move(items)));
    EXPECT_TRUE(m.showsRecordCard());
    EXPECT_EQ(m.recordTitle(), QStringLiteral("5 Personal Records Broken"));
    ASSERT_EQ(m.recordExercises().size(), 3);
    const QVariantMap first = m.recordExercises()[0].toMap();
    const QVariantList lines = first.value(QStringLiteral("lines")).toList();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].toMap().value(QStringLiteral("value")).toString(),
              QStringLiteral("(100 ") + QStringLiteral("kg") + QStringLiteral(")"));
    EXPECT_EQ(m.moreRecordsText(), QStringLiteral("+ 2 more..."));
}

TEST_F(Completed, TheChartsCoverTheSessionsDaysAndWithoutAnEndItsStartDay) {
    auto &m = open(pushWorkout());
    const ChartRange range = m.chartRange();
    EXPECT_EQ(range.preset(), ChartRangePreset::custom);
    const ChartDateRange days = range.resolve(time.now());
    EXPECT_EQ(days.start.time(), QTime(0, 0));
    EXPECT_EQ(days.end.time(), QTime(23, 59, 59, 999));
    EXPECT_EQ(m.chartCacheKey(), QStringLiteral("custom:%1:%2")
                                     .arg(days.start.toMSecsSinceEpoch())
                                     .arg(days.end.toMSecsSinceEpoch()));

    auto open = finished();
    open->endTime.reset();
    open->startTime = time.now().addDays(-3);
    WorkoutCompletedModel noEnd(pushWorkout(), open, services());
    const ChartDateRange startDay = noEnd.chartRange().resolve(time.now());
    EXPECT_EQ(startDay.start.date(), time.now().addDays(-3).date());
    EXPECT_EQ(startDay.end.date(), time.now().addDays(-3).date());
}

TEST(ChartRangeCustom, CoversBothDaysOfAReversedRangeAndComparesTheStoredDates) {
    const QDateTime a(QDate(2024, 3, 10), QTime(15, 30));
    const QDateTime b(QDate(2024, 3, 8), QTime(9, 0));
    const ChartDateRange r = ChartRange::custom(a, b).resolve(a);
    EXPECT_EQ(r.start, QDateTime(QDate(2024, 3, 8), QTime(0, 0)));
    EXPECT_EQ(r.end, QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59, 999)));
    EXPECT_EQ(ChartRange::custom(a, b), ChartRange::custom(a, b));
    EXPECT_FALSE(ChartRange::custom(a, b) == ChartRange::custom(a, a));
    EXPECT_EQ(ChartRange::ofPreset(ChartRangePreset::week), ChartRange::ofPreset(ChartRangePreset::week));
    EXPECT_EQ(toString(ChartType::muscleHeatmap), QStringLiteral("ChartType.muscleHeatmap"));
    EXPECT_EQ(toString(ChartRangePreset::sixMonths), QStringLiteral("sixMonths"));
}

// ---- the result and the celebrations ------------------------------------------------

TEST_F(Completed, AResultAtOpenShowsAtOnceAndTheRankUpThenTheBadgesFollow) {
    points.latest = resultOf(120, true, 2);
    auto &m = open(pushWorkout());
    EXPECT_TRUE(m.hasResult());
    EXPECT_EQ(m.xpGained(), 120);
    frame();
    EXPECT_EQ(steps, QStringList{QStringLiteral("next")});
    EXPECT_TRUE(m.confetti()->running());
    wait(2499ms);
    EXPECT_TRUE(celebrations.steps.isEmpty());
    wait(1ms);
    EXPECT_EQ(celebrations.steps, QStringList{QStringLiteral("rank 0>1")});
    wait(5000ms);  // the badges wait for the dismissal
    EXPECT_EQ(celebrations.steps.size(), 1);
    celebrations.dismissed.complete(true);
    drain();
    EXPECT_EQ(celebrations.steps, (QStringList{QStringLiteral("rank 0>1"), QStringLiteral("badges 2")}));
    points.announce(resultOf(500, true, 3));  // later results change nothing
    wait(3000ms);
    EXPECT_EQ(m.xpGained(), 120);
    EXPECT_EQ(celebrations.steps.size(), 2);
}

TEST_F(Completed, AResultAfterOneSecondShowsThenAndCelebratesTwoAndAHalfSecondsLater) {
    auto &m = open(pushWorkout());
    NotifyChecker checker(&m);
    frame();
    EXPECT_FALSE(m.hasResult());
    wait(1000ms);
    points.announce(resultOf(80, false, 1, true, 250));
    EXPECT_TRUE(m.hasResult());
    EXPECT_TRUE(m.showsStreakCard());
    ASSERT_NE(m.streakCard(), nullptr);
    EXPECT_EQ(m.streakCard()->headline(), QStringLiteral("10 WEEK STREAK!"));
    EXPECT_EQ(checker.mismatches(), QStringList{});
    wait(2499ms);
    EXPECT_TRUE(celebrations.steps.isEmpty());
    wait(1ms);
    EXPECT_EQ(celebrations.steps, QStringList{QStringLiteral("badges 1")});
}

struct QuietCase {
    const char *name;
    GamificationResult result;
    bool streakCard;
};
void PrintTo(const QuietCase &c, std::ostream *os) { *os << c.name; }
class QuietResult : public Completed, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietResult, OnlyTheConfettiCelebrates) {
    const auto &c = GetParam();
    points.latest = c.result;
    auto &m = open(pushWorkout());
    frame();
    wait(10000ms);
    EXPECT_TRUE(celebrations.steps.isEmpty());
    EXPECT_EQ(m.showsStreakCard(), c.streakCard);
    EXPECT_EQ(m.confetti()->tick(), ConfettiSchedule::kStopTick);
}
INSTANTIATE_TEST_SUITE_P(Table, QuietResult,
                         ::testing::Values(QuietCase{"NoRankUpNoBadge", resultOf(50), false},
                                           QuietCase{"AMilestoneWithABonusOfZero", resultOf(50, false, 0, true, 0), false},
                                           QuietCase{"AMilestoneWithABonus", resultOf(50, false, 0, true, 250), true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Completed, WithoutTheServiceTheFailureIsLoggedAndNoResultComes) {
    auto s = services();
    s.gamification = nullptr;
    auto &m = open(pushWorkout(), std::move(s));
    frame();
    wait(3000ms);
    EXPECT_FALSE(m.hasResult());
    EXPECT_TRUE(logged(QStringLiteral("Failed to load gamification result")));
    EXPECT_EQ(steps, QStringList{QStringLiteral("next")});
}

TEST_F(Completed, AfterCloseTheListenerIsGoneAndDelayedStepsDoNothing) {
    points.latest = resultOf(10, true, 1);
    auto &m = open(pushWorkout());
    frame();
    m.close();
    EXPECT_EQ(points.changeListeners(), 0);
    wait(3000ms);
    EXPECT_TRUE(celebrations.steps.isEmpty());
}

// ---- the confetti -----------------------------------------------------------------

TEST_F(Completed, TheConfettiFiresFortySevenBurstsAndDropsEmptyLayersOnlyOnceStopped) {
    ConfettiSchedule confetti(&time);
    int bursts = 0;
    QObject::connect(&confetti, &ConfettiSchedule::burst, [&] { ++bursts; });
    confetti.start();
    confetti.start();  // once per view
    EXPECT_FALSE(confetti.leftLayer());
    time.advance(41ms);
    EXPECT_EQ(confetti.tick(), 1);
    EXPECT_EQ(bursts, 1);
    EXPECT_TRUE(confetti.leftLayer() && confetti.rightLayer());
    confetti.layerEmptied(0);  // still firing: kept
    EXPECT_TRUE(confetti.leftLayer());
    time.advance(41ms * 46);
    EXPECT_EQ(bursts, 47);
    EXPECT_TRUE(confetti.running());
    time.advance(41ms);
    EXPECT_EQ(confetti.tick(), 48);
    EXPECT_FALSE(confetti.running());
    time.advance(41ms * 10);
    EXPECT_EQ(bursts, 47);
    EXPECT_EQ(confetti.tick(), 48);
    confetti.layerEmptied(0);
    EXPECT_FALSE(confetti.leftLayer());
    EXPECT_TRUE(confetti.rightLayer());
    EXPECT_EQ(ConfettiSchedule::leftOrigin().value(QStringLiteral("angle")).toDouble(), 60.0);
    EXPECT_EQ(ConfettiSchedule::rightOrigin().value(QStringLiteral("x")).toDouble(), 1.0);
    EXPECT_EQ(ConfettiSchedule::colorList().size(), 6);
    // Six particles a burst, one of each colour, with the per-frame values
    // turned into the particle system's per-second ones.
    int particles = 0;
    for (const QVariant &e : ConfettiSchedule::emissions()) particles += e.toMap().value(QStringLiteral("count")).toInt();
    EXPECT_EQ(particles, 6);
    EXPECT_EQ(ConfettiSchedule::emissions().size(), 6);
    EXPECT_NEAR(ConfettiSchedule::friction(), -std::log(0.9) * 60, 1e-9);
    EXPECT_NEAR(ConfettiSchedule::gravity(), 60 * ConfettiSchedule::friction(), 1e-9);
    EXPECT_EQ(ConfettiSchedule::lifeSpanMs(), 3333);
    EXPECT_EQ(ConfettiSchedule::emitterAngleVariation(), 27.5);
    EXPECT_EQ(ConfettiSchedule::leftEmitterAngle(), -60);
    EXPECT_EQ(ConfettiSchedule::rightEmitterAngle(), -120);
}

// ---- the comparison ---------------------------------------------------------------

TEST(WeightEquivalentFiles, TheLocalesFileNameUsesDashesAndOnlyOffersTheAppsLocales) {
    EXPECT_EQ(WeightEquivalents::fileNameFor(QStringLiteral("en_US")), QStringLiteral("weight_equivalents_en-US.json"));
    EXPECT_EQ(WeightEquivalents::fileNameFor(QStringLiteral("pt_BR")), QStringLiteral("weight_equivalents_pt-BR.json"));
    EXPECT_EQ(WeightEquivalents::fileNameFor(QStringLiteral("en")), QStringLiteral("weight_equivalents_en.json"));
    EXPECT_EQ(WeightEquivalents::fileNameFor(QStringLiteral("../../etc/passwd")), std::nullopt);
    EXPECT_EQ(WeightEquivalents::fileNameFor(QStringLiteral("xx_YY")), std::nullopt);
}

TEST(WeightEquivalentFiles, TwelveThousandKilogramsOverFifteenHundredIsEight) {
    DeviceLocaleScope en(QStringLiteral("en_US"));
    EXPECT_EQ(WeightEquivalents::comparisonLine(12000, {QStringLiteral("Car"), QStringLiteral("Car"), 1500}),
              QStringLiteral("8 Car"));
    EXPECT_EQ(WeightEquivalents::comparisonLine(15000000, {QStringLiteral("Car"), QStringLiteral("Car"), 1}),
              QStringLiteral("15,000,000 Car"));
}

struct BrokenListCase {
    const char *name;
    const char *locale;
    const char *logged;  // part of the log line
};
void PrintTo(const BrokenListCase &c, std::ostream *os) { *os << c.name; }
class BrokenList : public Completed, public ::testing::WithParamInterface<BrokenListCase> {};

TEST_P(BrokenList, FailsOnlyTheComparisonWithALogLine) {
    const auto &c = GetParam();
    locale = QString::fromLatin1(c.locale);
    pick = 0;
    auto &m = open(pushWorkout());
    frame();
    wait(100ms);
    frame();
    EXPECT_TRUE(m.comparisonLine().isEmpty());
    EXPECT_FALSE(m.showsPictureSpinner());
    EXPECT_FALSE(m.showsPictureArea());
    EXPECT_TRUE(functions.calls.isEmpty());
    EXPECT_TRUE(std::ranges::any_of(logLines, [&](const QString &l) { return l.contains(QLatin1String(c.logged)); }))
        << logLines.join(QLatin1Char('\n')).toStdString();
}
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenList,
    ::testing::Values(BrokenListCase{"UnsupportedLocale", "xx_YY", "no weight equivalents for the locale"},
                      BrokenListCase{"MissingFile", "en_US", "cannot be read"},
                      BrokenListCase{"NotAnObject", "fr", "is not an object"},
                      BrokenListCase{"LongerThanTheEnglish", "es", "does not match the English list"},
                      BrokenListCase{"AWeightThatIsNotANumber", "it", "not a number above 0"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Completed, TheComparisonDividesTheKilogramsAndAsksForTheEnglishNamesPicture) {
    DeviceLocaleScope en(QStringLiteral("en_US"));
    PictureHost host;
    functions.answer = Json{{"image_url", host.url("/car.png").toStdString()}};
    pick = 0;
    units = UnitSystem::imperial;
    // 5,000 lb of logged volume: 2,268 kg, one car and a half.
    auto &m = open(workoutOf({exercise(QStringLiteral("bench"), {{2267.96185, 1, std::nullopt}})}));
    EXPECT_TRUE(m.showsPictureSpinner());
    EXPECT_TRUE(m.showsPictureArea());
    frame();
    EXPECT_EQ(m.comparisonTitle(), Translations().weight_lifted_comparison());
    EXPECT_EQ(m.comparisonLine(), QStringLiteral("2 Auto"));
    EXPECT_EQ(functions.calls, QStringList{QStringLiteral(R"(liftedWeightImageFlow {"item":"Car"})")});
    settleComparison();
    EXPECT_EQ(m.imageUrl(), QUrl(host.url("/car.png")));
    EXPECT_FALSE(m.showsPictureSpinner());
    EXPECT_TRUE(m.showsPictureArea());
    m.pictureFailed();
    EXPECT_TRUE(m.showsPictureError());
}

TEST_F(Completed, ABitLessThanOneUnitAsksForNothing) {
    auto &m = open(workoutOf({exercise(QStringLiteral("bench"), {{0.6, 1, std::nullopt}})}));
    frame();
    EXPECT_TRUE(m.showsWeightLiftedCard());
    EXPECT_EQ(m.volumeText(), QStringLiteral("1 ") + QStringLiteral("kg"));
    EXPECT_TRUE(m.comparisonLine().isEmpty());
    EXPECT_FALSE(m.showsPictureSpinner());
    EXPECT_TRUE(functions.calls.isEmpty());
}

struct RefusedPictureCase {
    const char *name;
    const char *path;  // on the loopback host; empty: the address below as it stands
    const char *address;
    bool unavailable;
};
void PrintTo(const RefusedPictureCase &c, std::ostream *os) { *os << c.name; }
class RefusedPicture : public Completed, public ::testing::WithParamInterface<RefusedPictureCase> {};

TEST_P(RefusedPicture, LeavesThePictureAreaEmptyWithoutASpinner) {
    const auto &c = GetParam();
    PictureHost host;
    functions.fail = c.unavailable;
    const QString address = *c.path ? host.url(c.path) : QString::fromLatin1(c.address);
    functions.answer = Json{{"image_url", address.toStdString()}};
    pick = 1;
    auto &m = open(pushWorkout());
    settleComparison();
    EXPECT_EQ(m.comparisonLine(), QStringLiteral("58 Fahrrad"));
    EXPECT_TRUE(m.imageUrl().isEmpty());
    EXPECT_FALSE(m.showsPictureSpinner());
    EXPECT_FALSE(m.showsPictureError());
    if (!c.unavailable) {
        EXPECT_TRUE(std::ranges::any_of(logLines, [](const QString &l) { return l.startsWith(QLatin1String("Error validating image URL: ")); }));
        for (const QString &line : logLines) EXPECT_FALSE(line.contains(QLatin1String("token=")));
    }
}
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedPicture,
    ::testing::Values(RefusedPictureCase{"NotFound", "/gone.png", "", false},
                      RefusedPictureCase{"Empty", "/empty.png", "", false},
                      RefusedPictureCase{"PlainHttpElsewhere", "", "http://pictures.example.com/car.png?token=secret", false},
                      RefusedPictureCase{"NotAWebAddress", "", "file:///etc/passwd?token=x", false},
                      RefusedPictureCase{"Unavailable", "/car.png", "", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Completed, AnAnswerWithoutATextAddressStoresNothing) {
    functions.answer = Json{{"image_url", 42}};
    pick = 0;
    auto &m = open(pushWorkout());
    settleComparison();
    EXPECT_TRUE(m.imageUrl().isEmpty());
    EXPECT_FALSE(m.showsPictureSpinner());
    EXPECT_TRUE(logged(QStringLiteral("Error validating image URL: the answer has no text image_url")));
}

TEST(PictureAddress, OnlyHttpsOrLoopbackHttpAndNoQueryInTheLog) {
    EXPECT_TRUE(PictureAddressCheck::isAllowed(QUrl(QStringLiteral("https://cdn.example.com/a.png"))));
    EXPECT_TRUE(PictureAddressCheck::isAllowed(QUrl(QStringLiteral("http://127.0.0.1:8080/a.png"))));
    EXPECT_TRUE(PictureAddressCheck::isAllowed(QUrl(QStringLiteral("http://localhost/a.png"))));
    EXPECT_FALSE(PictureAddressCheck::isAllowed(QUrl(QStringLiteral("http://cdn.example.com/a.png"))));
    EXPECT_FALSE(PictureAddressCheck::isAllowed(QUrl(QStringLiteral("ftp://127.0.0.1/a.png"))));
    EXPECT_EQ(PictureAddressCheck::loggable(QUrl(QStringLiteral("https://u:p@cdn.example.com/a.png?token=s#f"))),
              QStringLiteral("https://cdn.example.com/a.png"));
}

// ---- sharing ----------------------------------------------------------------------

TEST_F(Completed, OneCardIsCapturedSavedSharedAndItsEventLoggedOnSuccess) {
    shareHelper();
    auto &m = open(pushWorkout());
    auto *card = itemNamed(QStringLiteral("workoutSummaryCard"));
    m.share(WorkoutCompletedModel::kWorkoutCard, card, card);
    EXPECT_TRUE(m.sharing());
    runShares();
    EXPECT_FALSE(m.sharing());
    EXPECT_TRUE(sharingDuringCapture);
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].files, QStringList{QStringLiteral("/tmp/korvella/workout_card.png")});
    EXPECT_EQ(sheet.requests[0].subject, QStringLiteral("@Korvella!"));
    EXPECT_EQ(analytics.events, QStringList{QStringLiteral("share_workout_card")});
    EXPECT_EQ(overlay.steps, (QStringList{QStringLiteral("show ") + Translations().loading(), QStringLiteral("dismiss")}));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);

    sheet.answer = {ShareResultStatus::dismissed, {}};
    m.share(WorkoutCompletedModel::kRecordCard, card, card);
    runShares();
    EXPECT_EQ(sheet.requests.size(), 2u);
    EXPECT_EQ(analytics.events.size(), 1);  // a dismissed sheet logs nothing
}

TEST_F(Completed, TheXpCardSharesOnlyWithAResult) {
    shareHelper();
    auto &m = open(pushWorkout());
    auto *xp = itemNamed(QStringLiteral("xpCardFrame"));
    m.shareXpCard(xp);
    runShares();
    EXPECT_TRUE(sheet.requests.empty());
    points.announce(resultOf(40));
    m.shareXpCard(xp);
    runShares();
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].files, QStringList{QStringLiteral("/tmp/korvella/Korvella Achievement.png")});
    EXPECT_EQ(analytics.events, QStringList{QStringLiteral("shareAchievementCard")});
}

struct ShareAllCase {
    const char *name;
    bool weightCard;
    bool recordCard;
    QStringList files;
};
void PrintTo(const ShareAllCase &c, std::ostream *os) { *os << c.name; }
class ShareAll : public Completed, public ::testing::WithParamInterface<ShareAllCase> {};

TEST_P(ShareAll, SharesTheShownCardsInOrderInOneSheet) {
    const auto &c = GetParam();
    shareHelper();
    auto &m = open(pushWorkout());
    QVariantMap items{{QStringLiteral("workout"), QVariant::fromValue(itemNamed(QStringLiteral("workout")))},
                      {QStringLiteral("main_equipment"), QVariant::fromValue(itemNamed(QStringLiteral("equipment")))},
                      {QStringLiteral("muscle_heatmap"), QVariant::fromValue(itemNamed(QStringLiteral("heatmap")))}};
    if (c.weightCard) items.insert(QStringLiteral("weight_lifted"), QVariant::fromValue(itemNamed(QStringLiteral("weight"))));
    if (c.recordCard) items.insert(QStringLiteral("personal_record"), QVariant::fromValue(itemNamed(QStringLiteral("record"))));
    m.shareAll(items, itemNamed(QStringLiteral("button")));
    runShares(5);
    ASSERT_EQ(sheet.requests.size(), 1u);
    QStringList names;
    for (const QString &f : sheet.requests[0].files) names << QFileInfo(f).baseName();
    EXPECT_EQ(names, c.files);
    EXPECT_EQ(sheet.requests[0].subject, QStringLiteral("@Korvella"));
    EXPECT_EQ(analytics.events, QStringList{QStringLiteral("share_all_cards_to_tiktok")});
    EXPECT_EQ(overlay.steps.count(QStringLiteral("dismiss")), 5);
}
INSTANTIATE_TEST_SUITE_P(
    Table, ShareAll,
    ::testing::Values(ShareAllCase{"NoRecordsGivesFour", true, false,
                                   {"workout_card", "weight_lifted_card", "main_equipment_used_card", "muscle_heatmap_card"}},
                      ShareAllCase{"NoWeightNoRecordsGivesThree", false, false,
                                   {"workout_card", "main_equipment_used_card", "muscle_heatmap_card"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Completed, OverlappingCapturesKeepTheIconsHiddenUntilTheLastEnds) {
    shareHelper();
    auto &m = open(pushWorkout());
    auto *card = itemNamed(QStringLiteral("card"));
    m.share(WorkoutCompletedModel::kWorkoutCard, card, card);
    time.advance(100ms);
    drain();
    m.share(WorkoutCompletedModel::kRecordCard, card, card);
    time.advance(100ms);  // the first capture runs and ends
    drain();
    frames.drawFrame();
    drain();
    EXPECT_TRUE(m.sharing());
    runShares();
    EXPECT_FALSE(m.sharing());
    EXPECT_EQ(sheet.requests.size(), 2u);
}

TEST_F(Completed, AFailingShareShowsTheErrorAlertAndReportsNoCrash) {
    shareHelper();
    captureFails = true;
    std::vector<QString> uncaught;
    setUncaughtHandler([&](std::exception_ptr, const QString &task) { uncaught.push_back(task); });
    auto &m = open(pushWorkout());
    auto *card = itemNamed(QStringLiteral("card"));
    m.share(WorkoutCompletedModel::kWorkoutCard, card, card);
    runShares();
    m.shareAll({{QStringLiteral("workout"), QVariant::fromValue(card)}}, card);
    runShares(5);
    setUncaughtHandler(nullptr);
    EXPECT_TRUE(uncaught.empty());
    EXPECT_EQ(alert.titles, (QStringList{Translations().error(), Translations().error()}));
    EXPECT_TRUE(logged(QStringLiteral("shareCard failed")));
    EXPECT_FALSE(m.sharing());
    EXPECT_TRUE(sheet.requests.empty());
}

}  // namespace korvella::test::workout_completed_test
