#include "domain/user/korvella_user.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/assistant/cubit/assistant_state.h"
#include "features/assistant/model/answer_value.h"
#include "features/assistant/model/onboarding_information.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

#include <gtest/gtest.h>

namespace assistant_state_test {

using namespace korvella;

// ---- states -------------------------------------------------------------------

TEST(AssistantState, CopyOfAnInactiveStateIsTheBaseKindAndNotEqual) {
    const AssistantState inactive = AssistantState::inactiveState();
    const AssistantState copy = inactive.copyWith({});
    EXPECT_EQ(copy.kind, AssistantStateKind::base);
    EXPECT_EQ(copy.status, AssistantStatus::inactive);
    EXPECT_EQ(copy.assistantCharacterSize, 70);
    EXPECT_EQ(copy.bottomMargin, 20);
    EXPECT_FALSE(copy == inactive);
    EXPECT_TRUE(copy == copy.copyWith({}));
}

TEST(AssistantState, CopyOfTheActiveStateStaysActiveWhateverItIsGiven) {
    const AssistantState active = AssistantState::activeState(AssistantMode::chat);
    const AssistantState copy = active.copyWith(
        {.status = AssistantStatus::inactive, .assistantCharacterSize = 50.0, .bottomMargin = 25.0, .floatRight = true});
    EXPECT_TRUE(copy.isActive());
    EXPECT_EQ(copy.status, AssistantStatus::active);
    EXPECT_EQ(copy.assistantCharacterSize, 80);
    EXPECT_FALSE(copy.floatRight);
    EXPECT_TRUE(copy == active);
    // Other fields still change.
    EXPECT_TRUE(active.copyWith({.isWorking = true}).isWorking);
}

struct NamedCase {
    const char *name;
    AssistantState state;
    AssistantStatus status;
    double size, margin;
    bool floatRight, working;
};
void PrintTo(const NamedCase &c, std::ostream *os) { *os << c.name; }
const NamedCase kNamed[] = {
    {"Inactive", AssistantState::inactiveState(), AssistantStatus::inactive, 70, 20, false, false},
    {"Hidden", AssistantState::hiddenState(), AssistantStatus::inactive, 70, 20, false, false},
    {"FloatRight", AssistantState::floatRightState(), AssistantStatus::inactive, 50, 25, true, false},
    {"LandedVisible", AssistantState::landedVisible(), AssistantStatus::landed, 85, 35, false, false},
    {"LandedHidden", AssistantState::landedHidden(), AssistantStatus::landed, 0, 35, false, false},
    {"Loading", AssistantState::loadingState(), AssistantStatus::loading, 85, 35, false, true},
    {"Active", AssistantState::activeState(AssistantMode::chat), AssistantStatus::active, 80, 40, false, false},
};
class NamedStates : public ::testing::TestWithParam<NamedCase> {};
TEST_P(NamedStates, HoldTheirValues) {
    const NamedCase &c = GetParam();
    EXPECT_EQ(c.state.status, c.status);
    EXPECT_EQ(c.state.assistantCharacterSize, c.size);
    EXPECT_EQ(c.state.bottomMargin, c.margin);
    EXPECT_EQ(c.state.floatRight, c.floatRight);
    EXPECT_EQ(c.state.isWorking, c.working);
    EXPECT_EQ(AssistantState::animationDuration.count(), 400);
}
INSTANTIATE_TEST_SUITE_P(Table, NamedStates, ::testing::ValuesIn(kNamed),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AssistantState, HiddenIsAnInactiveStateButNotEqualToIt) {
    EXPECT_TRUE(AssistantState::hiddenState().isInactive());
    EXPECT_FALSE(AssistantState::hiddenState() == AssistantState::inactiveState());
}

TEST(AssistantState, FeedItemsCompareByIdentityAndTheMapByEntries) {
    auto item = std::make_shared<AssistantStreamTextAnswer>(QStringLiteral("Hi"));
    auto twin = std::make_shared<AssistantStreamTextAnswer>(QStringLiteral("Hi"));
    const AssistantState a = AssistantState::activeState(AssistantMode::chat).copyWith({.answerStream = {{item}}});
    EXPECT_TRUE(a == a.copyWith({.answerStream = {{item}}}));
    EXPECT_FALSE(a == a.copyWith({.answerStream = {{twin}}}));

    auto one = std::make_shared<SupplementaryData>(SupplementaryData{{QStringLiteral("isAudio"), true}});
    auto same = std::make_shared<SupplementaryData>(SupplementaryData{{QStringLiteral("isAudio"), true}});
    auto other = std::make_shared<SupplementaryData>(SupplementaryData{{QStringLiteral("isAudio"), false}});
    EXPECT_TRUE(a.copyWith({.supplementaryData = one}) == a.copyWith({.supplementaryData = same}));
    EXPECT_FALSE(a.copyWith({.supplementaryData = one}) == a.copyWith({.supplementaryData = other}));
    // An absent argument keeps the value: nothing goes back to none.
    EXPECT_EQ(a.copyWith({.supplementaryData = one}).copyWith({.supplementaryData = nullptr}).supplementaryData, one);
}

TEST(AssistantState, AnOpeningValueOfTheWrongKindCountsAsAbsent) {
    auto data = std::make_shared<SupplementaryData>(
        SupplementaryData{{QStringLiteral("targetMeal"), QStringLiteral("lunch")}, {QStringLiteral("workout"), true}});
    EXPECT_EQ(supplementaryValue<std::shared_ptr<MealLogItem>>(data, QStringLiteral("targetMeal")), nullptr);
    EXPECT_EQ(supplementaryValue<std::shared_ptr<Workout>>(data, QStringLiteral("workout")), nullptr);
    EXPECT_NE(supplementaryValue<QString>(data, QStringLiteral("targetMeal")), nullptr);
}

// ---- list operations ----------------------------------------------------------

std::shared_ptr<AssistantStreamAnswer> text(const char *t) {
    return std::make_shared<AssistantStreamTextAnswer>(QString::fromUtf8(t));
}

TEST(AssistantStreamLists, AddNumbersAndLeavesTheReceiver) {
    std::vector<AssistantStreamAnswerPtr> empty;
    const auto one = addToStream(empty, text("a"));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->index, 0);
    EXPECT_TRUE(one[0]->isLastIndex);
    EXPECT_TRUE(empty.empty());

