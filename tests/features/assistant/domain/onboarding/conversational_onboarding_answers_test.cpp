#include "features/assistant/domain/onboarding/conversational_onboarding_answers.h"

#include "domain/enums.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "core/id_generator.h"
#include "l10n/translations.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

#include <gtest/gtest.h>
#include <atomic>

namespace conversational_onboarding_answers_test {

using namespace korvella;
using E = OnboardingEquipment;
using A = ConversationalOnboardingAnswers;

const QDateTime kToday(QDate(2025, 3, 15), QTime(12, 0));

class CountingIds : public IdGenerator {
public:
    QString newId() override { return QStringLiteral("id-%1").arg(++n); }
    std::atomic<int> n{0};
};

// Built-in profiles over a small all-equipment list, made anew on every call.
class BuiltIns : public UserEquipmentProfileServiceProtocol {
public:
    void reset() override {}
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &) override { return nullptr; }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile>) override {}
    std::shared_ptr<UserEquipmentProfile> defaultEquipmentProfileObject() const override {
        auto p = make(kAll, QStringLiteral("all_equipment"));
        p->isDefaultProfile = true;
        return p;
    }
    std::shared_ptr<UserEquipmentProfile> defaultBodyweightEquipmentProfileObject() const override {
        auto p = make({}, QStringLiteral("no_equipment"));
        p->bodyweightOnly = true;
        p->isDefaultProfile = true;
        return p;
    }
    static inline const QStringList kAll{
        QStringLiteral("barbell"),      QStringLiteral("treadmill"),     QStringLiteral("dumbbell"),
        QStringLiteral("kettlebell"),   QStringLiteral("cable_machine"), QStringLiteral("bench"),
        QStringLiteral("incline_bench"), QStringLiteral("plate"),        QStringLiteral("resistance_band"),
        QStringLiteral("pull_up_bar"),  QStringLiteral("decline_bench"), QStringLiteral("upright_bench")};

private:
    std::shared_ptr<UserEquipmentProfile> make(const QStringList &ids, const QString &id) const {
        auto p = std::make_shared<UserEquipmentProfile>(users_);
        p->id = id;
        p->availableEquipment = std::make_shared<std::vector<UserEquipmentPtr>>();
        for (const QString &e : ids) {
            auto piece = UserEquipment::create();
            piece->equipmentId = e;
            p->availableEquipment->push_back(piece);
        }
        return p;
    }
    mutable korvella::test::FakeUserService users_;
};

QStringList idsOf(const UserEquipmentProfile &p) {
    QStringList out;
    for (const auto &piece : *p.availableEquipment) out << piece->equipmentId.value_or(QString());
    return out;
}

AnswerValue equipment(std::initializer_list<E> choices) {
    std::vector<AnswerValue> items;
    for (const E e : choices) items.push_back(AnswerValue::of(e, QStringLiteral("OnboardingEquipment")));
    return AnswerValue::list(items);
}

class AnswersTest : public ::testing::Test {
protected:
    BuiltIns builtIns;  // outlives the profiles it made
    OnboardingInformation info{nullptr};
    CountingIds ids;
    A answers{&builtIns, ids};
};

struct TdeeCase {
    const char *name;
    UserGender gender;
    std::optional<double> kg, cm;
    QDate birth;
    int tdee;
};
void PrintTo(const TdeeCase &c, std::ostream *os) { *os << c.name; }
const TdeeCase kTdee[] = {
    {"Man", UserGender::male, 80, 180, QDate(1995, 3, 15), 2759},
    {"Woman", UserGender::female, 80, 180, QDate(1995, 3, 15), 2502},
    // Born 30 years ago tomorrow: 29, one year less, 5 kcal more before the factor.
    {"ManBirthdayTomorrow", UserGender::male, 80, 180, QDate(1995, 3, 16), 2767},
    {"UnsetWeightAndHeight", UserGender::male, std::nullopt, std::nullopt, QDate(1995, 3, 15),
     int(std::lround((700 + 1062.5 - 150 + 5) * 1.55))},
};
class Tdee : public AnswersTest, public ::testing::WithParamInterface<TdeeCase> {};
TEST_P(Tdee, UsesTheRealAge) {
    const TdeeCase &c = GetParam();
    info.activityLevel = ActivityLevel::moderatelyActive;
    info.bodyMetrics->gender = c.gender;
    info.bodyMetrics->weight = c.kg ? TrackedValue::fromValueAndUnit(*c.kg, UnitKilograms::instance()) : nullptr;
    info.bodyMetrics->height = c.cm ? TrackedValue::fromValueAndUnit(*c.cm, UnitCentimeters::instance()) : nullptr;
    info.bodyMetrics->birthDate = QDateTime(c.birth, QTime(0, 0));
    EXPECT_EQ(A::calculateTDEE(info, kToday), c.tdee);
}
INSTANTIATE_TEST_SUITE_P(Table, Tdee, ::testing::ValuesIn(kTdee), [](const auto &i) { return std::string(i.param.name); });

