// The questionnaire's step, header, response and body-data models over a
// real holder on virtual time: what each shows, what it records, and how it
// moves the questionnaire on.

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/domain/setup_flow.h"
#include "features/setup/support/setup_fakes.h"
#include "features/setup/view/setup_body_data_models.h"
#include "features/setup/view/setup_header_model.h"
#include "features/setup/view/setup_response_model.h"
#include "features/setup/view/setup_step_models.h"
#include "platform/apple/haptics.h"
#include "support/recording_health_kit.h"
#include "support/virtual_time.h"
#include "ui/date_picker_model.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace korvella::test {
namespace {

using namespace std::chrono_literals;

SetupStepPtr question(const char *id) {
    return singleChoiceQuestion<QString>(QString::fromLatin1(id), QStringLiteral("Title of ") + QLatin1String(id),
                                         {{QStringLiteral("a"), QStringLiteral("A"), std::nullopt},
                                          {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("sub")}},
                                         [](SetupAnswers &a, const QString &v) { a.prevAttempts = v; });
}

std::unique_ptr<SetupCubit> holderOn(std::vector<SetupStepPtr> steps, SetupCubit::Services services = {}) {
    return std::make_unique<SetupCubit>(std::make_shared<const SetupFlow>(std::move(steps)), services);
}

std::shared_ptr<const QuestionStep> asQuestion(const SetupStepPtr &s) {
    return std::static_pointer_cast<const QuestionStep>(s);
}

// --- Step views ---

struct CapitalizeCase {
    const char *name;
    const char *typed;
    const char *stored;
};
void PrintTo(const CapitalizeCase &c, std::ostream *os) { *os << c.name; }
const CapitalizeCase kCapitalize[] = {
    {"SpacesEverywhere", " anna  maria-luise ", "Anna Maria-luise"},
    {"OnlyFirstLettersChange", "mcDonald", "McDonald"},
    {"TabsAndNewlines", "\tjo\nann ", "Jo Ann"},
};
class SetupTextInput : public ::testing::TestWithParam<CapitalizeCase> {};

TEST_P(SetupTextInput, SubmitsTheTrimmedCapitalisedName) {
    auto name = std::make_shared<TextInputStep>(QStringLiteral("firstName"), QStringLiteral("Name?"),
                                                QStringLiteral("hint"),
                                                [](SetupAnswers &a, const QString &t) { a.firstName = t; });
    auto cubit = holderOn({name, question("goal")});
    SetupTextInputModel model(cubit.get(), name);
    model.setText(QString::fromUtf8(GetParam().typed));
    EXPECT_TRUE(model.canSubmit());
    model.submit();
    EXPECT_EQ(cubit->state().answers->firstName, QString::fromUtf8(GetParam().stored));
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("goal"));
}
INSTANTIATE_TEST_SUITE_P(Table, SetupTextInput, ::testing::ValuesIn(kCapitalize),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SetupTextInputModel, NextFollowsTheTrimmedTextAndABlankNameIsNeverSubmitted) {
    auto name = std::make_shared<TextInputStep>(QStringLiteral("firstName"), QStringLiteral("Name?"),
                                                QStringLiteral("hint"),
                                                [](SetupAnswers &a, const QString &t) { a.firstName = t; });
    auto cubit = holderOn({name, question("goal")});
    SetupTextInputModel model(cubit.get(), name);
    EXPECT_EQ(model.questionNumberText(), QStringLiteral("Question #1"));
    EXPECT_FALSE(model.canSubmit());
    model.setText(QStringLiteral("   "));
    EXPECT_FALSE(model.canSubmit());
    model.submit();
    EXPECT_FALSE(cubit->state().answers->firstName.has_value());
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("firstName"));
    // A 500-character name is kept whole.
    const QString longName = QString(500, QLatin1Char('a'));
    model.setText(longName);
    model.submit();
    EXPECT_EQ(cubit->state().answers->firstName->size(), 500);
}

