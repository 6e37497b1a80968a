#include "features/assistant/view/feed/input/custom/age_picker_view_model.h"
#include "features/assistant/view/feed/input/custom/body_metrics_view_model.h"
#include "features/assistant/view/feed/input/custom/health_permission_request_model.h"
#include "features/assistant/view/feed/input/custom/health_reads.h"
#include "features/assistant/view/feed/input/custom/height_picker_view_model.h"
#include "features/assistant/view/feed/input/custom/post_onboarding_review_request_model.h"

#include "classic_fakes.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "l10n/translations.h"
#include "support/event_loop.h"
#include "support/virtual_time.h"
#include "ui/date_picker_model.h"
#include "ui/height_picker_model.h"
#include "ui/weight_picker_model.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <limits>

#include <memory>
#include <optional>

// The classic onboarding's screens as models: the health card's request,
// the age, height and body-metrics pickers, and the review request's
// animation values, on virtual time.
namespace classic_models_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

void pump() { settleEventLoop([] { return false; }, 5); }

// Lets `ms` of virtual time pass in 10 ms steps, turning the event loop.
void pass(VirtualTime &time, int ms) {
    for (int step = 0; step < ms; step += 10) {
        time.advance(std::chrono::milliseconds(std::min(10, ms - step)));
        pump();
    }
    pump();
}

TrackedValuePtr kg(double v) { return TrackedValue::fromValueAndUnit(v, UnitKilograms::instance()); }
TrackedValuePtr metres(double v) { return TrackedValue::fromValueAndUnit(v, UnitMeters::instance()); }

// ---- the health card ----------------------------------------------------------------

struct Report {
    bool granted = false;
    TrackedValuePtr weight, height;
};

class HealthCard : public ::testing::Test {
protected:
    std::unique_ptr<HealthPermissionRequestModel> make() {
        return std::make_unique<HealthPermissionRequestModel>(HealthPermissionInputs{
            .health = &health, .scheduler = &time, .onContinue = [this](bool g, TrackedValuePtr w, TrackedValuePtr h) {
                reports.push_back({g, w, h});
                if (continueThrows) throw std::runtime_error("the host failed");
            }});
    }
    VirtualTime time;
    ScriptedHealth health;
    std::vector<Report> reports;
    bool continueThrows = false;
};

struct ConnectCase {
    const char *name;
    bool grantedEarlier;
    bool dialogGrants;
    bool hasWeight, hasHeight;
    bool granted;
    int dialogs;
    QStringList calls;
};
void PrintTo(const ConnectCase &c, std::ostream *os) { *os << c.name; }
const ConnectCase kConnectCases[] = {
    {"EarlierGrantReadsBothWithoutADialog", true, false, true, true, true, 0,
     {"authorize", "weight", "height"}},
    {"NoWeightButAHeight", true, false, false, true, true, 0, {"authorize", "weight", "height"}},
    {"GrantThroughTheDialog", false, true, true, true, true, 1, {"authorize", "weight", "height"}},
    {"RefusalReadsNothing", false, false, true, true, false, 1, {"authorize"}},
};
class HealthCardConnect : public HealthCard, public ::testing::WithParamInterface<ConnectCase> {};

TEST_P(HealthCardConnect, ReportsOnceWhatHealthGave) {
    const ConnectCase &c = GetParam();
    health.grantedEarlier = c.grantedEarlier;
    health.dialogGrants = c.dialogGrants;
    if (c.hasWeight) health.recentWeight = kg(81.5);
    if (c.hasHeight) health.recentHeight = metres(1.82);
    auto card = make();
    card->connectNow();
    pump();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].granted, c.granted);
    EXPECT_EQ(bool(reports[0].weight), c.granted && c.hasWeight);
    EXPECT_EQ(bool(reports[0].height), c.granted && c.hasHeight);
    if (reports[0].weight) {
        EXPECT_DOUBLE_EQ((*reports[0].weight->measurement).value, 81.5);
    }
    EXPECT_EQ(health.dialogs, c.dialogs);
    EXPECT_EQ(health.calls, c.calls);
    EXPECT_FALSE(card->loading());
    EXPECT_FALSE(card->hasError());
}
INSTANTIATE_TEST_SUITE_P(Table, HealthCardConnect, ::testing::ValuesIn(kConnectCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(HealthCard, SkipReportsNoAccessOnceAndReadsNothing) {
    auto card = make();
    card->skip();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].granted);
    EXPECT_FALSE(reports[0].weight);
    EXPECT_FALSE(reports[0].height);
    EXPECT_TRUE(health.calls.isEmpty());
}

