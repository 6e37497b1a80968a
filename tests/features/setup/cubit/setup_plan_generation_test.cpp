// The calculating step's generation over fakes: the profile copy, the
// inferred days, activity and deficit, the plan's name and equipment, the
// nutrition plan's inputs, and the debug log of the inputs.

#include "features/setup/cubit/setup_plan_generation.h"
#include "features/setup/support/setup_fakes.h"

#include "core/korvella_logger.h"
#include "domain/enums.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/workout_plan/onboarding_equipment_profile.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "support/empty_nutrition_service.h"
#include "support/event_loop.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace korvella::test {
namespace {

using E = OnboardingEquipment;

class RecordingGeneration : public RecordingPlanSave {
public:
    QCoro::Task<void> generateWorkoutPlan(ProfilePtr profile, ExperienceLevel experience, GoalType goal,
                                          WorkoutPlanType type, std::vector<WeekDay> days, double minutes,
                                          std::optional<std::vector<SplitCategory>> injuries,
                                          std::optional<QString> name) override {
        ++generations;
        lastProfile = profile;
        lastDays = days;
        lastName = name;
        lastMinutes = minutes;
        lastType = type;
        (void)experience, (void)goal, (void)injuries;
        if (fail) throw std::runtime_error("no exercises");
        co_return;
    }
    int generations = 0;
    bool fail = false;
    ProfilePtr lastProfile;
    std::vector<WeekDay> lastDays;
    std::optional<QString> lastName;
    double lastMinutes = 0;
    WorkoutPlanType lastType = WorkoutPlanType::fixed;
};

class RecordingNutrition : public EmptyNutritionService {
public:
    QCoro::Task<void> generateNutritionPlan(ActivityLevel activity, NutritionGoalType goal, NutritionNutrientRatio ratio,
                                            std::shared_ptr<KorvellaUser>, double deficit) override {
        ++calls;
        lastActivity = activity;
        lastGoal = goal;
        lastRatio = ratio;
        lastDeficit = deficit;
        co_return;
    }
    int calls = 0;
    ActivityLevel lastActivity = ActivityLevel::superActive;
    NutritionGoalType lastGoal = NutritionGoalType::maintain_weight;
    NutritionNutrientRatio lastRatio = NutritionNutrientRatio::keto;
    double lastDeficit = 12345;
};

// Built-in profiles over a small all-equipment list; saved ones recorded.
class Profiles : public UserEquipmentProfileServiceProtocol {
public:
    void reset() override {}
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &) override { return nullptr; }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile> p) override { saved.push_back(p); }
    std::shared_ptr<UserEquipmentProfile> defaultEquipmentProfileObject() const override {
        return make({"barbell", "dumbbell", "bench", "kettlebell", "treadmill", "resistance_band"},
                    QStringLiteral("all_equipment"));
    }
    std::shared_ptr<UserEquipmentProfile> defaultBodyweightEquipmentProfileObject() const override {
        return make({}, QStringLiteral("no_equipment"));
    }
private:
    mutable FakeUserService users_;  // outlives the profiles made with it

public:
    std::vector<std::shared_ptr<UserEquipmentProfile>> saved;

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
};

QStringList idsOf(const UserEquipmentProfile &p) {
    QStringList out;
    for (const auto &piece : *p.availableEquipment) out << piece->equipmentId.value_or(QString());
    return out;
}

class SetupGenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        cubit = std::make_unique<SetupCubit>(flow(), SetupCubit::Services{});
        answers = cubit->state().answers;
    }
    static SetupFlowPtr flow() {
        return std::make_shared<const SetupFlow>(std::vector<SetupStepPtr>{
            std::make_shared<CalculatingStep>(QStringLiteral("calculating")),
            std::make_shared<AnalysisCompleteStep>(QStringLiteral("analysisComplete"))});
    }
    // Everything both plans need.
    void answerAll() {
        answers->firstName = QStringLiteral("Ana");
        answers->goal = GoalType::weight_loss;
        answers->experience = ExperienceLevel::intermediate;
        answers->gender = UserGender::female;
        answers->birthDate = QDateTime(QDate(1990, 5, 1), QTime(0, 0));
        answers->height = TrackedValue::fromValueAndUnit(170, UnitCentimeters::instance());
        answers->weight = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
        answers->targetWeight = TrackedValue::fromValueAndUnit(70, UnitKilograms::instance());
        answers->unitSystem = UnitSystem::metric;
    }
    void generate() {
        bool done = false;
        runDetached([this, &done]() -> QCoro::Task<void> {
            co_await generateSetupPlans(cubit.get(), {&users, &plans, &nutrition, &profiles, &ids});
            done = true;
        });
        drainEventLoop();
        ASSERT_TRUE(done);
    }

    // The profiles outlive what holds the ones they made.
    Profiles profiles;
    RecordingSetupUser users;
    RecordingGeneration plans;
    RecordingNutrition nutrition;
    SequentialIds ids{QStringLiteral("profile-")};
    std::unique_ptr<SetupCubit> cubit;
    SetupAnswersPtr answers;
};

TEST_F(SetupGenerationTest, InferredDaysByGoalAndExperience) {
    using W = WeekDay;
    const struct {
        std::optional<GoalType> goal;
        std::optional<ExperienceLevel> experience;
        std::vector<WeekDay> days;
    } rows[] = {
        {GoalType::weight_loss, ExperienceLevel::advanced, {W::monday, W::tuesday, W::thursday, W::friday, W::sunday}},
        {GoalType::weight_loss, std::nullopt, {W::monday, W::tuesday, W::thursday, W::saturday}},
        {GoalType::bodybuilding, ExperienceLevel::advanced, {W::monday, W::tuesday, W::wednesday, W::friday, W::saturday}},
        {GoalType::bodybuilding, ExperienceLevel::intermediate, {W::monday, W::wednesday, W::friday, W::saturday}},
        {GoalType::strength, ExperienceLevel::advanced, {W::monday, W::wednesday, W::friday}},
        {GoalType::general_fitness, ExperienceLevel::beginner, {W::monday, W::wednesday, W::saturday}},
        {std::nullopt, std::nullopt, {W::monday, W::wednesday, W::saturday}},
    };
    for (const auto &r : rows) EXPECT_EQ(inferSetupWorkoutDays(r.goal, r.experience), r.days);
}

TEST_F(SetupGenerationTest, ActivityDeficitAndOwnerNameDefaults) {
    SetupAnswers a;
    for (const auto &[n, level] : std::vector<std::pair<int, ActivityLevel>>{{0, ActivityLevel::sedentary},
                                                                             {1, ActivityLevel::sedentary},
                                                                             {3, ActivityLevel::lightlyActive},
                                                                             {4, ActivityLevel::moderatelyActive},
                                                                             {6, ActivityLevel::veryActive}}) {
        a.workoutDays.assign(std::size_t(n), WeekDay::monday);
        EXPECT_EQ(setupActivityLevel(a), level) << n;
    }
    a.activityLevel = ActivityLevel::superActive;
    EXPECT_EQ(setupActivityLevel(a), ActivityLevel::superActive);

    SetupAnswers k;
    EXPECT_EQ(setupEffectiveDeficit(k), 0);
    k.goal = GoalType::weight_loss;
    EXPECT_EQ(setupEffectiveDeficit(k), 400);
    k.goal = GoalType::bodybuilding;
    EXPECT_EQ(setupEffectiveDeficit(k), -250);
    k.nutritionGoal = NutritionGoalType::lose_weight;
    EXPECT_EQ(setupEffectiveDeficit(k), 400) << "the nutrition goal first";
    k.calorieDeficit = 750;
    EXPECT_EQ(setupEffectiveDeficit(k), 750);

    SetupAnswers n;
    n.firstName = QStringLiteral("   ");
    EXPECT_EQ(setupPlanOwnerName(n), QStringLiteral("Your"));
    n.firstName = QStringLiteral(" Ana ");
    EXPECT_EQ(setupPlanOwnerName(n), QStringLiteral("Ana"));
}