struct EquipmentCase {
    const char *name;
    std::vector<int> taps;  // 0 dumbbells, 1 barbell, 2 bodyweight only
    std::vector<int> chosen;
};
void PrintTo(const EquipmentCase &c, std::ostream *os) { *os << c.name; }
const EquipmentCase kEquipment[] = {
    {"BodyweightStandsAlone", {0, 1, 2}, {2}},
    {"AnotherChoiceRemovesBodyweight", {0, 1, 2, 0}, {0}},
    {"BodyweightTwiceLeavesNothing", {2, 2}, {}},
    {"TogglesOthers", {0, 1, 0}, {1}},
};
class SetupEquipmentRule : public ::testing::TestWithParam<EquipmentCase> {};

TEST_P(SetupEquipmentRule, ChoosesAsTheRuleSays) {
    auto equipment = multiChoiceQuestion<OnboardingEquipment>(
        QStringLiteral("equipment"), QStringLiteral("Equipment?"),
        {{OnboardingEquipment::dumbbells, QStringLiteral("Dumbbells"), std::nullopt},
         {OnboardingEquipment::barbells, QStringLiteral("Barbell"), std::nullopt},
         {OnboardingEquipment::bodyweight_only, QStringLiteral("Bodyweight only"), std::nullopt}},
        [](SetupAnswers &a, const std::vector<OnboardingEquipment> &v) { a.equipment = v; });
    auto cubit = holderOn({equipment, question("after")});
    RecordingHaptics haptics;
    SetupQuestionStepModel model({.cubit = cubit.get(), .step = asQuestion(equipment), .haptics = &haptics});
    for (int i : GetParam().taps) model.tap(i);
    EXPECT_EQ(model.selected(), GetParam().chosen);
    EXPECT_EQ(model.canContinue(), !GetParam().chosen.empty());
    EXPECT_EQ(haptics.selectionClicks(), int(GetParam().taps.size()));
}
INSTANTIATE_TEST_SUITE_P(Table, SetupEquipmentRule, ::testing::ValuesIn(kEquipment),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SetupQuestionStepModel, AMultipleChoiceWithoutBodyweightTogglesAndContinuesInTheSetsOrder) {
    auto future = multiChoiceQuestion<QString>(
        QStringLiteral("future"), QStringLiteral("Future?"),
        {{QStringLiteral("a"), QStringLiteral("A"), std::nullopt},
         {QStringLiteral("b"), QStringLiteral("B"), std::nullopt},
         {QStringLiteral("c"), QStringLiteral("C"), std::nullopt}},
        [](SetupAnswers &a, const std::vector<QString> &v) {
            a.inactionCost = QStringList(v.begin(), v.end()).join(QLatin1Char(','));
        });
    auto cubit = holderOn({future, question("after")});
    SetupQuestionStepModel model({.cubit = cubit.get(), .step = asQuestion(future)});
    model.continueTapped();  // nothing chosen: nothing happens
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("future"));
    model.tap(2);
    model.tap(0);
    model.tap(1);
    model.tap(1);
    model.continueTapped();
    EXPECT_EQ(cubit->state().answers->inactionCost, QStringLiteral("c,a"));
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("after"));
}

TEST(SetupQuestionStepModel, ASingleChoiceShowsTheCardFor120MsThenAnswersAndIgnoresASecondTap) {
    VirtualTime time;
    auto goal = question("goal");
    auto cubit = holderOn({goal, question("next1"), question("next2")});
    SetupQuestionStepModel model({.cubit = cubit.get(), .step = asQuestion(goal), .scheduler = &time});
    model.tap(1);
    EXPECT_EQ(model.selected(), std::vector<int>{1});
    EXPECT_TRUE(model.cards()[1].toMap().value(QStringLiteral("selected")).toBool());
    EXPECT_DOUBLE_EQ(model.cards()[1].toMap().value(QStringLiteral("scale")).toDouble(), 1.02);
    time.advance(60ms);
    model.tap(0);  // within the 120 ms: ignored
    EXPECT_EQ(model.selected(), std::vector<int>{1});
    time.advance(59ms);
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("goal"));
    time.advance(1ms);
    EXPECT_EQ(cubit->state().answers->prevAttempts, QStringLiteral("b"));
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("next1"));
    time.advance(500ms);
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("next1"));
}

