// Set details and the starting estimates of new exercises.

#include "domain/record_reading.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "services/workout_plan/generator_fixture.h"
#include "services/workout_plan/set_details.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace korvella::test::generator_estimates_test {
namespace {

using T = ExerciseCounterType;
using Sets = std::vector<ExerciseStandardSetPtr>;

// --- Reading set entries ---

struct ReadCase {
    const char *name;
    Json entry;
    bool fails;
    SetDetails expected;  // when it does not fail
};
void PrintTo(const ReadCase &c, std::ostream *os) { *os << c.name; }

SetDetails details(const char *type, std::initializer_list<std::pair<const char *, double>> numbers = {},
                   std::optional<QString> band = std::nullopt) {
    SetDetails d;
    d.setType = QString::fromLatin1(type);
    for (const auto &[key, value] : numbers) {
        const std::string k = key;
        if (k == "reps") d.reps = value;
        if (k == "weight") d.weight = value;
        if (k == "time") d.time = value;
        if (k == "distance") d.distance = value;
        if (k == "incline") d.incline = value;
        if (k == "floors") d.floors = value;
        if (k == "steps") d.steps = value;
        if (k == "laps") d.laps = value;
        if (k == "resistance") d.resistance = value;
        if (k == "rest_time") d.restTime = value;
    }
    d.resistanceBandStrength = std::move(band);
    return d;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

std::vector<ReadCase> readCases() {
    return {
        {"EveryKey",
         Json{{"set_type", "working"}, {"sets", 3},     {"reps", 10.7},    {"weight", 60},       {"time", 45},
              {"distance", 2.5},       {"incline", 4},  {"elevation", 12}, {"floors", 3},        {"steps", 1200},
              {"laps", 8},             {"resistance", 6}, {"resistance_band_strength", "heavy"}, {"rest_time", 90}},
         false,
         details("working",
                 {{"reps", 10.7}, {"weight", 60}, {"time", 45}, {"distance", 2.5}, {"incline", 4}, {"floors", 3},
                  {"steps", 1200}, {"laps", 8}, {"resistance", 6}, {"rest_time", 90}},
                 QStringLiteral("heavy"))},
        {"MissingAndNullNumbersAreZero", Json{{"set_type", "warmup"}, {"reps", nullptr}}, false, details("warmup")},
        {"NullBandStrengthIsNone", Json{{"set_type", "x"}, {"resistance_band_strength", nullptr}}, false,
         details("x")},
        {"UnknownBandStrengthKeptAsText", Json{{"set_type", "x"}, {"resistance_band_strength", "titanium"}}, false,
         details("x", {}, QStringLiteral("titanium"))},
        {"NegativeRealRepsAtTheIntEdge", Json{{"set_type", "x"}, {"reps", -2147483648.9}}, false,
         details("x", {{"reps", -2147483648.9}})},
        {"RepsAsText", Json{{"set_type", "working"}, {"reps", "10"}}, true, {}},
        {"RestAsBoolean", Json{{"set_type", "working"}, {"rest_time", true}}, true, {}},
        {"WeightAsList", Json{{"set_type", "working"}, {"weight", Json::array({60})}}, true, {}},
        {"IgnoredSetsAsText", Json{{"set_type", "working"}, {"sets", "3"}}, true, {}},
        {"IgnoredElevationAsText", Json{{"set_type", "working"}, {"elevation", "high"}}, true, {}},
        {"SetTypeMissing", Json{{"reps", 10}}, true, {}},
        {"SetTypeNumber", Json{{"set_type", 1}, {"reps", 10}}, true, {}},
        {"SetTypeNull", Json{{"set_type", nullptr}}, true, {}},
        {"BandStrengthNumber", Json{{"set_type", "x"}, {"resistance_band_strength", 3}}, true, {}},
        {"NotFiniteWeight", Json{{"set_type", "x"}, {"weight", kNaN}}, true, {}},
        {"InfiniteTime", Json{{"set_type", "x"}, {"time", kInf}}, true, {}},
        {"RepsBeyondInt", Json{{"set_type", "x"}, {"reps", 2147483648.0}}, true, {}},
        {"StepsBeyondIntAsInteger", Json{{"set_type", "x"}, {"steps", std::uint64_t(1) << 40}}, true, {}},
        {"RestBelowInt", Json{{"set_type", "x"}, {"rest_time", -3e9}}, true, {}},
        {"LargeWeightIsNoInteger", Json{{"set_type", "x"}, {"weight", 3e9}}, false, details("x", {{"weight", 3e9}})},
        {"NotAMap", Json::array({Json{{"set_type", "x"}}}), true, {}},
    };
}

class SetDetailsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SetDetailsRead, ReadsOrFails) {
    const auto &c = GetParam();
    if (c.fails) {
        EXPECT_THROW(SetDetails::fromJson(c.entry), RecordReadError);
    } else {
        EXPECT_EQ(SetDetails::fromJson(c.entry), c.expected);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, SetDetailsRead, ::testing::ValuesIn(readCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// --- One set from a description ---

struct ConfigureCase {
    const char *name;
    ExerciseCounterType type;
    Json entry;
    int reps;
    int exerciseTime;
    int restTime;
    double tracked;
    ResistanceBandStrength band;
};
void PrintTo(const ConfigureCase &c, std::ostream *os) { *os << c.name; }

const MeasurementUnit &unitOf(ExerciseCounterType type) {
    switch (type) {
    case T::time:
    case T::time_and_distance:
    case T::time_and_floors_and_steps: return UnitKilometers::instance();
    default: return UnitKilograms::instance();
    }
}

std::vector<ConfigureCase> configureCases() {
    const auto M = ResistanceBandStrength::medium;
    return {
        {"RepsCutAndRestMissing", T::reps_only, Json{{"set_type", "working"}, {"reps", 10.7}}, 10, 0, 0, 0, M},
        {"WeightOnRepsAndWeight", T::reps_and_weight,
         Json{{"set_type", "working"}, {"reps", 8}, {"weight", 60}, {"rest_time", 90}}, 8, 0, 90, 60, M},
        {"WeightOnTimeAndWeight", T::time_and_weight, Json{{"set_type", "s"}, {"weight", 12.5}, {"time", 40.9}}, 0,
         40, 0, 12.5, M},
        {"WeightIgnoredOnBodyweight", T::bodyweight, Json{{"set_type", "working"}, {"reps", 12}, {"weight", 60}}, 12,
         0, 0, 0, M},
        {"DistanceOnTimeAndDistance", T::time_and_distance,
         Json{{"set_type", "working"}, {"distance", 5}, {"weight", 60}, {"time", 1800}}, 0, 1800, 0, 5, M},
        {"DistanceOnTime", T::time, Json{{"set_type", "working"}, {"distance", 3}}, 0, 0, 0, 3, M},
        {"DistanceIgnoredOnFloorsAndSteps", T::time_and_floors_and_steps,
         Json{{"set_type", "working"}, {"distance", 5}, {"floors", 20}}, 0, 0, 0, 0, M},
        {"BandStrengthHeavy", T::resistance_band_strength,
         Json{{"set_type", "working"}, {"resistance_band_strength", "heavy"}, {"reps", 15}}, 15, 0, 0, 0,
         ResistanceBandStrength::heavy},
        {"BandStrengthUnknownIsMedium", T::resistance_band_strength,
         Json{{"set_type", "working"}, {"resistance_band_strength", "titanium"}}, 0, 0, 0, 0, M},
        {"NegativeRepsCutTowardZero", T::reps_only, Json{{"set_type", "working"}, {"reps", -2.7}}, -2, 0, 0, 0, M},
    };
}

class ConfigureSetTable : public GeneratorTest, public ::testing::WithParamInterface<ConfigureCase> {};

TEST_P(ConfigureSetTable, WritesTheDescription) {
    const auto &c = GetParam();
    const ExerciseItem entry = catalogueEntry("Entry", "barbell", c.type);
    const Sets sets = generator->generateExerciseEstimates(
        entry, std::vector<SetDetails>{SetDetails::fromJson(c.entry)}, unitOf(c.type), 99, 99, 99, 9);
    ASSERT_EQ(sets.size(), 1u);
    const auto &set = *sets[0];
    EXPECT_EQ(set.reps, c.reps);
    EXPECT_EQ(set.baseLineReps, c.reps);
    EXPECT_EQ(set.exerciseTime, c.exerciseTime);
    EXPECT_EQ(set.restTime, c.restTime);
    ASSERT_TRUE(set.trackedValue);
    ASSERT_TRUE(set.trackedValue->measurement);
    EXPECT_EQ(set.trackedValue->measurement->value, c.tracked);
    EXPECT_EQ(&set.trackedValue->measurement->unit(), &unitOf(c.type));
    EXPECT_EQ(set.resistanceBandStrength, c.band);
    EXPECT_EQ(set.setType, ExerciseSetType::standard);
    EXPECT_FALSE(set.warmupSet);
    EXPECT_EQ(set.setIndex, 0);
    // Set descriptions draw nothing at random.
    EXPECT_TRUE(random.askedRanges.empty());
}
INSTANTIATE_TEST_SUITE_P(Table, ConfigureSetTable, ::testing::ValuesIn(configureCases()),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeneratorTest, DescriptionCarriesEveryOtherField) {
    const ExerciseItem entry = catalogueEntry("Stairs", "stairmaster", T::time_and_floors_and_steps);
    const Sets sets = generator->generateExerciseEstimates(
        entry,
        std::vector<SetDetails>{SetDetails::fromJson(Json{{"set_type", "standard"},
                                                          {"incline", 4.5},
                                                          {"floors", 20},
                                                          {"steps", 1200.9},
                                                          {"laps", 2},
                                                          {"resistance", 7}})},
        UnitKilometers::instance(), 0, 0, 0, 0);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0]->templateExtras().incline, 4.5);
    EXPECT_EQ(sets[0]->templateExtras().floors, 20);
    EXPECT_EQ(sets[0]->steps, 1200);
    EXPECT_EQ(sets[0]->templateExtras().laps, 2);
    EXPECT_EQ(sets[0]->templateExtras().resistance, 7);
}

// --- Starting values without descriptions ---

struct StartCase {
    const char *name;
    const char *equipment;
    ExerciseCounterType type;
    UnitSystem unitSystem;
    std::size_t scripted;  // the index the random source answers
    std::size_t range;     // the row size it is asked for; 0: nothing is drawn
    double start;
};
void PrintTo(const StartCase &c, std::ostream *os) { *os << c.name; }

const StartCase kStartCases[] = {
    {"BarbellMetricLightest", "barbell", T::reps_and_weight, UnitSystem::metric, 0, 3, 10},
    {"BarbellMetricHeaviest", "barbell", T::reps_and_weight, UnitSystem::metric, 2, 3, 30},
    {"BarbellImperial", "barbell", T::reps_and_weight, UnitSystem::imperial, 1, 3, 40},
    {"DumbbellMetric", "dumbbell", T::reps, UnitSystem::metric, 2, 3, 15},
    {"DumbbellImperial", "dumbbell", T::time_and_weight, UnitSystem::imperial, 0, 3, 10},
    {"KettlebellMetric", "kettlebell", T::reps_and_weight, UnitSystem::metric, 1, 3, 10},
    {"KettlebellImperial", "kettlebell", T::reps_and_weight, UnitSystem::imperial, 2, 3, 30},
    {"OtherEquipmentMetric", "cable_machine", T::reps_and_weight, UnitSystem::metric, 1, 3, 10},
    {"OtherEquipmentImperial", "cable_machine", T::reps_and_weight, UnitSystem::imperial, 2, 3, 30},
    {"UnknownEquipmentDefaultRow", "flux_capacitor", T::reps_and_weight, UnitSystem::metric, 2, 3, 15},
    {"NoEquipmentDefaultRow", "", T::reps_and_weight, UnitSystem::imperial, 0, 3, 10},
    {"DistanceMetric", "treadmill", T::time_and_distance, UnitSystem::metric, 0, 2, 2.5},
    {"DistanceMetricFar", "treadmill", T::time_and_distance, UnitSystem::metric, 1, 2, 5},
    {"DistanceImperial", "treadmill", T::time_and_distance, UnitSystem::imperial, 0, 2, 1.5},
    {"DistanceImperialFar", "rowing_machine", T::time_and_distance_and_resistance, UnitSystem::imperial, 1, 2, 3},
    {"DistanceOnTime", "bodyweight", T::time, UnitSystem::metric, 1, 2, 5},
    {"DistanceWithIncline", "treadmill", T::time_and_distance_and_incline, UnitSystem::metric, 0, 2, 2.5},
    {"DistanceWithElevation", "stairmaster", T::time_and_distance_and_elevation, UnitSystem::metric, 0, 2, 2.5},
    {"DistanceWithLaps", "rowing_machine", T::time_and_distance_and_laps, UnitSystem::imperial, 1, 2, 3},
    {"ZeroTimeOnly", "bodyweight", T::time_only, UnitSystem::metric, 0, 0, 0},
    {"ZeroTimeAndSets", "bodyweight", T::time_and_sets, UnitSystem::metric, 0, 0, 0},
    {"ZeroRepsOnly", "barbell", T::reps_only, UnitSystem::metric, 0, 0, 0},
    {"ZeroBodyweight", "barbell", T::bodyweight, UnitSystem::imperial, 0, 0, 0},
    {"ZeroBand", "resistance_band", T::resistance_band_strength, UnitSystem::metric, 0, 0, 0},
    {"ZeroBandAndTime", "resistance_band", T::resistance_band_strength_and_time, UnitSystem::metric, 0, 0, 0},
    {"ZeroFloorsAndSteps", "stairmaster", T::time_and_floors_and_steps, UnitSystem::metric, 0, 0, 0},
};

class StartingValueTable : public GeneratorTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartingValueTable, StartsFromTheRowOfTheUnitSystem) {
    const auto &c = GetParam();
    useUnitSystem(c.unitSystem);
    if (c.range > 0) random.pushIndex(c.scripted);
    const ExerciseItem entry = catalogueEntry("Entry", c.equipment, c.type);
    const Sets sets =
        generator->generateExerciseEstimates(entry, std::nullopt, UnitKilograms::instance(), 30, 10, 60, 2);
    ASSERT_EQ(sets.size(), 2u);
    for (const auto &set : sets) EXPECT_EQ(set->trackedValue->measurement->value, c.start);
    // One pick for the whole exercise, over the row's size, or none.
    EXPECT_EQ(random.askedRanges, c.range ? std::vector<std::size_t>{c.range} : std::vector<std::size_t>{});
    EXPECT_EQ(random.remaining(), 0u);
}
INSTANTIATE_TEST_SUITE_P(Table, StartingValueTable, ::testing::ValuesIn(kStartCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeneratorTest, StartsMetricWithoutAUser) {
    random.pushIndex(2);
    const Sets sets = generator->generateExerciseEstimates(catalogueEntry("Row", "barbell", T::reps_and_weight),
                                                           std::nullopt, UnitKilograms::instance(), 0, 8, 90, 1);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0]->trackedValue->measurement->value, 30);
}