TEST_F(SetupGenerationTest, CompleteAnswersGenerateBothPlans) {
    answerAll();
    answers->activityLevel = ActivityLevel::lightlyActive;
    generate();
    EXPECT_EQ(users.calls, (QStringList{"setUnitSystem metric", "setUserGender female", "setUserBirthday",
                                        "setUserHeight 170", "setUserWeight 80", "setUserTargetWeight 70",
                                        "setUserActivityLevel lightlyActive", "setUserGoal weight_loss"}));
    EXPECT_EQ(plans.generations, 1);
    EXPECT_EQ(plans.lastType, WorkoutPlanType::periodized);
    EXPECT_EQ(plans.lastMinutes, 45);
    EXPECT_EQ(plans.lastName, QStringLiteral("Ana Custom Plan"));
    EXPECT_EQ(plans.lastDays, inferSetupWorkoutDays(GoalType::weight_loss, ExperienceLevel::intermediate));
    EXPECT_EQ(answers->workoutDays, plans.lastDays) << "the inferred days are stored";
    EXPECT_FALSE(plans.lastProfile) << "no equipment answer: no profile";
    EXPECT_EQ(nutrition.calls, 1);
    EXPECT_EQ(nutrition.lastGoal, NutritionGoalType::lose_weight) << "inferred first";
    EXPECT_EQ(nutrition.lastRatio, NutritionNutrientRatio::standard);
    EXPECT_EQ(nutrition.lastActivity, ActivityLevel::lightlyActive);
    EXPECT_EQ(nutrition.lastDeficit, 400);
}

TEST_F(SetupGenerationTest, StrengthWithoutDaysOrActivityAndABlankName) {
    answerAll();
    answers->firstName = QStringLiteral("  ");
    answers->goal = GoalType::strength;
    generate();
    using W = WeekDay;
    EXPECT_EQ(plans.lastDays, (std::vector{W::monday, W::wednesday, W::friday}));
    EXPECT_EQ(plans.lastName, QStringLiteral("Your Custom Plan"));
    EXPECT_EQ(nutrition.lastGoal, NutritionGoalType::maintain_weight);
    EXPECT_EQ(nutrition.lastDeficit, 0) << "the projected step was hidden";
    EXPECT_EQ(nutrition.lastActivity, ActivityLevel::lightlyActive) << "three days";
}

TEST_F(SetupGenerationTest, FourDaysWithoutActivityAreModeratelyActive) {
    answerAll();
    answers->workoutDays = {WeekDay::monday, WeekDay::tuesday, WeekDay::thursday, WeekDay::saturday};
    generate();
    EXPECT_EQ(nutrition.lastActivity, ActivityLevel::moderatelyActive);
}

TEST_F(SetupGenerationTest, IncompleteInputsGenerateNothingAndFailuresAreSwallowed) {
    answers->goal = GoalType::bodybuilding;
    generate();
    EXPECT_EQ(plans.generations, 0);
    EXPECT_EQ(nutrition.calls, 0);
    EXPECT_EQ(answers->nutritionGoal, NutritionGoalType::gain_weight);

    answerAll();
    plans.fail = true;
    generate();  // the generator's error ends the generation silently
    EXPECT_EQ(plans.generations, 1);
    EXPECT_EQ(nutrition.calls, 0);
    EXPECT_FALSE(answers->workoutPlan);
}