TEST(SetupQuestionStepModel, TheIntentionQuestionWithoutANameGreetsNobody) {
    auto intention = question("intention");
    auto cubit = holderOn({intention});
    SetupQuestionStepModel model({.cubit = cubit.get(), .step = asQuestion(intention)});
    EXPECT_EQ(model.title(), QStringLiteral("Great to meet you, ! What brings you to the app?"));
    EXPECT_EQ(model.questionNumberText(), QStringLiteral("Question #1"));
}

TEST(SetupInfoBox, TakesTheTypesEmojiUnlessOneIsGiven) {
    EXPECT_EQ(infoBoxData(QStringLiteral("t"), QStringLiteral("d"), InfoBoxType::problem).value(QStringLiteral("emoji")),
              QStringLiteral("🚨"));
    EXPECT_EQ(infoBoxData(QStringLiteral("t"), QStringLiteral("d"), InfoBoxType::problem, QStringLiteral("💪"))
                  .value(QStringLiteral("emoji")),
              QStringLiteral("💪"));
    EXPECT_EQ(infoBoxStyle(InfoBoxType::solution).emoji, QStringLiteral("✅"));
    EXPECT_EQ(infoBoxStyle(InfoBoxType::info).emoji, QStringLiteral("💡"));
    EXPECT_EQ(infoBoxStyle(InfoBoxType::info).background, QColor::fromRgbF(0x2D / 255.0f, 0x7D / 255.0f, 1.0f, 0.1f));
}

TEST(SetupDisplayStepModel, AFailingContinueStillMovesOn) {
    auto failing = std::make_shared<DisplayStep>(
        QStringLiteral("shown"), [](const SetupAnswers &) { return SetupViewDescription{}; }, true,
        []() -> QCoro::Task<void> {
            throw std::runtime_error("store review down");
            co_return;
        });
    auto cubit = holderOn({failing, question("after")});
    RecordingHaptics haptics;
    SetupDisplayStepModel model(cubit.get(), failing, {}, &haptics);
    model.continueTapped();
    QDeadlineTimer deadline(5000);
    while (cubit->state().currentStepId != QLatin1String("after") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("after"));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
}

// --- Header and chip ---

TEST(SetupHeader, ProgressAndVisibility) {
    std::vector<SetupStepPtr> steps;
    for (int i = 0; i < 19; ++i) steps.push_back(question(QStringLiteral("q%1").arg(i).toLatin1().constData()));
    steps.push_back(std::make_shared<CalculatingStep>(QStringLiteral("calculating"), true));
    steps.push_back(std::make_shared<AnalysisCompleteStep>(QStringLiteral("analysisComplete")));
    auto cubit = holderOn(steps);
    SetupState s = cubit->state();
    s.sequence = s.flow->ids().mid(0, 20);
    EXPECT_DOUBLE_EQ(setupHeaderProgress(s), 0.05);
    EXPECT_TRUE(setupHeaderVisible(s));
    s.currentStepId = QStringLiteral("calculating");
    EXPECT_DOUBLE_EQ(setupHeaderProgress(s), 1.0);
    EXPECT_FALSE(setupHeaderVisible(s));  // the step hides it
    s.currentStepId = QStringLiteral("analysisComplete");
    EXPECT_DOUBLE_EQ(setupHeaderProgress(s), 0.0);  // outside the sequence
    EXPECT_FALSE(setupHeaderVisible(s));
    s.currentStepId = QStringLiteral("nowhere");
    EXPECT_FALSE(setupHeaderVisible(s));
    s.sequence.clear();
    EXPECT_DOUBLE_EQ(setupHeaderProgress(s), 0.0);
}

TEST(SetupHeader, BackGoesAStepBackThenLeavesThroughThePopController) {
    auto cubit = holderOn({question("one"), question("two")});
    RecordingHaptics haptics;
    int pops = 0;
    SetupHeaderModel header({.cubit = cubit.get(), .haptics = &haptics, .pop = [&] { ++pops; }});
    cubit->next();
    header.back();
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("one"));
    EXPECT_EQ(pops, 0);
    header.back();
    EXPECT_EQ(pops, 1);
    EXPECT_EQ(haptics.selectionClicks(), 2);
}