TEST_F(GeneratorTest, ThreeSetsWithSeparateMeasurements) {
    random.pushIndex(1);
    const Sets sets = generator->generateExerciseEstimates(catalogueEntry("Press", "dumbbell", T::reps_and_weight),
                                                           std::nullopt, UnitKilograms::instance(), 0, 10, 60, 3);
    ASSERT_EQ(sets.size(), 3u);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const auto &set = *sets[i];
        EXPECT_EQ(set.setIndex, int(i));
        EXPECT_EQ(set.reps, 10);
        EXPECT_EQ(set.baseLineReps, 10);
        EXPECT_EQ(set.exerciseTime, 0);
        EXPECT_EQ(set.restTime, 60);
        EXPECT_EQ(set.setType, ExerciseSetType::standard);
        EXPECT_EQ(set.itemId, QStringLiteral("gen-") + QString::number(i + 1));
        EXPECT_EQ(&set.trackedValue->measurement->unit(), &UnitKilograms::instance());
    }
    EXPECT_NE(sets[0]->trackedValue, sets[1]->trackedValue);
    EXPECT_NE(sets[1]->trackedValue, sets[2]->trackedValue);
    sets[1]->trackedValue->measurement->value = 42;
    EXPECT_EQ(sets[0]->trackedValue->measurement->value, 10);
    EXPECT_EQ(sets[2]->trackedValue->measurement->value, 10);
}