TEST(PlanPreviewMacros, RoundHalvesAwayFromZero) {
    EXPECT_EQ(A::planPreviewMacros(2500, NutritionNutrientRatio::standard),
              (OnboardingPreviewMacros{.calories = 2500, .proteinGrams = 188, .carbohydrateGrams = 250, .fatGrams = 83}));
}

struct EquipmentCase {
    const char *name;
    std::vector<E> choices;
    QString id;
    QStringList kept;
    WorkoutLocation location;
};
void PrintTo(const EquipmentCase &c, std::ostream *os) { *os << c.name; }
const EquipmentCase kEquipment[] = {
    {"BodyweightAlone", {E::bodyweight_only}, QStringLiteral("no_equipment"), {}, WorkoutLocation::home},
    {"BodyweightWithKettlebells", {E::bodyweight_only, E::kettlebells}, QStringLiteral("id-1"),
     {QStringLiteral("kettlebell")}, WorkoutLocation::gym},
    {"MachinesWithDumbbellsInTheProfilesOrder", {E::gym_machines, E::dumbbells}, QStringLiteral("id-1"),
     {QStringLiteral("treadmill"), QStringLiteral("dumbbell"), QStringLiteral("cable_machine"), QStringLiteral("bench"),
      QStringLiteral("incline_bench"), QStringLiteral("decline_bench"), QStringLiteral("upright_bench")},
     WorkoutLocation::gym},
};
class EquipmentAnswers : public AnswersTest, public ::testing::WithParamInterface<EquipmentCase> {};
TEST_P(EquipmentAnswers, NarrowTheProfile) {
    const EquipmentCase &c = GetParam();
    std::vector<AnswerValue> items;
    for (const E e : c.choices) items.push_back(AnswerValue::of(e, QStringLiteral("OnboardingEquipment")));
    items.push_back(AnswerValue::text(QStringLiteral("anvil")));  // dropped
    ASSERT_TRUE(answers.processAnswer(info, QStringLiteral("equipment"), AnswerValue::list(items)));
    EXPECT_EQ(info.onboardingEquipment, c.choices);
    EXPECT_EQ(info.workoutLocation, c.location);
    ASSERT_TRUE(info.equipmentProfile);
    EXPECT_EQ(info.equipmentProfile->id, c.id);
    EXPECT_NE(info.equipmentProfile->id, QStringLiteral("all_equipment"));
    EXPECT_EQ(idsOf(*info.equipmentProfile), c.kept);
    if (c.id != QLatin1String("no_equipment")) {
        QStringList labels;
        for (const E e : c.choices) labels << OnboardingEquipmentExtension::translatedString(e);
        EXPECT_EQ(info.equipmentProfile->name, labels.join(QStringLiteral(", ")));
        EXPECT_FALSE(info.equipmentProfile->isDefaultProfile);
        EXPECT_FALSE(info.equipmentProfile->bodyweightOnly);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, EquipmentAnswers, ::testing::ValuesIn(kEquipment),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(AnswersTest, InjuriesHoldingNoneStoreNone) {
    info.injuries = {SplitCategory::lower_back};
    const auto legs = AnswerValue::of(SplitCategory::legs, QStringLiteral("SplitCategory"));
    ASSERT_TRUE(answers.processAnswer(info, QStringLiteral("injuries"),
                                      AnswerValue::list({legs, AnswerValue::text(QStringLiteral("none"))})));
    EXPECT_TRUE(info.injuries.empty());
    ASSERT_TRUE(answers.processAnswer(info, QStringLiteral("injuries"), AnswerValue::list({legs})));
    EXPECT_EQ(info.injuries, std::vector<SplitCategory>{SplitCategory::legs});
}

TEST_F(AnswersTest, ObstaclesAndTheirLabels) {
    struct Case {
        const char *answer;
        QStringList tags;
        QString label;
    };
    const AppLocalizations &l = Translations();
    const Case cases[] = {
        {"No plan", {QStringLiteral("workout_planning")}, l.onboardingObstacleNoPlan()},
        {"No guidance", {QStringLiteral("lack_of_knowledge")}, l.onboardingObstacleNoGuidance()},
        {"Lost motivation", {QStringLiteral("motivation")}, l.onboardingObstacleLostMotivation()},
        {"Inconsistency", {QStringLiteral("accountability")}, l.onboardingObstacleInconsistency()},
        {"First time", {}, l.onboardingObstacleFirstTime()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        ASSERT_TRUE(answers.processAnswer(info, QStringLiteral("previous_attempt"), AnswerValue::text(c.answer)));
        EXPECT_EQ(info.obstacles, c.tags);
        EXPECT_EQ(A::obstacleDisplayText(info.previousAttempt), c.label);
    }
    info.workoutDays = {WeekDay::monday, WeekDay::friday};
    info.workoutDuration = 44.5;
    EXPECT_EQ(A::personalizedPrescriptionMessage(info),
              l.onboardingPersonalizedPrescription(l.onboardingObstacleFirstTime(), 2, 45));
}

TEST_F(AnswersTest, AGoalAfterAPaceResetsTheDeficit) {
    const auto goal = [](GoalType g) { return AnswerValue::of(g, QStringLiteral("GoalType")); };
    ASSERT_TRUE(answers.processAnswer(info, QStringLiteral("goal"), goal(GoalType::weight_loss)));
    EXPECT_EQ(info.nutritionGoal, NutritionGoalType::lose_weight);
    EXPECT_EQ(info.calorieDeficit, 500);
    ASSERT_TRUE(answers.processAnswer(
        info, QStringLiteral("projected_timeline"),
        AnswerValue::map({{QStringLiteral("calorieDeficit"), AnswerValue::real(750)},
                          {QStringLiteral("paceLabel"), AnswerValue::text(QStringLiteral("Fast"))}})));
    EXPECT_EQ(info.calorieDeficit, 750);
    ASSERT_TRUE(answers.processAnswer(info, QStringLiteral("goal"), goal(GoalType::bodybuilding)));
    EXPECT_EQ(info.nutritionGoal, NutritionGoalType::gain_weight);
    EXPECT_EQ(info.calorieDeficit, -500);
}

TEST_F(AnswersTest, AValueOfAnotherKindStoresNothing) {
    info.firstName = QStringLiteral("Ada");
    EXPECT_FALSE(answers.processAnswer(info, QStringLiteral("name"), AnswerValue::integer(3)));
    EXPECT_EQ(info.firstName, QStringLiteral("Ada"));
    EXPECT_FALSE(answers.processAnswer(info, QStringLiteral("goal"), AnswerValue::text(QStringLiteral("strength"))));
    EXPECT_EQ(info.goal, GoalType::bodybuilding);
    EXPECT_FALSE(answers.processAnswer(info, QStringLiteral("current_weight"), AnswerValue::text(QStringLiteral("72"))));
    EXPECT_FALSE(answers.processAnswer(info, QStringLiteral("tdee_reveal"), AnswerValue::text(QStringLiteral("continue"))));
    // The personality with its age confirmation, confirmation first.
    ASSERT_TRUE(answers.processAnswer(
        info, QStringLiteral("personality"),
        AnswerValue::map({{QStringLiteral("ageConfirmed"), AnswerValue::flag(true)},
                          {QStringLiteral("personality"),
                           AnswerValue::of(TrainerPersonality::unfiltered, QStringLiteral("TrainerPersonality"))}})));
    EXPECT_EQ(info.trainerPersonality, TrainerPersonality::unfiltered);
    EXPECT_TRUE(info.ageVerifiedFor17Plus);
}

}  // namespace conversational_onboarding_answers_test