    const auto two = addToStream(one, text("b"));
    const auto three = addToStream(two, text("c"));
    EXPECT_EQ(two.size(), 2u);
    EXPECT_FALSE(three[1]->isLastIndex);
    EXPECT_EQ(three[2]->index, 2);
    EXPECT_TRUE(three[2]->isLastIndex);
}

TEST(AssistantStreamLists, ReplaceAllKeepsOnlyTheNewItems) {
    std::vector<AssistantStreamAnswerPtr> five;
    for (const char *t : {"1", "2", "3", "4", "5"}) five = addToStream(five, text(t));
    auto x = text("x");
    x->index = 7;
    const auto replaced = replaceAllInStream<AssistantStreamAnswer>({x});
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0], x);
    EXPECT_EQ(x->index, 0);
    EXPECT_TRUE(x->isLastIndex);
}

TEST(AssistantStreamItems, EachHasItsOwnIdAndKey) {
    auto a = text("a");
    auto b = text("b");
    EXPECT_NE(a->id, b->id);
    EXPECT_NE(a->key, b->key);
}

TEST(AssistantStreamItems, FoodScanFlags) {
    AssistantStreamNutritionAnswer plain({}, nullptr, std::nullopt, nullptr);
    plain.inputImageURL = QString();
    EXPECT_FALSE(plain.isFoodScanResult());
    plain.inputImageURL = QStringLiteral("https://x/p.jpg");
    EXPECT_TRUE(plain.isFoodScanResult());
    AssistantStreamNutritionAnswer photo({}, nullptr, std::nullopt, nullptr);
    photo.inputImage = QStringLiteral("/tmp/p.jpg");
    EXPECT_TRUE(photo.isFoodScanResult());

    AssistantStreamTextAnswer scan(QStringLiteral("no food"));
    EXPECT_FALSE(scan.isFailedFoodScan());
    scan.toolName = QStringLiteral("scan_food");
    EXPECT_TRUE(scan.isFailedFoodScan());
}

// ---- the answers record --------------------------------------------------------

class BuiltInProfiles : public UserEquipmentProfileServiceProtocol {
public:
    void reset() override {}
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &) override { return nullptr; }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile>) override {}
    std::shared_ptr<UserEquipmentProfile> defaultEquipmentProfileObject() const override {
        ++made;
        return std::make_shared<UserEquipmentProfile>(users, Json(), QStringLiteral("all_equipment"));
    }
    mutable test::FakeUserService users;
    mutable int made = 0;
};

TEST(OnboardingInformation, FromUserCopiesTheUserDeeplyAndNoNameIsEmpty) {
    BuiltInProfiles profiles;
    auto user = KorvellaUser::create(Json(), QStringLiteral("u1"));
    user->bodyMetrics->goal = GoalType::strength;
    user->bodyMetrics->experienceLevel = ExperienceLevel::advanced;
    user->bodyMetrics->activityLevel = ActivityLevel::veryActive;
    user->bodyMetrics->weight = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
    const auto info = OnboardingInformation::fromUser(*user, &profiles);
    EXPECT_EQ(info->firstName, QString());
    EXPECT_EQ(info->goal, GoalType::strength);
    EXPECT_EQ(info->experienceLevel, ExperienceLevel::advanced);
    EXPECT_EQ(info->activityLevel, ActivityLevel::veryActive);
    EXPECT_EQ(info->appIntention, AppIntention::fullService);
    EXPECT_EQ(info->workoutPlanType, WorkoutPlanType::dynamic);
    EXPECT_FALSE(info->nutritionGoal.has_value());
    ASSERT_TRUE(info->equipmentProfile);
    EXPECT_EQ(info->equipmentProfile->id, QStringLiteral("all_equipment"));
    EXPECT_EQ(profiles.made, 1);

    ASSERT_NE(info->bodyMetrics, user->bodyMetrics);
    info->bodyMetrics->goal = GoalType::weight_loss;
    info->bodyMetrics->weight = TrackedValue::fromValueAndUnit(60, UnitKilograms::instance());
    EXPECT_EQ(user->bodyMetrics->goal, GoalType::strength);
    EXPECT_EQ(user->bodyMetrics->weight->returnValue(UnitSystem::metric), 80.0);

    user->accountDetails->firstName = QStringLiteral("Mia");
    EXPECT_EQ(OnboardingInformation::fromUser(*user, &profiles)->firstName, QStringLiteral("Mia"));
}