TEST_F(HealthCard, TapsWhileLoadingChangeNothing) {
    health.stalls = ScriptedHealth::access;
    auto card = make();
    card->connectNow();
    pump();
    EXPECT_TRUE(card->loading());
    EXPECT_FALSE(card->connectEnabled());
    EXPECT_FALSE(card->skipEnabled());
    card->connectNow();
    card->skip();
    pump();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(health.calls, QStringList{"authorize"});
    health.gate.release();
    pump();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(card->loading());
}

TEST_F(HealthCard, AStalledReadGivesNoValueAtTenSeconds) {
    health.grantedEarlier = true;
    health.stalls = ScriptedHealth::weight;
    health.recentHeight = metres(1.7);
    auto card = make();
    card->connectNow();
    pass(time, 9990);
    EXPECT_TRUE(reports.empty());
    pass(time, 20);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].granted);
    EXPECT_FALSE(reports[0].weight);
    EXPECT_TRUE(reports[0].height);
    EXPECT_FALSE(card->hasError());
}

TEST_F(HealthCard, AStalledAccessRequestShowsTheErrorAtSixtySecondsAndARetryWorks) {
    health.stalls = ScriptedHealth::access;
    auto card = make();
    card->connectNow();
    pass(time, 59990);
    EXPECT_TRUE(card->loading());
    pass(time, 20);
    EXPECT_TRUE(reports.empty()) << "a run-out is a failure: no continue";
    EXPECT_FALSE(card->loading());
    EXPECT_TRUE(card->connectEnabled());
    EXPECT_TRUE(card->skipEnabled());
    EXPECT_EQ(card->errorText(), Translations().error());

    health.stalls = -1;
    health.grantedEarlier = true;
    card->connectNow();
    EXPECT_FALSE(card->hasError()) << "a new request clears the error";
    pump();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].granted);
    health.gate.release();  // the first request's late answer changes nothing
    pump();
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(HealthCard, AThrowingContinueShowsTheErrorAndFreesTheButtons) {
    health.grantedEarlier = true;
    continueThrows = true;
    auto card = make();
    card->connectNow();
    pump();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(card->errorText(), Translations().error());
    EXPECT_TRUE(card->connectEnabled());
    card->skip();
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(HealthCard, ACardRemovedDuringTheRequestStillReportsOnce) {
    health.grantedEarlier = true;
    health.stalls = ScriptedHealth::height;
    auto card = make();
    card->connectNow();
    pump();
    card.reset();
    health.gate.release();
    pump();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].granted);
}