struct EquipmentCase {
    const char *name;
    std::vector<E> choices;
    const char *id;  // nullptr: a new id
    QStringList kept;
    bool saved;
};
void PrintTo(const EquipmentCase &c, std::ostream *os) { *os << c.name; }
const EquipmentCase kEquipment[] = {
    {"BodyweightOnly", {E::bodyweight_only}, "no_equipment", {}, false},
    {"EveryKind", {E::barbells, E::dumbbells, E::kettlebells, E::gym_machines, E::resistance_bands}, "all_equipment",
     {"barbell", "dumbbell", "bench", "kettlebell", "treadmill", "resistance_band"}, false},
    {"DumbbellsAlone", {E::dumbbells}, nullptr, {"dumbbell", "bench"}, true},
    {"BodyweightAndBands", {E::bodyweight_only, E::resistance_bands}, nullptr, {"resistance_band"}, true},
};
class EquipmentReachesThePlan : public SetupGenerationTest, public ::testing::WithParamInterface<EquipmentCase> {};
TEST_P(EquipmentReachesThePlan, ThroughTheSharedMapping) {
    const EquipmentCase &c = GetParam();
    answerAll();
    answers->equipment = c.choices;
    generate();
    ASSERT_TRUE(plans.lastProfile);
    if (c.id) {
        EXPECT_EQ(plans.lastProfile->id, QString::fromLatin1(c.id));
    } else {
        EXPECT_EQ(plans.lastProfile->id, QStringLiteral("profile-1"));
        QStringList labels;
        for (E e : c.choices) labels << OnboardingEquipmentExtension::translatedString(e);
        EXPECT_EQ(plans.lastProfile->name, labels.join(QStringLiteral(", ")));
    }
    EXPECT_EQ(idsOf(*plans.lastProfile), c.kept);
    EXPECT_EQ(profiles.saved.size(), c.saved ? 1u : 0u);
    if (c.saved) {
        EXPECT_EQ(profiles.saved.front(), plans.lastProfile);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, EquipmentReachesThePlan, ::testing::ValuesIn(kEquipment),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(SetupGenerationTest, TheInputsGoToTheDebugLogOnly) {
    answerAll();
    answers->calorieDeficit = 750;
    std::vector<LogEntry> entries;
    KorvellaLogger::setSink([&](const LogEntry &e) { entries.push_back(e); });
    generate();
    KorvellaLogger::setSink(nullptr);
    const auto it = std::find_if(entries.begin(), entries.end(), [](const LogEntry &e) {
        return e.message.startsWith(QStringLiteral("===== Onboarding.GenerationInputs ====="));
    });
    ASSERT_NE(it, entries.end());
    EXPECT_EQ(it->category, QStringLiteral("korvella.setup.trace"));
    EXPECT_EQ(it->level, EKorvellaLoggerLevels::verbose);
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const LogEntry &e) {
                  return e.message.contains(QStringLiteral("Ana")) && e.category != QLatin1String("korvella.setup.trace");
              }),
              0)
        << "the name reaches no other line";

    const QString text = setupGenerationInputsLog(*answers);
    const QStringList lines = text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.first(), QStringLiteral("===== Onboarding.GenerationInputs ====="));
    EXPECT_EQ(lines.last(), QStringLiteral("===== End GenerationInputs ====="));
    EXPECT_EQ(lines[2], QStringLiteral("  \"firstName\": \"Ana\","));
    QStringList keys;
    for (const QString &l : lines)
        if (l.startsWith(QStringLiteral("  \""))) keys << l.mid(3, l.indexOf(QLatin1Char('"'), 3) - 3);
    EXPECT_EQ(keys, (QStringList{"firstName", "goal", "experience", "workoutDays", "workoutLengthMinutes", "gender",
                                 "birthDate", "unitSystem", "heightCm", "weightKg", "targetWeightKg", "nutritionGoal",
                                 "projectedDeficit", "effectiveDeficitUsed", "activityLevelInAnswers",
                                 "computedActivityLevel", "canGenerateWorkout", "canGenerateNutrition"}));
    EXPECT_TRUE(text.contains(QStringLiteral("\"activityLevelInAnswers\": null")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"effectiveDeficitUsed\": 750.0")));
}

}  // namespace
}  // namespace korvella::test