struct CountCase {
    const char *name;
    double numberOfSets;
    double reps, time, rest;
    std::size_t count;
    int wholeReps, wholeTime, wholeRest;
};
void PrintTo(const CountCase &c, std::ostream *os) { *os << c.name; }

const CountCase kCountCases[] = {
    {"FractionCutOff", 2.9, 10.9, 30.5, 59.99, 2, 10, 30, 59},
    {"ZeroSets", 0, 10, 0, 60, 0, 0, 0, 0},
    {"BelowOne", 0.99, 10, 0, 60, 0, 0, 0, 0},
    {"Negative", -3, 10, 0, 60, 0, 0, 0, 0},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), 10, 0, 60, 0, 0, 0, 0},
};

class SetCountTable : public GeneratorTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(SetCountTable, CutsNumbersToWholeOnes) {
    const auto &c = GetParam();
    const Sets sets = generator->generateExerciseEstimates(catalogueEntry("Plank", "bodyweight", T::time_only),
                                                           std::nullopt, UnitKilograms::instance(), c.time, c.reps,
                                                           c.rest, c.numberOfSets);
    ASSERT_EQ(sets.size(), c.count);
    for (const auto &set : sets) {
        EXPECT_EQ(set->reps, c.wholeReps);
        EXPECT_EQ(set->exerciseTime, c.wholeTime);
        EXPECT_EQ(set->restTime, c.wholeRest);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, SetCountTable, ::testing::ValuesIn(kCountCases),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Sets from descriptions: order and drop sets ---

struct OrderCase {
    const char *name;
    std::vector<const char *> types;
    // Per resulting set: its type and reps; then its drop sets' reps.
    std::vector<std::pair<ExerciseSetType, int>> sets;
    std::vector<std::vector<int>> dropSetReps;
};
void PrintTo(const OrderCase &c, std::ostream *os) { *os << c.name; }

using E = ExerciseSetType;

const OrderCase kOrderCases[] = {
    // Each description's reps are its position among the descriptions + 1.
    {"WarmupWorkingDropWorking",
     {"warmup", "working", "dropset", "working"},
     {{E::warmup, 1}, {E::standard, 2}, {E::standard, 4}},
     {{}, {3}, {}}},
    {"DropSetFirstIsDropped", {"dropset", "working", "working"}, {{E::standard, 2}, {E::standard, 3}}, {{}, {}}},
    {"WarmupsMoveFirst",
     {"working", "warmup", "standard", "warmup"},
     {{E::warmup, 2}, {E::warmup, 4}, {E::standard, 1}, {E::standard, 3}},
     {{}, {}, {}, {}}},
    {"DropSetsUnderTheLatestMainSet",
     {"working", "dropset", "working", "dropset", "dropset"},
     {{E::standard, 1}, {E::standard, 3}},
     {{2}, {4, 5}}},
    {"DropSetAfterOnlyWarmupsIsDropped", {"warmup", "dropset", "working"}, {{E::warmup, 1}, {E::standard, 3}}, {{}, {}}},
    {"NoDescriptions", {}, {}, {}},
};

class SetOrderTable : public GeneratorTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SetOrderTable, PutsWarmupsFirstAndDropSetsUnderTheirMainSet) {
    const auto &c = GetParam();
    std::vector<SetDetails> descriptions;
    for (std::size_t i = 0; i < c.types.size(); ++i) {
        descriptions.push_back(SetDetails::fromJson(Json{{"set_type", c.types[i]}, {"reps", int(i) + 1}, {"weight", 50}}));
    }
    const Sets sets = generator->generateExerciseEstimates(catalogueEntry("Bench", "barbell", T::reps_and_weight),
                                                           descriptions, UnitKilograms::instance(), 0, 0, 0, 0);
    ASSERT_EQ(sets.size(), c.sets.size());
    std::set<const TrackedValue *> trackedValues;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const auto &set = *sets[i];
        EXPECT_EQ(set.setIndex, int(i)) << i;
        EXPECT_EQ(set.setType, c.sets[i].first) << i;
        EXPECT_EQ(set.warmupSet, c.sets[i].first == E::warmup) << i;
        EXPECT_EQ(set.reps, c.sets[i].second) << i;
        trackedValues.insert(set.trackedValue.get());
        ASSERT_EQ(set.dropSets.size(), c.dropSetReps[i].size()) << i;
        for (std::size_t d = 0; d < set.dropSets.size(); ++d) {
            const auto &drop = *set.dropSets[d];
            EXPECT_EQ(drop.setIndex, int(d));
            EXPECT_EQ(drop.setType, E::dropset);
            EXPECT_FALSE(drop.warmupSet);
            EXPECT_EQ(drop.reps, c.dropSetReps[i][d]);
            EXPECT_EQ(drop.trackedValue->measurement->value, 50);
            trackedValues.insert(drop.trackedValue.get());
        }
    }
    std::size_t dropSets = 0;
    for (const auto &d : c.dropSetReps) dropSets += d.size();
    EXPECT_EQ(trackedValues.size(), sets.size() + dropSets) << "every set has its own tracked value";
}
INSTANTIATE_TEST_SUITE_P(Table, SetOrderTable, ::testing::ValuesIn(kOrderCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvella::test::generator_estimates_test