TEST(HealthSamples, OnlyAFinitePositiveMeasurementCounts) {
    EXPECT_FALSE(numericHealthSample(nullptr));
    EXPECT_FALSE(numericHealthSample(kg(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_FALSE(numericHealthSample(kg(0)));
    EXPECT_FALSE(numericHealthSample(std::make_shared<TrackedValue>()));
    EXPECT_TRUE(numericHealthSample(kg(70)));
}

// ---- the age picker -------------------------------------------------------------------

struct AgeCase {
    const char *name;
    QDate start;
    QDate shown;
    int age;
    int answersAfterFirstFrame;
};
void PrintTo(const AgeCase &c, std::ostream *os) { *os << c.name; }
const AgeCase kAgeCases[] = {
    {"BirthdayTomorrowIsTwelve", QDate(2012, 3, 16), QDate(2012, 3, 16), 12, 0},
    {"BirthdayTodayIsThirteen", QDate(2012, 3, 15), QDate(2012, 3, 15), 13, 0},
    {"TodayStartsOnTheLatestDateAndAnswersIt", QDate(2025, 3, 15), QDate(2012, 3, 15), 13, 1},
    {"AnOlderDateStays", QDate(1990, 7, 4), QDate(1990, 7, 4), 34, 0},
};
class AgePicker : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgePicker, StartsAndShowsTheAge) {
    const AgeCase &c = GetParam();
    VirtualTime time(QDateTime(QDate(2025, 3, 15), QTime(10, 0), Qt::UTC));
    ManualFrames frames;
    QStringList calls;
    std::vector<QDate> answers;
    AgePickerViewModel model({.initialDate = QDateTime(c.start, QTime(0, 0)),
                              .clock = &time,
                              .frames = &frames,
                              .showNextButton = [&] { calls << QStringLiteral("showNextButton"); },
                              .onBirthDateChanged = [&](const QDateTime &d) { answers.push_back(d.date()); }});
    EXPECT_EQ(model.selectedDate(), c.shown);
    EXPECT_EQ(model.ageText(), QString::number(c.age));
    EXPECT_TRUE(calls.isEmpty()) << "Next waits for the first frame";
    frames.drawFrame();
    EXPECT_EQ(calls, QStringList{"showNextButton"});
    ASSERT_EQ(int(answers.size()), c.answersAfterFirstFrame);
    if (!answers.empty()) {
        EXPECT_EQ(answers[0], c.shown);
    }
    frames.drawFrame();
    EXPECT_EQ(int(answers.size()), c.answersAfterFirstFrame) << "answered once";
}
INSTANTIATE_TEST_SUITE_P(Table, AgePicker, ::testing::ValuesIn(kAgeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AgePickerWheels, EveryChangeAnswersTheDateAndTheAgeFollows) {
    VirtualTime time(QDateTime(QDate(2025, 3, 15), QTime(10, 0), Qt::UTC));
    ManualFrames frames;
    std::vector<QDate> answers;
    AgePickerViewModel model({.initialDate = QDateTime(QDate(2000, 3, 31), QTime(0, 0)),
                              .clock = &time,
                              .frames = &frames,
                              .onBirthDateChanged = [&](const QDateTime &d) { answers.push_back(d.date()); }});
    EXPECT_EQ(model.picker()->latestYear(), 2012);
    EXPECT_EQ(model.wheelHeight(), 150);
    model.selectMonth(1);  // February: the 31st is lowered
    model.selectYear(model.picker()->yearItems().indexOf(QStringLiteral("2001")));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], QDate(2000, 2, 29));
    EXPECT_EQ(answers[1], QDate(2001, 2, 28));
    EXPECT_EQ(model.ageText(), QStringLiteral("24"));
}

// ---- the height picker ----------------------------------------------------------------

class HeightPicker : public ::testing::Test {
protected:
    std::unique_ptr<HeightPickerViewModel> make(std::optional<double> start, UnitSystem unit,
                                                ProgressOverlayProtocol *overlay = nullptr) {
        return std::make_unique<HeightPickerViewModel>(HeightPickerInputs{
            .initialHeight = start,
            .unitSystem = unit,
            .clock = &time,
            .scheduler = &time,
            .frames = &frames,
            .health = &health,
            .progress = overlay,
            .showNextButton = [this] { calls << QStringLiteral("showNextButton"); },
            .onHeightChanged =
                [this](const TrackedValuePtr &h, UnitSystem u) {
                    calls << QStringLiteral("height %1 %2 %3")
                                 .arg((*h->measurement).value)
                                 .arg(QString::fromUtf8((*h->measurement).unit().storedSymbol().data(),
                                                        qsizetype((*h->measurement).unit().storedSymbol().size())),
                                      storedName(u));
                },
            .onUnitSystemChanged = [this](UnitSystem u) { calls << QStringLiteral("unit ") + storedName(u); }});
    }
    VirtualTime time{QDateTime(QDate(2025, 3, 15), QTime(10, 0), Qt::UTC)};
    ManualFrames frames;
    ScriptedHealth health;
    RecordingProgressOverlay overlay;
    QStringList calls;
};

TEST_F(HeightPicker, TheWheelFollowsTheUnitAtTheSameHeight) {
    auto model = make(69, UnitSystem::imperial);
    ASSERT_EQ(model->wheel()->items().size(), 100);
    EXPECT_EQ(model->wheel()->startIndex(), 69);
    EXPECT_EQ(model->wheel()->items().at(69), Measurement(69, UnitInches::instance()).feetAndInchesString().value());
    EXPECT_TRUE(model->wheel()->items().at(69).startsWith(QStringLiteral("5 ")));
    EXPECT_TRUE(model->wheel()->items().at(69).contains(QStringLiteral(" 9 ")));
    frames.drawFrame();
    EXPECT_EQ(calls, QStringList{"showNextButton"});
    const int generation = model->wheelGeneration();
    model->chooseUnit(0);
    EXPECT_EQ(model->wheelGeneration(), generation + 1) << "a new wheel";
    ASSERT_EQ(model->wheel()->items().size(), 300);
    EXPECT_EQ(model->wheel()->items().at(175), QStringLiteral("175 ") + Translations().centimetersSymbol());
    EXPECT_EQ(model->wheel()->startIndex(), 175) << "175.26 cm cut to a whole number";
    EXPECT_EQ(calls.last(), QStringLiteral("unit metric")) << "the unit only";
    model->turn(180);
    EXPECT_EQ(calls.last(), QStringLiteral("height 180 cm metric"));
    model->chooseUnit(1);
    EXPECT_EQ(model->wheel()->startIndex(), 70);  // 70.87 in
}

TEST_F(HeightPicker, AHealthHeightLandsOnItsWholeNumberInBothUnits) {
    for (UnitSystem unit : {UnitSystem::metric, UnitSystem::imperial}) {
        SCOPED_TRACE(storedName(unit).toStdString());
        calls.clear();
        health.calls.clear();
        health.grantedEarlier = true;
        health.recentHeight = metres(1.8288);
        auto model = make(170, unit, &overlay);
        model->healthSync();
        pump();
        EXPECT_EQ(health.calls, (QStringList{"authorize", "height"}));
        EXPECT_EQ(model->wheel()->startIndex(), unit == UnitSystem::metric ? 182 : 72);
        ASSERT_FALSE(calls.isEmpty());
        EXPECT_TRUE(calls.last().startsWith(QStringLiteral("height 1.8288 m"))) << calls.last().toStdString();
        EXPECT_EQ(overlay.calls.last(), QStringLiteral("dismiss"));
        EXPECT_FALSE(overlay.shown);
    }
}

TEST_F(HeightPicker, ASyncWithoutAUsableSampleKeepsTheHeightAndHidesTheOverlay) {
    const struct {
        const char *name;
        TrackedValuePtr sample;
        bool stall;
    } cases[] = {{"none", nullptr, false},
                 {"beyond the wheel", metres(3.2), false},
                 {"not a number", metres(std::numeric_limits<double>::quiet_NaN()), false},
                 {"stalled", metres(1.9), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHealth fresh;
        fresh.recentHeight = c.sample;
        if (c.stall) fresh.stalls = ScriptedHealth::height;
        overlay.calls.clear();
        calls.clear();
        auto model = std::make_unique<HeightPickerViewModel>(HeightPickerInputs{
            .initialHeight = 170, .clock = &time, .scheduler = &time, .frames = &frames, .health = &fresh,
            .progress = &overlay, .onHeightChanged = [this](const TrackedValuePtr &, UnitSystem) {
                calls << QStringLiteral("height");
            }});
        model->healthSync();
        if (c.stall) {
            EXPECT_FALSE(model->healthSyncEnabled()) << "one sync at a time";
            model->healthSync();
            EXPECT_EQ(fresh.calls.count(QStringLiteral("height")), 1);
        }
        pass(time, c.stall ? 10010 : 10);
        EXPECT_EQ(model->wheel()->startIndex(), 170);
        EXPECT_TRUE(calls.isEmpty());
        EXPECT_EQ(overlay.calls, (QStringList{QStringLiteral("show loading ") + Translations().loading(), "dismiss"}));
        EXPECT_TRUE(model->healthSyncEnabled());
    }
}

TEST_F(HeightPicker, NoOverlayInTheSurroundings) {
    health.recentHeight = metres(1.5);
    auto model = make(170, UnitSystem::metric, nullptr);
    model->healthSync();
    pump();
    EXPECT_EQ(model->wheel()->startIndex(), 150);
}

TEST(HeightWheel, AValueARoundingErrorBelowAWholeNumberCountsAsIt) {
    HeightPickerModel inches(metres(1.8288), UnitSystem::imperial);
    EXPECT_EQ(inches.startIndex(), 72);
    HeightPickerModel cut(TrackedValue::fromValueAndUnit(171.9, UnitCentimeters::instance()), UnitSystem::metric);
    EXPECT_EQ(cut.startIndex(), 171);
    HeightPickerModel above(TrackedValue::fromValueAndUnit(412, UnitCentimeters::instance()), UnitSystem::metric);
    EXPECT_EQ(above.startIndex(), 299) << "outside the wheel: the nearest entry";
}

// ---- the body metrics -----------------------------------------------------------------

class BodyMetrics : public ::testing::Test {
protected:
    std::unique_ptr<BodyMetricsViewModel> make(ProgressOverlayProtocol *overlay = nullptr) {
        return std::make_unique<BodyMetricsViewModel>(BodyMetricsInputs{
            .unitSystem = UnitSystem::metric,
            .clock = &time,
            .scheduler = &time,
            .health = &health,
            .progress = overlay,
            .sheets = sheets,
            .showNextButton = [this] { calls << QStringLiteral("showNextButton"); },
            .hideNextButton = [this] { calls << QStringLiteral("hideNextButton"); },
            .onBodyMetricsChanged = [this](const UserBodyMetricsPtr &r) { records.push_back(r->copyObject()); }});
    }
    QString value(const BodyMetricsViewModel &m, BodyMetricsViewModel::Row row) const { return m.valueText(row); }
    VirtualTime time{QDateTime(QDate(2025, 3, 15), QTime(10, 0), Qt::UTC)};
    ScriptedHealth health;
    RecordingProgressOverlay overlay;
    std::shared_ptr<ScriptedSheets> sheets = std::make_shared<ScriptedSheets>();
    QStringList calls;
    std::vector<UserBodyMetricsPtr> records;
};

using Row = BodyMetricsViewModel::Row;

TEST_F(BodyMetrics, StartsOnTheDefaultsWithNoBirthDate) {
    auto model = make();
    EXPECT_EQ(model->rows().size(), 4);
    EXPECT_EQ(value(*model, Row::height), TrackedValue::fromValueAndUnit(175, UnitCentimeters::instance())
                                               ->returnString(UnitSystem::metric)
                                               .value());
    EXPECT_EQ(value(*model, Row::targetWeight), QStringLiteral("+"));
    EXPECT_EQ(value(*model, Row::age), QStringLiteral("+"));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(BodyMetrics, ClosingTheBirthDateSheetUnchangedGivesEighteenAndShowsNext) {
    auto model = make();
    model->edit(int(Row::age));
    pump();
    ASSERT_EQ(sheets->shown.size(), 1);
    EXPECT_EQ(sheets->shown[0], QStringLiteral("DatePickerSheet.qml ") + Translations().choose_birthday());
    EXPECT_EQ(value(*model, Row::age), QStringLiteral("18"));
    EXPECT_EQ(calls, QStringList{"showNextButton"});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->birthDate.date(), QDate(2007, 1, 1));
    EXPECT_DOUBLE_EQ((*records[0]->height->measurement).value, 175);
}

TEST_F(BodyMetrics, WithoutABirthDateNextStaysHiddenAfterAHeightEdit) {
    auto model = make();
    sheets->answer = [](QObject *picker) { qobject_cast<HeightPickerModel *>(picker)->select(181); };
    model->edit(int(Row::height));
    pump();
    EXPECT_EQ(calls, QStringList{"hideNextButton"});
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(value(*model, Row::height).startsWith(QStringLiteral("181")));
    EXPECT_DOUBLE_EQ((*model->record()->height->measurement).value, 181);
}

TEST_F(BodyMetrics, AUnitChoiceShowsTheNewUnitsAndAnswersNothing) {
    auto model = make();
    const QString metric = value(*model, Row::weight);
    model->chooseUnit(1);
    EXPECT_NE(value(*model, Row::weight), metric);
    EXPECT_EQ(value(*model, Row::weight),
              UserBodyMetrics::averageWeight(UserGender::male)->returnString(UnitSystem::imperial).value());
    EXPECT_EQ(model->record()->unitSystem, UnitSystem::imperial);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(records.empty());
}

struct SyncCase {
    const char *name;
    std::optional<UserGender> sex;
    TrackedValuePtr height, weight;
    std::optional<QDateTime> birth;
    int stalls;
    UserGender gender;
    double cm, kilograms;
    bool next;
};
void PrintTo(const SyncCase &c, std::ostream *os) { *os << c.name; }
class BodyMetricsSync : public BodyMetrics, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(BodyMetricsSync, ReplacesOnlyWhatHealthHas) {
    const SyncCase &c = GetParam();
    health.biologicalSex = c.sex;
    health.recentHeight = c.height;
    health.recentWeight = c.weight;
    health.birthDate = c.birth;
    health.stalls = c.stalls;
    auto model = make(&overlay);
    model->healthSync();
    pass(time, c.stalls >= 0 ? 10010 : 10);
    EXPECT_EQ(health.calls, (QStringList{"authorize", "sex", "height", "weight", "birth"}));
    EXPECT_EQ(model->record()->gender, c.gender);
    EXPECT_NEAR(*model->record()->height->returnValue(UnitSystem::metric), c.cm, 1e-9);
    EXPECT_NEAR(*model->record()->weight->returnValue(UnitSystem::metric), c.kilograms, 1e-9);
    EXPECT_EQ(calls, QStringList{c.next ? "showNextButton" : "hideNextButton"});
    EXPECT_EQ(records.size(), c.next ? 1u : 0u);
    EXPECT_EQ(overlay.calls.last(), QStringLiteral("dismiss"));
}
INSTANTIATE_TEST_SUITE_P(
    Table, BodyMetricsSync,
    ::testing::Values(
        SyncCase{"Everything", UserGender::female, metres(1.64), kg(58), QDateTime(QDate(1990, 5, 1), QTime(0, 0)), -1,
                 UserGender::female, 164, 58, true},
        SyncCase{"NothingKeepsTheDefaults", std::nullopt, nullptr, nullptr, std::nullopt, -1, UserGender::male, 175,
                 70, false},
        SyncCase{"AStalledReadIsNone", std::nullopt, metres(1.9), kg(90), QDateTime(QDate(1985, 1, 2), QTime(0, 0)),
                 ScriptedHealth::height, UserGender::male, 175, 90, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BodyMetrics, NoOverlayInTheSurroundings) {
    health.birthDate = QDateTime(QDate(1990, 5, 1), QTime(0, 0));
    auto model = make(nullptr);
    model->healthSync();
    pump();
    EXPECT_EQ(calls, QStringList{"showNextButton"});
}

// ---- the review request ---------------------------------------------------------------

TEST(ReviewRequest, ShowsNextAtEightHundredMillisecondsWhileItLives) {
    VirtualTime time;
    ManualFrames frames;
    int shown = 0;
    auto model = std::make_unique<PostOnboardingReviewRequestModel>(
        ReviewRequestServices{.clock = &time, .scheduler = &time, .frames = &frames, .showNextButton = [&] { ++shown; }});
    time.advance(799ms);
    EXPECT_EQ(shown, 0);
    time.advance(1ms);
    EXPECT_EQ(shown, 1);

    auto gone = std::make_unique<PostOnboardingReviewRequestModel>(
        ReviewRequestServices{.clock = &time, .scheduler = &time, .frames = &frames, .showNextButton = [&] { ++shown; }});
    time.advance(700ms);
    gone.reset();
    time.advance(500ms);
    frames.drawFrame();
    EXPECT_EQ(shown, 1);
}

TEST(ReviewRequest, CardsCycleThreeColourPairsAndAlternateSides) {
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(review_request::cardColours(i), review_request::cardColours(i % 3));
        EXPECT_EQ(review_request::slideStart(i), i % 2 == 0 ? -0.3 : 0.3);
        EXPECT_DOUBLE_EQ(review_request::cardOffsetAt(i * 200, i), review_request::slideStart(i));
        EXPECT_DOUBLE_EQ(review_request::cardOffsetAt(i * 200 + 800, i), 0.0);
    }
    EXPECT_NE(review_request::cardColours(0), review_request::cardColours(1));
    EXPECT_NE(review_request::cardColours(1), review_request::cardColours(2));
    EXPECT_EQ(review_request::cardColours(3).first, QColor(0x66, 0x7E, 0xEA));
}

TEST(ReviewRequest, TheGlintRunsAlongTheStars) {
    const QColor gold = PostOnboardingReviewRequestModel::gold();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto before = review_request::starAt(-1, i);
        EXPECT_EQ(before.color, gold);
        EXPECT_DOUBLE_EQ(before.scale, 1.0);
        const auto after = review_request::starAt(2, i);
        EXPECT_DOUBLE_EQ(after.scale, 1.2);
        EXPECT_NEAR(after.color.greenF(), gold.greenF() + (1 - gold.greenF()) * 0.3, 1e-3);
    }
    // At 0.25: stars 0 to 2 catch part of it, 3 and 4 none.
    EXPECT_DOUBLE_EQ(review_request::starAt(0.25, 0).scale, 1.05);
    EXPECT_NEAR(review_request::starAt(0.25, 1).scale, 1.03, 1e-12);
    EXPECT_NEAR(review_request::starAt(0.25, 2).scale, 1.01, 1e-12);
    EXPECT_DOUBLE_EQ(review_request::starAt(0.25, 3).scale, 1.0);
    EXPECT_EQ(review_request::starAt(0.25, 4).color, gold);
}

TEST(ReviewRequest, ThePulseAndTheGlintRepeat) {
    EXPECT_DOUBLE_EQ(review_request::pulseAt(0), 1.0);
    EXPECT_NEAR(review_request::pulseAt(2000), 1.05, 1e-12);
    EXPECT_NEAR(review_request::pulseAt(4000), 1.0, 1e-12);
    EXPECT_NEAR(review_request::pulseAt(1000), review_request::pulseAt(3000), 1e-12) << "forth and back";
    EXPECT_DOUBLE_EQ(review_request::glintAt(0), -1.0);
    EXPECT_NEAR(review_request::glintAt(1500), 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(review_request::glintAt(3000), -1.0) << "from -1 again";
    EXPECT_DOUBLE_EQ(review_request::avatarScaleAt(399, 2), 0.0);
    EXPECT_DOUBLE_EQ(review_request::avatarScaleAt(1000, 2), 1.0);
}

TEST(ReviewRequest, TheTestimonialsComeInOrderWithTheirHandles) {
    VirtualTime time;
    ManualFrames frames;
    PostOnboardingReviewRequestModel model({.clock = &time, .scheduler = &time, .frames = &frames});
    const AppLocalizations &l = Translations();
    const QStringList titles = model.testimonialTitles();
    ASSERT_EQ(titles.size(), 10);
    EXPECT_EQ(titles.first(), l.review_eight_title());
    EXPECT_EQ(titles[1], l.review_one_title());
    EXPECT_EQ(titles[6], l.review_seven_title());
    EXPECT_EQ(titles.last(), l.review_eleven_title());
    const QVariantList cards = model.testimonials();
    for (int i = 0; i < cards.size(); ++i) {
        const QVariantMap card = cards[i].toMap();
        EXPECT_EQ(card.value("initial").toString(), card.value("handle").toString().left(1));
    }
    EXPECT_EQ(review_request::firstGrapheme(QStringLiteral("e\u0301mile")), QStringLiteral("e\u0301"));
    EXPECT_EQ(model.avatars().first(), QStringLiteral("qrc:/assets/images/sample_user_images/image_4.webp"));
    EXPECT_EQ(model.avatars().last(), QStringLiteral("qrc:/assets/images/sample_user_images/image_15.webp"));
    frames.drawFrame();
    time.advance(1000ms);
    frames.drawFrame();
    EXPECT_EQ(model.elapsedMs(), 1000) << "the frames follow the clock";
}

}  // namespace classic_models_test
