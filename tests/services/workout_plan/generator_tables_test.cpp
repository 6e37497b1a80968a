// The generator's tables, names and record stamps, and its lifecycle.

#include "domain/enums.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "domain/workout_plan/workout_super_set.h"
#include "support/locale_scopes.h"
#include "services/workout_plan/generator_fixture.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace korvella::test::generator_tables_test {
namespace {

using S = SplitCategory;
using L = ExperienceLevel;

// "push | core+cardio | pull": the days in order, each day's one workout as
// its categories joined by "+".
std::string splitText(const WorkoutPlanGeneratorService::TrainingSplit &split) {
    QStringList days;
    for (const auto &day : split) {
        EXPECT_EQ(day.size(), 1u) << "every day holds exactly one workout";
        for (const auto &workout : day) {
            QStringList categories;
            for (SplitCategory c : workout) categories << storedName(c);
            days << categories.join(QLatin1Char('+'));
        }
    }
    return days.join(QStringLiteral(" | ")).toStdString();
}

std::vector<WeekDay> firstDays(int count) {
    std::vector<WeekDay> days;
    for (int i = 0; i < count; ++i) days.push_back(EnumTraits<WeekDay>::values[std::size_t(i % 7)]);
    return days;
}

struct SplitCase {
    const char *name;
    int days;
    ExperienceLevel level;
    const char *split;
};
void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }

constexpr const char *kFiveDays = "push | core+cardio | pull | core+cardio | legs";
constexpr const char *kSixBeginner = "push | core+cardio | pull | core+cardio | legs | core+cardio";
constexpr const char *kSixIntermediate = "push | pull | legs | push | pull | legs";
constexpr const char *kSixAdvanced = "chest | back | legs | shoulders | arms | core";
constexpr const char *kSevenBasic = "core+cardio | push | cardio | pull | core+cardio | legs | cardio";
constexpr const char *kSevenAdvanced = "cardio | chest | shoulders | legs | back | arms | abs";

const SplitCase kSplitCases[] = {
    {"NoDaysBeginner", 0, L::beginner, ""},
    {"NoDaysAdvanced", 0, L::advanced, ""},
    {"OneDay", 1, L::intermediate, "full_body"},
    {"OneDayAdvanced", 1, L::advanced, "full_body"},
    {"TwoDays", 2, L::beginner, "upper | lower"},
    {"TwoDaysAdvanced", 2, L::advanced, "upper | lower"},
    {"ThreeDays", 3, L::beginner, "push | pull | legs"},
    {"ThreeDaysAdvanced", 3, L::advanced, "push | pull | legs"},
    {"FourDays", 4, L::intermediate, "push | pull | legs | core"},
    {"FourDaysAdvanced", 4, L::advanced, "push | pull | legs | core"},
    {"FiveDaysBeginner", 5, L::beginner, kFiveDays},
    {"FiveDaysAdvanced", 5, L::advanced, kFiveDays},
    {"SixDaysBeginner", 6, L::beginner, kSixBeginner},
    {"SixDaysIntermediate", 6, L::intermediate, kSixIntermediate},
    {"SixDaysAdvanced", 6, L::advanced, kSixAdvanced},
    {"SevenDaysBeginner", 7, L::beginner, kSevenBasic},
    {"SevenDaysIntermediate", 7, L::intermediate, kSevenBasic},
    {"SevenDaysAdvanced", 7, L::advanced, kSevenAdvanced},
    {"EightDaysBeginner", 8, L::beginner, ""},
    {"EightDaysAdvanced", 8, L::advanced, ""},
};