TEST(OnboardingInformation, EveryRecordHasItsOwnDays) {
    OnboardingInformation a(nullptr), b(nullptr);
    ASSERT_EQ(a.workoutDays.size(), 7u);
    EXPECT_EQ(a.workoutDays.front(), WeekDay::sunday);
    a.workoutDays.pop_back();
    EXPECT_EQ(b.workoutDays.size(), 7u);
    EXPECT_EQ(a.workoutDuration, 45);
}

struct GoalCase {
    const char *name;
    std::vector<NutritionGoalType> goals;
    double deficit;
};
void PrintTo(const GoalCase &c, std::ostream *os) { *os << c.name; }
const GoalCase kGoals[] = {
    {"Lose", {NutritionGoalType::lose_weight}, 500},
    {"Maintain", {NutritionGoalType::maintain_weight}, 0},
    {"Gain", {NutritionGoalType::gain_weight}, -500},
    {"GainThenMaintain", {NutritionGoalType::gain_weight, NutritionGoalType::maintain_weight}, 0},
};
class NutritionGoalDeficit : public ::testing::TestWithParam<GoalCase> {};
TEST_P(NutritionGoalDeficit, FollowsTheLastGoal) {
    OnboardingInformation info(nullptr);
    info.calorieDeficit = 123;
    for (const auto g : GetParam().goals) info.setNutritionGoal(g);
    EXPECT_EQ(info.calorieDeficit, GetParam().deficit);
    EXPECT_EQ(info.nutritionGoal, GetParam().goals.back());
}
INSTANTIATE_TEST_SUITE_P(Table, NutritionGoalDeficit, ::testing::ValuesIn(kGoals),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- typed answers ----------------------------------------------------------------

TEST(AnswerValue, ReadsOnlyAsItsKind) {
    const AnswerValue t = AnswerValue::text(QStringLiteral("x"));
    EXPECT_EQ(t.asText(), QStringLiteral("x"));
    EXPECT_THROW(t.asFlag(), WrongAnswerKind);
    EXPECT_EQ(AnswerValue::integer(3).asReal(), 3.0);
    EXPECT_THROW(AnswerValue::real(2.5).asInteger(), WrongAnswerKind);
    EXPECT_THROW(AnswerValue::real(std::nan("")), WrongAnswerKind);
    const AnswerValue meal = AnswerValue::of(MealType::lunch, QStringLiteral("MealType"));
    EXPECT_EQ(meal.asEnum<MealType>(QStringLiteral("MealType")), MealType::lunch);
    EXPECT_THROW(meal.asEnum<WeekDay>(QStringLiteral("WeekDay")), WrongAnswerKind);
    EXPECT_THROW(AnswerValue::enumeration(QStringLiteral("MealType"), QStringLiteral("brunch"))
                     .asEnum<MealType>(QStringLiteral("MealType")),
                 WrongAnswerKind);
    const AnswerValue m = AnswerValue::map({{QStringLiteral("a"), AnswerValue::flag(true)}});
    ASSERT_NE(m.entry(QStringLiteral("a")), nullptr);
    EXPECT_EQ(m.entry(QStringLiteral("b")), nullptr);
}

TEST(AnswerShape, AcceptsItsKindOnly) {
    const AnswerShape days{.kind = AnswerValue::Kind::list, .enumType = QStringLiteral("WeekDay"),
                           .element = AnswerValue::Kind::enumeration};
    EXPECT_TRUE(days.accepts(AnswerValue::list({AnswerValue::of(WeekDay::monday, QStringLiteral("WeekDay"))})));
    EXPECT_FALSE(days.accepts(AnswerValue::list({AnswerValue::of(MealType::lunch, QStringLiteral("MealType"))})));
    EXPECT_FALSE(days.accepts(AnswerValue::list({AnswerValue::text(QStringLiteral("monday"))})));
    EXPECT_FALSE(days.accepts(AnswerValue::text(QStringLiteral("monday"))));
    const AnswerShape real{.kind = AnswerValue::Kind::real};
    EXPECT_TRUE(real.accepts(AnswerValue::integer(70)));
    EXPECT_FALSE(real.accepts(AnswerValue::flag(true)));
}

}  // namespace assistant_state_test