TEST(SetupHeader, LanguageSheetMarksTheStoredTagAndScrollsToIt) {
    auto cubit = holderOn({question("one")});
    RecordingSetupUser users;
    SetupHeaderModel header({.cubit = cubit.get(), .users = &users});
    EXPECT_EQ(header.languageCode(), QStringLiteral("EN"));

    users.language = QStringLiteral("pt-BR");
    header.openLanguageSheet();
    ASSERT_EQ(header.languageRows().size(), 48);
    EXPECT_EQ(header.currentRow(), 35);
    EXPECT_DOUBLE_EQ(header.scrollOffset(), 35 * 56.0);
    const QVariantMap row = header.languageRows()[35].toMap();
    EXPECT_EQ(row.value(QStringLiteral("name")).toString(), QStringLiteral("Português (Brasil)"));
    EXPECT_TRUE(row.value(QStringLiteral("selected")).toBool());

    users.language = QStringLiteral("tlh");  // outside the table: nothing marked, the list at its top
    header.openLanguageSheet();
    EXPECT_EQ(header.currentRow(), -1);
    EXPECT_DOUBLE_EQ(header.scrollOffset(), 0.0);

    users.language.reset();  // none stored: the locale's code
    header.openLanguageSheet();
    EXPECT_EQ(header.languageRows()[header.currentRow()].toMap().value(QStringLiteral("tag")), QStringLiteral("en"));
}