class TrainingSplitTable : public GeneratorTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(TrainingSplitTable, GivesTheTemplateOfTheDayCount) {
    const auto &c = GetParam();
    const auto &split = generator->getTrainingSplit(c.level, firstDays(c.days));
    EXPECT_EQ(splitText(split), c.split);
    EXPECT_EQ(split.size(), std::size_t(c.days >= 1 && c.days <= 7 ? c.days : 0));
}
INSTANTIATE_TEST_SUITE_P(Table, TrainingSplitTable, ::testing::ValuesIn(kSplitCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct MuscleCase {
    const char *name;
    SplitCategory category;
    std::vector<SplitCategory> muscles;
};
void PrintTo(const MuscleCase &c, std::ostream *os) { *os << c.name; }

const MuscleCase kMuscleCases[] = {
    {"Push", S::push, {S::chest, S::triceps, S::shoulders}},
    {"Pull", S::pull, {S::abs, S::biceps, S::lats, S::middle_back, S::lower_back}},
    {"Legs", S::legs, {S::hamstrings, S::quadriceps, S::glutes}},
    {"Upper", S::upper, {S::upper, S::biceps, S::triceps, S::shoulders, S::chest, S::lats, S::middle_back}},
    {"UpperWithoutCore", S::upper_without_core, {S::upper}},
    {"Lower", S::lower, {S::lower, S::hamstrings, S::quadriceps, S::glutes, S::lower_back}},
    {"Core", S::core, {S::abs}},
    {"Cardio", S::cardio, {S::cardio}},
    {"Arms", S::arms, {S::biceps, S::triceps, S::shoulders}},
    {"Back", S::back, {S::lats, S::middle_back, S::lower_back}},
    {"ShouldersAlone", S::shoulders, {S::shoulders}},
    {"CustomAlone", S::custom, {S::custom}},
    {"AllAlone", S::all, {S::all}},
    {"AbsAlone", S::abs, {S::abs}},
    // The full-body list with its repeats.
    {"FullBody",
     S::full_body,
     {S::triceps, S::quadriceps, S::chest, S::glutes, S::shoulders, S::abs, S::biceps, S::lats, S::middle_back,
      S::hamstrings, S::abs, S::hamstrings, S::quadriceps, S::glutes}},
};

class MuscleSplitTable : public GeneratorTest, public ::testing::WithParamInterface<MuscleCase> {};

TEST_P(MuscleSplitTable, GivesTheCategorysMuscleGroups) {
    const auto &c = GetParam();
    EXPECT_EQ(generator->returnMuscleSplit(c.category), c.muscles);
}
INSTANTIATE_TEST_SUITE_P(Table, MuscleSplitTable, ::testing::ValuesIn(kMuscleCases),
                         [](const auto &info) { return std::string(info.param.name); });

using Values = WorkoutPlanGeneratorService::Values;

struct RangeCase {
    const char *name;
    GoalType goal;
    bool bodyweightOnly;
    Values reps, sets, rest;
};
void PrintTo(const RangeCase &c, std::ostream *os) { *os << c.name; }

const RangeCase kRangeCases[] = {
    {"Strength", GoalType::strength, false, {4, 5, 6, 8}, {3, 4, 5}, {120, 150, 190}},
    {"StrengthBodyweightOnly", GoalType::strength, true, {10, 20, 30}, {3, 5, 8}, {30, 45}},
    {"AbsAndStomach", GoalType::abs_and_stomach, false, {8, 10, 12}, {3, 4}, {45, 60}},
    {"Bodybuilding", GoalType::bodybuilding, false, {8, 10, 12}, {3, 4}, {60, 75, 90}},
    {"TotalBodybuilding", GoalType::total_bodybuilding, false, {8, 10, 12}, {3, 4}, {60, 75, 90}},
    {"StrengthBuilding", GoalType::strength_building, false, {4, 5, 6, 8}, {3, 4, 5}, {120, 150, 190}},
    {"WeightLoss", GoalType::weight_loss, false, {10, 12, 15}, {3, 4}, {30, 45, 60}},
    {"TotalBodyToning", GoalType::total_body_toning, false, {10, 12, 15}, {3, 4}, {30, 45, 60}},
    {"GeneralFitness", GoalType::general_fitness, false, {10, 12, 15}, {3, 4}, {45, 60}},
    {"SportsConditioning", GoalType::sports_conditioning, false, {10, 12, 15}, {3, 4}, {45, 60}},
    {"FitnessBoosting", GoalType::fitness_boosting, false, {10, 12, 15}, {3, 4}, {45, 60}},
    {"ChestAndArms", GoalType::chest_and_arms, false, {8, 10, 12}, {3, 4}, {60, 75, 90}},
    {"GlutesAndLegs", GoalType::glutes_and_legs, false, {8, 10, 12}, {3, 4}, {60, 75, 90}},
    {"WeightLossBodyweightOnly", GoalType::weight_loss, true, {10, 20, 30}, {3, 5, 8}, {30, 45}},
};

class RangesTable : public GeneratorTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangesTable, GivesTheGoalsLists) {
    const auto &c = GetParam();
    const auto &ranges = generator->getRepsSetsRestRanges(c.goal, c.bodyweightOnly);
    EXPECT_EQ(ranges.reps, c.reps);
    EXPECT_EQ(ranges.sets, c.sets);
    EXPECT_EQ(ranges.rest, c.rest);
}
INSTANTIATE_TEST_SUITE_P(Table, RangesTable, ::testing::ValuesIn(kRangeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeneratorTest, TimeListsAndRatioPairs) {
    EXPECT_EQ(generator->cardioDurations(), (Values{300, 600, 900, 1200, 1800}));
    EXPECT_EQ(generator->timedSetDurations(), (Values{20, 30, 45, 60}));
    using Pair = WorkoutPlanGeneratorService::RatioPair;
    EXPECT_EQ(generator->compoundToIsolationRatio(L::beginner), (Pair{3, 1}));
    EXPECT_EQ(generator->compoundToIsolationRatio(L::intermediate), (Pair{2, 1}));
    EXPECT_EQ(generator->compoundToIsolationRatio(L::advanced), (Pair{1, 1}));
    for (GoalType goal : EnumTraits<GoalType>::values) {
        const bool equal =
            goal == GoalType::weight_loss || goal == GoalType::general_fitness || goal == GoalType::fitness_boosting;
        EXPECT_EQ(generator->cardioToWeightTrainingRatio(goal), equal ? (Pair{1, 1}) : (Pair{1, 3}))
            << toString(goal);
    }
}

// Many seeded picks through every table that is picked from: each pick is a
// member of its row, every member turns up, and the rows keep their order.
TEST_F(GeneratorTest, TablesStayInOrderAfterManyPicks) {
    SeededRandom seeded(20260302);
    makeGenerator(&seeded);
    useUnitSystem(UnitSystem::metric);
    const auto pickedRows = [&] {
        std::vector<Values> rows;
        for (Equipment e : {Equipment::dumbbell, Equipment::barbell, Equipment::kettlebell, Equipment::bench}) {
            for (UnitSystem u : {UnitSystem::metric, UnitSystem::imperial}) {
                rows.push_back(generator->beginningWeights(e, u));
            }
        }
        rows.push_back(generator->startDistances(UnitSystem::metric));
        rows.push_back(generator->startDistances(UnitSystem::imperial));
        return rows;
    };
    const auto before = pickedRows();

    std::map<double, int> barbellMetric;
    for (int i = 0; i < 300; ++i) {
        ++barbellMetric[generator->getBeginningWeight(Equipment::barbell, UnitSystem::metric)];
    }
    EXPECT_EQ(barbellMetric.size(), 3u);
    EXPECT_GT(barbellMetric[10], 0);
    EXPECT_GT(barbellMetric[20], 0);
    EXPECT_GT(barbellMetric[30], 0);

    const ExerciseItem run = catalogueEntry("Run", "treadmill", ExerciseCounterType::time_and_distance);
    std::map<double, int> distances;
    for (int i = 0; i < 200; ++i) {
        for (const auto &set :
             generator->generateExerciseEstimates(run, std::nullopt, UnitKilometers::instance(), 600, 0, 0, 1)) {
            ++distances[set->trackedValue->measurement->value];
        }
    }
    EXPECT_EQ(distances.size(), 2u);
    EXPECT_GT(distances[2.5], 0);
    EXPECT_GT(distances[5], 0);

    const auto after = pickedRows();
    EXPECT_EQ(after, before);
    for (const Values &row : after) EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
    EXPECT_EQ(generator->getRepsSetsRestRanges(GoalType::strength).reps, (Values{4, 5, 6, 8}));
}

// --- Names ---

struct NameCase {
    const char *name;
    std::vector<SplitCategory> categories;
    const char *expected;
};
void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }

const NameCase kNameCases[] = {
    {"One", {S::push}, "Push"},
    {"Two", {S::chest, S::shoulders}, "Chest & Shoulders"},
    {"Three", {S::chest, S::shoulders, S::legs}, "Chest, Shoulders & Legs"},
    {"Four", {S::abs, S::arms, S::shoulders, S::legs}, "Abs, Arms, Shoulders & Legs"},
    // The catalogue's label of the category.
    {"UpperWithoutCore", {S::upper_without_core}, "Upper Body (No Core)"},
    {"None", {}, ""},
};

class WorkoutNameTable : public ::testing::TestWithParam<NameCase> {};

TEST_P(WorkoutNameTable, JoinsTheLabels) {
    const auto &c = GetParam();
    EXPECT_EQ(WorkoutPlanGeneratorService::getWorkoutNameString(c.categories).toStdString(), c.expected);
}
INSTANTIATE_TEST_SUITE_P(English, WorkoutNameTable, ::testing::ValuesIn(kNameCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct SeparatorCase {
    const char *locale;
    const char *separator;
};
void PrintTo(const SeparatorCase &c, std::ostream *os) { *os << c.locale; }

const SeparatorCase kSeparatorCases[] = {
    {"ar", "\u060C "},
    {"ar_SA", "\u060C "},
    {"ar_EG", ", "},
    {"de", ", "},
};

class WorkoutNameSeparator : public ::testing::TestWithParam<SeparatorCase> {};

// The labels come from the locale's catalogue; the separator after every
// label before the next-to-last is the Arabic comma only for ar and ar_SA.
TEST_P(WorkoutNameSeparator, FollowsTheAppLocale) {
    const auto &c = GetParam();
    AppLocaleScope scope(QString::fromLatin1(c.locale));
    auto label = [](SplitCategory category) {
        QString text = SplitCategoryExtension::translatedString(category);
        if (!text.isEmpty()) text[0] = text[0].toUpper();
        return text;
    };
    const QString separator = QString::fromUtf8(c.separator);
    EXPECT_EQ(WorkoutPlanGeneratorService::getWorkoutNameString({S::abs, S::arms, S::shoulders, S::legs}),
              label(S::abs) + separator + label(S::arms) + separator + label(S::shoulders) + QStringLiteral(" & ") +
                  label(S::legs));
    EXPECT_EQ(WorkoutPlanGeneratorService::getWorkoutNameString({S::chest, S::back}),
              label(S::chest) + QStringLiteral(" & ") + label(S::back));
}
INSTANTIATE_TEST_SUITE_P(Locales, WorkoutNameSeparator, ::testing::ValuesIn(kSeparatorCases),
                         [](const auto &info) { return std::string(info.param.locale); });

TEST(WorkoutPlanName, ComesFromTheCurrentCatalogue) {
    EXPECT_EQ(WorkoutPlanGeneratorService::createWorkoutPlanName(), QStringLiteral("My Workout Plan"));
    AppLocaleScope german(QStringLiteral("de"));
    EXPECT_EQ(WorkoutPlanGeneratorService::createWorkoutPlanName(), Translations().my_workout_plan());
}

// --- Record stamps ---

TEST_F(GeneratorTest, StampsWithoutACachedUserCarryNoOwner) {
    // The user service has a user, but has not announced it yet.
    users.user = KorvellaUser::create(Json{{"account_details", {{"first_name", "Ada"}}}}, QStringLiteral("u1"));
    auto exercise = WorkoutExercise::create(&catalogue);
    exercise->userID = QStringLiteral("someone-else");
    exercise->setPreviousUserFirstName(QStringLiteral("Bob"));
    time.setNow(QDateTime(QDate(2026, 3, 4), QTime(18, 5, 7), Qt::UTC));

    generator->setShareableItemVariables(*exercise);
    EXPECT_EQ(generator->cachedUser(), nullptr);
    EXPECT_EQ(exercise->userID, std::nullopt);
    EXPECT_EQ(exercise->previousUserID(), std::nullopt);
    EXPECT_EQ(exercise->previousUserFirstName(), std::nullopt);
    EXPECT_EQ(exercise->dateCreated.dateTime(), time.now());
    EXPECT_EQ(exercise->lastDateUpdated.dateTime(), time.now());
    EXPECT_EQ(exercise->createdByAppVersion, kTestAppVersion);
}

TEST_F(GeneratorTest, StampsByRecordKindWithACachedUser) {
    signIn("u1", "Ada");
    ASSERT_NE(generator->cachedUser(), nullptr);

    auto exercise = WorkoutExercise::create(&catalogue);
    auto superSet = WorkoutSuperSet::create(&catalogue);
    std::shared_ptr<WorkoutItem> superSetItem = WorkoutSuperSet::create(&catalogue);
    auto plan = WorkoutPlan::create(&catalogue, &users);
    WorkoutPlanWeek week(&catalogue, &users);

    generator->setShareableItemVariables(*exercise);
    generator->setShareableItemVariables(*superSet);
    generator->setShareableItemVariables(*superSetItem);
    generator->setShareableItemVariables(*plan);
    generator->setShareableItemVariables(week);

    for (const ShareableItem *owned : std::initializer_list<const ShareableItem *>{
             exercise.get(), superSet.get(), superSetItem.get(), &week}) {
        EXPECT_EQ(owned->userID, QStringLiteral("u1"));
        EXPECT_EQ(owned->previousUserID(), QStringLiteral("u1"));
        EXPECT_EQ(owned->previousUserFirstName(), QStringLiteral("Ada"));
        EXPECT_EQ(owned->dateCreated.dateTime(), time.now());
    }
    EXPECT_EQ(exercise->createdByAppVersion, kTestAppVersion);
    EXPECT_EQ(week.createdByAppVersion, kTestAppVersion);
    // Supersets get no app version, however they are handed in.
    EXPECT_EQ(superSet->createdByAppVersion, std::nullopt);
    EXPECT_EQ(superSetItem->createdByAppVersion, std::nullopt);
    // A plan gets dates and version, and no owner.
    EXPECT_EQ(plan->userID, std::nullopt);
    EXPECT_EQ(plan->previousUserFirstName(), std::nullopt);
    EXPECT_EQ(plan->dateCreated.dateTime(), time.now());
    EXPECT_EQ(plan->lastDateUpdated.dateTime(), time.now());
    EXPECT_EQ(plan->createdByAppVersion, kTestAppVersion);
}

TEST_F(GeneratorTest, FollowsTheUserServiceUntilDisposed) {
    const int listening = users.changeListeners();
    EXPECT_GT(listening, 0);
    int notifications = 0;
    generator->addListener([&](const std::optional<QString> &) { ++notifications; });

    signIn("u1", "Ada");
    EXPECT_EQ(generator->cachedUser(), users.user);
    // Any property counts.
    users.user = KorvellaUser::create(Json(), QStringLiteral("u2"));
    users.announce(QStringLiteral("userDataLoadedFromServer"));
    EXPECT_EQ(generator->cachedUser(), users.user);

    generator->dispose();
    EXPECT_EQ(users.changeListeners(), listening - 1);
    const auto kept = generator->cachedUser();
    signIn("u3", "Cy");
    EXPECT_EQ(generator->cachedUser(), kept);
    generator->dispose();  // a second call does nothing

    auto exercise = WorkoutExercise::create(&catalogue);
    generator->setShareableItemVariables(*exercise);
    EXPECT_EQ(exercise->userID, QStringLiteral("u2"));
    EXPECT_EQ(notifications, 0);
}

}  // namespace
}  // namespace korvella::test::generator_tables_test