TEST(SetupHeader, ChoosingTheCurrentLanguageSetsAndSavesItAgain) {
    auto cubit = holderOn({question("one")});
    RecordingSetupUser users;
    users.language = QStringLiteral("de");
    SetupHeaderModel header({.cubit = cubit.get(), .users = &users});
    header.chooseLanguage(QStringLiteral("de"));
    QDeadlineTimer deadline(5000);
    while (users.calls.size() < 2 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(users.calls, QStringList({QStringLiteral("setLangauge de"), QStringLiteral("saveUserInDatabase")}));
}

TEST(SetupTransition, SpecialAroundTheCalculatingScreens) {
    EXPECT_EQ(setupTransitionBetween(QStringLiteral("goal"), QStringLiteral("calculating")), (SetupTransition{true, 600}));
    EXPECT_EQ(setupTransitionBetween(QStringLiteral("calculating"), QStringLiteral("analysisComplete")),
              (SetupTransition{true, 600}));
    EXPECT_EQ(setupTransitionBetween(QStringLiteral("analysisComplete"), QStringLiteral("priming_q1")),
              (SetupTransition{true, 600}));
    EXPECT_EQ(setupTransitionBetween(QStringLiteral("goal"), QStringLiteral("experience")), (SetupTransition{false, 420}));
    EXPECT_EQ(setupTransitionBetween(std::nullopt, QStringLiteral("firstName")), (SetupTransition{false, 420}));
    // Halfway through a turn the item leans by π/28 with the perspective entry.
    const QMatrix4x4 half = setupTurnMatrix(0.5, 100, 100, false);
    const QPointF right = half.map(QPointF(100, 50));
    EXPECT_NE(right.x(), 100.0);
    EXPECT_EQ(setupTurnMatrix(1.0, 100, 100, false).map(QPointF(100, 50)), QPointF(100, 50));
}

// --- Response screens ---

struct ResponseCase {
    const char *name;
    SetupResponseModel::Kind kind;
    const char *answer;
    const char *titleKey;
    int boxes;
    const char *proofEmoji;  // "" for none
};
void PrintTo(const ResponseCase &c, std::ostream *os) { *os << c.name; }
const ResponseCase kResponses[] = {
    {"FirstTime", SetupResponseModel::Kind::prevAttempts, "first_time", "prev_first_time_title", 2, "🚀"},
    {"UnknownAttempt", SetupResponseModel::Kind::prevAttempts, "yoga", "prev_attempts_default_title", 1, ""},
    {"Health", SetupResponseModel::Kind::inactionCost, "health", "inaction_health_title", 2, "🛡️"},
    {"UnknownCost", SetupResponseModel::Kind::inactionCost, "money", "inaction_cost_default_title", 1, ""},
    {"Equipment", SetupResponseModel::Kind::equipmentFlexibility, "", "equipment_flexibility_title", 2, "🔄"},
};
class SetupResponse : public ::testing::TestWithParam<ResponseCase> {};

TEST_P(SetupResponse, PicksTitleBoxesAndProofByTheAnswer) {
    const ResponseCase &c = GetParam();
    SetupAnswers answers;
    answers.prevAttempts = QString::fromUtf8(c.answer);
    answers.inactionCost = QString::fromUtf8(c.answer);
    SetupResponseModel model(c.kind, answers);
    EXPECT_TRUE(model.showsContent());
    EXPECT_EQ(model.titleKey(), QString::fromLatin1(c.titleKey));
    EXPECT_FALSE(model.title().isEmpty());
    EXPECT_NE(model.title(), model.titleKey());  // a real text of the catalogue
    EXPECT_EQ(model.boxes().size(), c.boxes);
    EXPECT_EQ(model.proofEmoji(), QString::fromUtf8(c.proofEmoji));
    EXPECT_EQ(model.showsProof(), *c.proofEmoji != 0);
    EXPECT_EQ(model.verticalPadding(), c.kind == SetupResponseModel::Kind::prevAttempts ? 15 : 30);
}
INSTANTIATE_TEST_SUITE_P(Table, SetupResponse, ::testing::ValuesIn(kResponses),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SetupResponseModel, DefaultBoxesAndAnUnsetAnswer) {
    SetupAnswers answers;
    answers.prevAttempts = QStringLiteral("yoga");
    answers.inactionCost = QStringLiteral("money");
    const QVariantMap info = SetupResponseModel(SetupResponseModel::Kind::prevAttempts, answers).boxes()[0].toMap();
    EXPECT_EQ(info.value(QStringLiteral("emoji")), QStringLiteral("💪"));
    EXPECT_EQ(info.value(QStringLiteral("background")).value<QColor>(), infoBoxStyle(InfoBoxType::info).background);
    const QVariantMap solution = SetupResponseModel(SetupResponseModel::Kind::inactionCost, answers).boxes()[0].toMap();
    EXPECT_EQ(solution.value(QStringLiteral("emoji")), QString());
    EXPECT_EQ(solution.value(QStringLiteral("background")).value<QColor>(),
              infoBoxStyle(InfoBoxType::solution).background);
    EXPECT_FALSE(SetupResponseModel(SetupResponseModel::Kind::prevAttempts, SetupAnswers{}).showsContent());
}

// --- Body data steps ---

class SetupBodySteps : public ::testing::Test {
protected:
    SetupStepPtr display(const char *id) {
        return std::make_shared<DisplayStep>(QString::fromLatin1(id),
                                             [](const SetupAnswers &) { return SetupViewDescription{}; }, true);
    }
    void SetUp() override {
        cubit = holderOn({display("body"), question("after")});
        answers = cubit->state().answers;
    }
    SetupBodyDataInputs inputs() {
        return {.cubit = cubit.get(), .frames = &frames, .healthKit = &health, .haptics = &haptics,
                .scheduler = &time, .clock = &time, .localeUnitSystem = UnitSystem::metric};
    }
    void settle() {
        QDeadlineTimer deadline(5000);
        for (int i = 0; i < 20 && !deadline.hasExpired(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    static double kg(const TrackedValuePtr &v) { return v->returnValue(UnitSystem::metric).value_or(NAN); }

    VirtualTime time{QDateTime(QDate(2025, 3, 15), QTime(10, 0), Qt::UTC)};
    ManualFrames frames;
    RecordingHealthKit health;
    RecordingHaptics haptics;
    std::unique_ptr<SetupCubit> cubit;
    SetupAnswersPtr answers;
};

TEST_F(SetupBodySteps, TheWeightStepLeftUntouchedRecords70KgAndTheUnit) {
    SetupWeightModel model(SetupWeightModel::Mode::current, inputs());
    EXPECT_DOUBLE_EQ(model.initialValue(), 70);
    EXPECT_DOUBLE_EQ(model.minValue(), 30);
    EXPECT_DOUBLE_EQ(model.maxValue(), 200);
    EXPECT_FALSE(model.showDifference());
    EXPECT_EQ(model.pickerKey(), QStringLiteral("weight_picker_metric"));
    EXPECT_FALSE(answers->weight);
    frames.drawFrame();
    ASSERT_TRUE(answers->weight);
    EXPECT_DOUBLE_EQ(kg(answers->weight), 70);
    EXPECT_EQ(answers->unitSystem, UnitSystem::metric);
    model.pick(72.5);
    EXPECT_DOUBLE_EQ(kg(answers->weight), 72.5);
}

TEST_F(SetupBodySteps, TheHeightWheelOpensOnTheTruncatedHeightInEachUnit) {
    answers->height = TrackedValue::fromValueAndUnit(175.6, UnitCentimeters::instance());
    SetupHeightModel model(inputs());
    EXPECT_EQ(model.items().size(), 300);
    EXPECT_EQ(model.startIndex(), 175);
    EXPECT_EQ(model.items()[175], QStringLiteral("175 cm"));
    model.setUnit(1);
    EXPECT_EQ(answers->unitSystem, UnitSystem::imperial);
    EXPECT_EQ(model.items().size(), 100);
    EXPECT_EQ(model.startIndex(), 69);
    EXPECT_EQ(model.pickerKey(), QStringLiteral("height_picker_imperial"));
    model.pick(70);
    EXPECT_EQ((*answers->height->measurement).unit(), UnitInches::instance());
    EXPECT_DOUBLE_EQ((*answers->height->measurement).value, 70);
}

TEST_F(SetupBodySteps, TheTargetRangeFollowsTheGoalAndAClampedCurrentWeight) {
    struct Case {
        GoalType goal;
        double current;
        double min, max;
    };
    for (const Case &c : {Case{GoalType::weight_loss, 80, 30, 80}, Case{GoalType::bodybuilding, 80, 80, 200},
                          Case{GoalType::bodybuilding, 210, 200, 200}, Case{GoalType::strength, 80, 30, 200}}) {
        answers->goal = c.goal;
        answers->weight = TrackedValue::fromValueAndUnit(c.current, UnitKilograms::instance());
        answers->targetWeight = nullptr;
        SetupWeightModel model(SetupWeightModel::Mode::target, inputs());
        EXPECT_DOUBLE_EQ(model.minValue(), c.min) << toString(c.goal) << " " << c.current;
        EXPECT_DOUBLE_EQ(model.maxValue(), c.max) << toString(c.goal) << " " << c.current;
        EXPECT_TRUE(model.showDifference());
        EXPECT_DOUBLE_EQ(model.referenceValue(), std::clamp(c.current, 30.0, 200.0));
    }
}

TEST_F(SetupBodySteps, SwitchingUnitsOnTheTargetStepRedrawsInPounds) {
    answers->goal = GoalType::weight_loss;
    answers->weight = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
    SetupWeightModel model(SetupWeightModel::Mode::target, inputs());
    model.setUnit(1);
    EXPECT_EQ(answers->unitSystem, UnitSystem::imperial);
    EXPECT_NEAR(model.maxValue(), 176.37, 0.01);
    EXPECT_EQ(model.pickerKey(), QStringLiteral("target_weight_picker_imperial"));
    EXPECT_EQ(model.unitLabel(), QStringLiteral("lb"));
}

TEST_F(SetupBodySteps, HealthGrantedWith82KgStoresWeightAndTargetAndMovesOn) {
    health.recentWeight = TrackedValue::fromValueAndUnit(82, UnitKilograms::instance());
    SetupHealthPermissionModel model(inputs());
    model.connectHealth();
    settle();
    ASSERT_TRUE(answers->weight);
    EXPECT_DOUBLE_EQ(kg(answers->weight), 82);
    EXPECT_DOUBLE_EQ(kg(answers->targetWeight), 82);
    EXPECT_EQ(answers->unitSystem, UnitSystem::metric);
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("after"));
}

TEST_F(SetupBodySteps, HealthRefusedOrUnusableOnlySetsTheUnit) {
    health.granted = false;
    health.recentWeight = TrackedValue::fromValueAndUnit(82, UnitKilograms::instance());
    SetupHealthPermissionModel model(inputs());
    model.connectHealth();
    settle();
    EXPECT_FALSE(answers->weight);
    EXPECT_EQ(answers->unitSystem, UnitSystem::metric);
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("after"));
    for (double bad : {std::nan(""), double(INFINITY), 0.0, -3.0})
        EXPECT_EQ(usableHealthValue(TrackedValue::fromValueAndUnit(bad, UnitKilograms::instance())), nullptr) << bad;
}

TEST_F(SetupBodySteps, AStalledHealthWeightGivesUpAfter10Seconds) {
    health.weightAnswer = FakeAnswer::hang;
    SetupWeightModel model(SetupWeightModel::Mode::current, inputs());
    frames.drawFrame();
    model.healthSync();
    settle();
    EXPECT_FALSE(model.healthSyncEnabled());
    time.advance(9999ms);
    settle();
    EXPECT_FALSE(model.healthSyncEnabled());
    time.advance(1ms);
    settle();
    EXPECT_TRUE(model.healthSyncEnabled());
    EXPECT_DOUBLE_EQ(kg(answers->weight), 70);  // nothing changed
}

TEST_F(SetupBodySteps, TheTargetStepsHealthSyncMovesTheCurrentWeightAndHoldsTheTargetInTheNewRange) {
    struct Case {
        GoalType goal;
        double current, target;
        bool granted;
        double healthKg;
        double weightAfter, targetAfter, minAfter, maxAfter;
    };
    for (const Case &c : {
             // Losing from 80 towards 75; Health says 72: the target can be 72 at most.
             Case{GoalType::weight_loss, 80, 75, true, 72, 72, 72, 30, 72},
             // Still below the new weight: the target stays.
             Case{GoalType::weight_loss, 80, 60, true, 72, 72, 60, 30, 72},
             // Gaining from 70 towards 90; Health says 85: the range starts there.
             Case{GoalType::bodybuilding, 70, 90, true, 85, 85, 90, 85, 200},
             Case{GoalType::bodybuilding, 70, 80, true, 85, 85, 85, 85, 200},
             // Refused: nothing changes.
             Case{GoalType::weight_loss, 80, 75, false, 72, 80, 75, 30, 80},
         }) {
        answers->goal = c.goal;
        answers->weight = TrackedValue::fromValueAndUnit(c.current, UnitKilograms::instance());
        answers->targetWeight = TrackedValue::fromValueAndUnit(c.target, UnitKilograms::instance());
        health.granted = c.granted;
        health.recentWeight = TrackedValue::fromValueAndUnit(c.healthKg, UnitKilograms::instance());
        SetupWeightModel model(SetupWeightModel::Mode::target, inputs());
        ASSERT_TRUE(model.healthSyncEnabled());
        model.healthSync();
        settle();
        const std::string what = std::string(toString(c.goal)) + " " + std::to_string(c.target);
        EXPECT_TRUE(model.healthSyncEnabled()) << what;
        EXPECT_DOUBLE_EQ(kg(answers->weight), c.weightAfter) << what;
        EXPECT_DOUBLE_EQ(kg(answers->targetWeight), c.targetAfter) << what;
        EXPECT_DOUBLE_EQ(model.referenceValue(), c.weightAfter) << what;
        EXPECT_DOUBLE_EQ(model.minValue(), c.minAfter) << what;
        EXPECT_DOUBLE_EQ(model.maxValue(), c.maxAfter) << what;
        EXPECT_DOUBLE_EQ(model.initialValue(), c.targetAfter) << what;
    }
}

TEST_F(SetupBodySteps, TheBirthDateWheelsKeepTheYearBoundsAndTheAgeIsInWholeYears) {
    SetupBirthDateModel model(inputs());
    EXPECT_EQ(model.date(), QDate(2000, 1, 1));
    frames.drawFrame();
    ASSERT_TRUE(answers->birthDate);
    EXPECT_EQ(answers->birthDate->date(), QDate(2000, 1, 1));
    const QStringList years = model.picker()->yearItems();
    EXPECT_EQ(years.first(), QStringLiteral("1925"));
    EXPECT_EQ(years.last(), QStringLiteral("2012"));
    // Born 20 December 2000, seen 15 March 2025: 24.
    model.picker()->selectYear(int(years.indexOf(QStringLiteral("2000"))));
    model.picker()->selectMonth(11);
    model.picker()->selectDay(19);
    EXPECT_EQ(answers->birthDate->date(), QDate(2000, 12, 20));
    EXPECT_EQ(model.age(), 24);
    EXPECT_EQ(model.ageText(), QStringLiteral("24 years old"));
}

}  // namespace
}  // namespace korvella::test
