#include "features/assistant/domain/tools/coach_history_fixture.h"
#include "features/assistant/domain/tools/edit_workout_tool.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/workout_history_tools.h"

#include <gtest/gtest.h>

namespace edit_workout_tool_test {

using namespace korvella;
using namespace korvella::test;

std::vector<HistorySet> planned(int count, double weight = 60, int reps = 8) {
    return std::vector<HistorySet>(std::size_t(count), HistorySet{.weight = weight, .reps = reps, .logged = false});
}

class EditWorkoutToolTest : public CoachHistoryTest {
protected:
    std::shared_ptr<Workout> workoutOf(std::vector<WorkoutItemPtr> items) {
        auto w = Workout::create(&catalogue->service(), &users);
        w->name = QStringLiteral("Push");
        w->setWorkoutItems(std::move(items));
        w->orderWorkoutItems();
        current = w;
        return w;
    }
    WorkoutExercisePtr bench(std::vector<HistorySet> sets = planned(3)) {
        return exercise("Bench_Press", "Bench Press", sets);
    }
    // Bench press and dumbbell fly as a superset, then cable crossover,
    // then barbell curl and push up as a superset.
    std::shared_ptr<Workout> fiveExercises() {
        return workoutOf({superSet({bench(), exercise("Dumbbell_Fly", "Dumbbell Fly", planned(3))}),
                          exercise("Cable_Crossover", "Cable Crossover", planned(3)),
                          superSet({exercise("Barbell_Curl", "Barbell Curl", planned(3)),
                                    exercise("Push_Up", "Push Up", planned(3), "reps_only")})});
    }
    Json edit(const char *operations) { return call("edit_workout", Json{{"operations", *parseJson(operations)}}); }
    // The texts of a list in the result; none when the key is absent.
    static QStringList texts(const Json &result, const char *key) {
        QStringList out;
        const auto found = result.find(key);
        if (found == result.end() || !found->is_array()) return out;
        const Json &list = *found;
        for (const Json &t : list) out << QString::fromStdString(t.get<std::string>());
        return out;
    }
    QStringList itemNames() const {
        QStringList out;
        for (const auto &item : current->workoutItems()) {
            if (auto e = std::dynamic_pointer_cast<WorkoutExercise>(item)) {
                out << e->exerciseName;
            } else if (auto s = std::dynamic_pointer_cast<WorkoutSuperSet>(item)) {
                QStringList members;
                for (const auto &m : s->exercises) members << m->exerciseName;
                out << members.join(QLatin1Char('+'));
            }
        }
        return out;
    }
};

struct TargetCase {
    const char *name;
    const char *target;
    QStringList found;
};
void PrintTo(const TargetCase &c, std::ostream *os) { *os << c.name; }
const TargetCase kTargets[] = {
    {"SecondIsTheLeadingSupersetsSecondMember", "2", {"Dumbbell Fly"}},
    {"LastIsASupersetMember", " LAST ", {"Push Up"}},
    {"All", "all", {"Bench Press", "Dumbbell Fly", "Cable Crossover", "Barbell Curl", "Push Up"}},
    {"OneWordFirstHolder", "press", {"Bench Press"}},
    {"TwoWordsApartInOtherOrder", "curl barbell", {"Barbell Curl"}},
    {"TwoWordsOfTwoExercises", "bench fly", {}},
    {"OutOfRangeFallsToNames", "99", {}},
    {"Zero", "0", {}},
};
class EditTargets : public EditWorkoutToolTest, public ::testing::WithParamInterface<TargetCase> {};
TEST_P(EditTargets, Resolve) {
    const TargetCase &c = GetParam();
    const auto found = EditWorkoutTool::resolveTargets(QString::fromUtf8(c.target), fiveExercises()->returnAllExercises());
    QStringList names;
    for (const auto &e : found) names << e->exerciseName;
    EXPECT_EQ(names, c.found);
}
INSTANTIATE_TEST_SUITE_P(Table, EditTargets, ::testing::ValuesIn(kTargets),
                         [](const auto &info) { return std::string(info.param.name); });

struct SetEditCase {
    const char *name;
    std::vector<HistorySet> sets;
    const char *operation;
    bool imperialUser;
    std::vector<int> reps;         // working sets after the edit
    std::vector<double> weights;   // in the sets' own unit (kg)
    const char *applied;
    const char *warning;           // null: none
};
void PrintTo(const SetEditCase &c, std::ostream *os) { *os << c.name; }
std::vector<HistorySet> loggedLastTwo() {
    auto sets = planned(4);
    sets[2].logged = sets[3].logged = true;
    return sets;
}
const SetEditCase kSetEdits[] = {
    {"RepsWithoutValueIsOne", planned(2), R"({"action": "update_reps", "target": "bench"})", false, {1, 1}, {60, 60},
     "Updated reps to 1", nullptr},
    {"ScaleHarder", planned(1, 60, 8), R"({"action": "scale_intensity", "target": "1", "value": 1.15})", false, {9},
     {69}, "Scaled intensity by 1.15x", nullptr},
    {"ScaleKeepsZeroWeight", planned(1, 0, 3), R"({"action": "scale_intensity", "target": "1", "value": 1.15})",
     false, {3}, {0}, "Scaled intensity by 1.15x", nullptr},
    {"ScaleWithoutValueIsAQuarter", planned(1, 60, 8), R"({"action": "scale_intensity", "target": "1"})", false, {2},
     {15}, "Scaled intensity by 0.25x", nullptr},
    {"SetsStopAtLoggedSets", loggedLastTwo(), R"({"action": "update_sets", "target": "bench", "value": 2})", false,
     {8, 8, 8, 8}, {60, 60, 60, 60}, "Updated sets to 2",
     "Cannot reduce \"Bench Press\" below 4 sets — remaining sets are logged"},
    {"SetsGrowFromTheLast", planned(1, 50, 6), R"({"action": "update_sets", "target": "bench", "value": 3.7})", false,
     {6, 6, 6}, {50, 50, 50}, "Updated sets to 3", nullptr},
    {"AddSetAtTwentyAddsNothing", planned(20), R"({"action": "add_set", "target": "bench"})", false,
     std::vector<int>(20, 8), std::vector<double>(20, 60), "Added set", nullptr},
    {"RemoveLoggedLastSet", loggedLastTwo(), R"({"action": "remove_set", "target": "bench"})", false, {8, 8, 8, 8},
     {60, 60, 60, 60}, "Removed set", "Cannot remove last set of \"Bench Press\" — it is logged"},
    {"WeightMetric", planned(2), R"({"action": "update_weight", "target": "all", "value": 135})", false, {8, 8},
     {135, 135}, "Updated weight to 135.0", nullptr},
    // The user's 135 lb on sets stored in kilograms.
    {"WeightImperialConverts", planned(1), R"({"action": "update_weight", "target": "all", "value": 135})", true, {8},
     {61.234970}, "Updated weight to 135.0", nullptr},
    {"WeightClamped", planned(1), R"({"action": "update_weight", "target": "all", "value": 1e308})", false, {8},
     {1000}, "Updated weight to 1000.0", nullptr},
    {"WeightAsTextIsZero", planned(1), R"({"action": "update_weight", "target": "all", "value": "80"})", false, {8},
     {0}, "Updated weight to 0.0", nullptr},
    {"UnknownTarget", planned(1), R"({"action": "update_reps", "target": "squat", "value": 5})", false, {8}, {60},
     "Updated reps to 5", "Could not find exercise matching \"squat\""},
};
class EditSets : public EditWorkoutToolTest, public ::testing::WithParamInterface<SetEditCase> {};
TEST_P(EditSets, Apply) {
    const SetEditCase &c = GetParam();
    if (c.imperialUser) imperial();
    auto exercise = bench(c.sets);
    workoutOf({exercise});
    const Json result = call("edit_workout", Json{{"operations", Json::array({*parseJson(c.operation)})}});
    ASSERT_EQ(result["status"], "success") << result.dump();
    EXPECT_EQ(texts(result, "operations_applied"), QStringList{QString::fromUtf8(c.applied)});
    EXPECT_EQ(texts(result, "warnings"), c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList());
    ASSERT_EQ(exercise->workingSets().size(), c.reps.size());
    for (std::size_t i = 0; i < c.reps.size(); ++i) {
        const auto &set = exercise->workingSets()[i];
        EXPECT_EQ(set->reps, c.reps[i]) << "set " << i;
        EXPECT_NEAR(set->trackedValue->measurement->value, c.weights[i], 1e-4) << "set " << i;
        EXPECT_EQ(set->trackedValue->measurement->unit(), UnitKilograms::instance());
        EXPECT_EQ(set->setIndex, int(i));
        // What the set shows while unlogged follows the edit; a logged set keeps what was logged.
        if (!set->setLogged) {
            EXPECT_EQ(set->actualReps.value_or(set->reps), c.reps[i]) << "set " << i;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Table, EditSets, ::testing::ValuesIn(kSetEdits),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EditWorkoutToolTest, NewSetsAreFreshCopiesOfTheLast) {
    auto exercise = bench({{.weight = 70, .reps = 5, .logged = true, .record = true}});
    workoutOf({exercise});
    edit(R"([{"action": "add_set", "target": "1"}, {"action": "update_sets", "target": "1", "value": 3}])");
    ASSERT_EQ(exercise->workingSets().size(), 3u);
    QSet<QString> ids;
    for (const auto &set : exercise->workingSets()) ids.insert(set->itemId);
    EXPECT_EQ(ids.size(), 3);
    for (std::size_t i = 1; i < 3; ++i) {
        const auto &set = exercise->workingSets()[i];
        EXPECT_FALSE(set->setLogged);
        EXPECT_FALSE(set->actualReps);
        EXPECT_FALSE(set->actualTrackedValue);
        EXPECT_FALSE(set->timeStamp);
        EXPECT_FALSE(QueryWorkoutsTool::hasPR(*set));
        EXPECT_EQ(set->reps, 5);
        EXPECT_EQ(set->trackedValue->measurement->value, 70);
        EXPECT_EQ(set->workoutExercise, exercise.get());
    }
    EXPECT_TRUE(exercise->workingSets()[0]->setLogged);
}

TEST_F(EditWorkoutToolTest, RemovingExercises) {
    workoutOf({bench()});
    Json result = edit(R"([{"action": "remove_exercise", "target": "bench"}])");
    EXPECT_EQ(result["status"], "no_changes");
    EXPECT_EQ(texts(result, "warnings"), QStringList{"Cannot remove all exercises — at least 1 must remain"});
    EXPECT_EQ(itemNames(), QStringList{"Bench Press"});

    fiveExercises();
    result = edit(R"([{"action": "remove_exercise", "target": "fly"}])");
    EXPECT_EQ(texts(result, "operations_applied"), QStringList{"Removed exercise"});
    EXPECT_EQ(itemNames(), (QStringList{"Bench Press", "Cable Crossover", "Barbell Curl+Push Up"}));
    // The superset goes with its last member.
    edit(R"([{"action": "remove_exercise", "target": "1"}])");
    EXPECT_EQ(itemNames(), (QStringList{"Cable Crossover", "Barbell Curl+Push Up"}));
    EXPECT_EQ(edit(R"([{"action": "remove_exercise", "target": "squat"}])")["warnings"][0],
              "Could not find exercise matching \"squat\" to remove");
}

// Logged sets are never removed: neither is an exercise holding one, nor is
// it replaced.
TEST_F(EditWorkoutToolTest, ExercisesWithLoggedSetsStay) {
    workoutOf({bench({{.weight = 60, .reps = 8, .logged = true}}), exercise("Crunch", "Crunch", planned(2))});
    const Json result = edit(R"([{"action": "remove_exercise", "target": "bench"},
                                 {"action": "replace_exercise", "target": "bench", "exercise_name": "Dumbbell Fly"}])");
    EXPECT_EQ(result["status"], "success");  // the replacement is listed, as a warned operation is
    EXPECT_EQ(texts(result, "operations_applied"), QStringList{"Replaced exercise"});
    EXPECT_EQ(texts(result, "warnings"), (QStringList{"Cannot remove \"Bench Press\" — it has logged sets",
                                                      "Cannot replace \"Bench Press\" — it has logged sets"}));
    EXPECT_EQ(itemNames(), (QStringList{"Bench Press", "Crunch"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<WorkoutExercise>(current->workoutItems()[0])->workingSets()[0]->setLogged);
}

TEST_F(EditWorkoutToolTest, ReorderingAtTheTopLevel) {
    workoutOf({bench(), exercise("Cable_Crossover", "Cable Crossover", planned(1)),
               superSet({exercise("Barbell_Curl", "Barbell Curl", planned(1)), exercise("Push_Up", "Push Up", planned(1))}),
               exercise("Crunch", "Crunch", planned(1)), exercise("Plank", "Plank", planned(1))});
    Json result = edit(R"([{"action": "reorder_exercise", "target": "bench", "value": 99}])");
    EXPECT_EQ(texts(result, "operations_applied"), QStringList{"Reordered exercise to position 99"});
    EXPECT_EQ(itemNames(), (QStringList{"Cable Crossover", "Barbell Curl+Push Up", "Crunch", "Plank", "Bench Press"}));
    for (std::size_t i = 0; i < current->workoutItems().size(); ++i) {
        EXPECT_EQ(current->workoutItems()[i]->workoutOrder, int(i));
    }
    result = edit(R"([{"action": "reorder_exercise", "target": "push up", "value": 1}])");
    EXPECT_EQ(texts(result, "warnings"),
              QStringList{"Exercise \"Push Up\" is inside a superset and cannot be reordered at the top level"});
    edit(R"([{"action": "reorder_exercise", "target": "plank", "value": "first"}])");
    EXPECT_EQ(itemNames().first(), QStringLiteral("Plank"));
}

TEST_F(EditWorkoutToolTest, ResultMapAndSoftFailures) {
    workoutOf({bench()});
    const Json result = edit(R"([{"action": "rename_workout", "name": "Leg Day"}, "not a map",
                                 {"action": "update_reps", "target": "  "}, {"action": "dance"},
                                 {"target": "bench"}])");
    EXPECT_EQ(result.dump(),
              R"({"status":"success","workout_name":"Leg Day","exercise_count":1,"workout_id":null,)"
              R"("operations_applied":["Renamed workout to \"Leg Day\""],)"
              R"("warnings":["update_reps requires a target exercise but none was provided","Unknown action: dance","Unknown action: "],"modified":true})");
    // An empty rename alone changes nothing and warns nothing.
    EXPECT_EQ(edit(R"([{"action": "rename_workout", "name": ""}])").dump(),
              R"({"status":"no_changes","workout_name":"Leg Day","exercise_count":1,"workout_id":null,"operations_applied":[],"modified":false})");
    EXPECT_EQ(edit(R"([{"action": "rename_workout", "value": "Pull Day"}])")["workout_name"], "Pull Day");
}

TEST_F(EditWorkoutToolTest, WholeCallRefusals) {
    auto workout = workoutOf({bench()});
    EXPECT_EQ(edit("[]").dump(), R"({"status":"error","message":"No operations provided."})");
    EXPECT_EQ(call("edit_workout", R"({"operations": "rename"})")["message"], "No operations provided.");
    Json many = Json::array();
    for (int i = 0; i < 51; ++i) many.push_back(Json{{"action", "rename_workout"}, {"name", "X"}});
    EXPECT_EQ(call("edit_workout", Json{{"operations", many}}).dump(),
              R"({"status":"error","message":"Too many operations (max 50)."})");
    EXPECT_EQ(workout->name, QStringLiteral("Push"));
    // 100,000 maps: the handler refuses the map before the tool sees it, and
    // the tool's own step refuses it too.
    Json huge = Json::array();
    for (int i = 0; i < 100000; ++i) huge.push_back(Json{{"action", "rename_workout"}, {"name", "X"}});
    const Json hugeArguments{{"operations", huge}};
    EXPECT_EQ(call("edit_workout", hugeArguments)["message"], "Arguments too large.");
    ToolArguments reader(hugeArguments, "edit_workout");
    EXPECT_THROW(EditWorkoutTool::readArguments(reader), ToolArgumentError);
    EXPECT_EQ(workout->name, QStringLiteral("Push"));
    // An action that is not text fails the call; what came before stays.
    EXPECT_EQ(edit(R"([{"action": "rename_workout", "name": "Kept"}, {"action": 5}])").dump(),
              R"({"status":"error","message":"Failed to edit workout: action must be text."})");
    EXPECT_EQ(workout->name, QStringLiteral("Kept"));
    EXPECT_EQ(current, workout);
    // Without a current workout the handler answers in the tool's place.
    current.reset();
    EXPECT_EQ(edit(R"([{"action": "add_set", "target": "1"}])")["message"],
              "No active workout to edit. Create or start a workout first.");
}

TEST_F(EditWorkoutToolTest, AddingAndReplacingThroughTheGenerator) {
    workoutOf({bench(), exercise("Cable_Crossover", "Cable Crossover", planned(4, 20, 12))});
    Json result = call("edit_workout", R"({"explanation": "More core.", "operations": [
        {"action": "add_exercise", "exercise_name": "Crunch", "sets": 2, "reps": 15, "rest_seconds": 45, "position": 1},
        {"action": "replace_exercise", "target": "cable", "exercise_name": "Dumbbell Fly"}]})");
    EXPECT_EQ(texts(result, "operations_applied"), (QStringList{"Added exercise", "Replaced exercise"}));
    EXPECT_EQ(result["exercise_count"], 3);
    EXPECT_EQ(itemNames(), (QStringList{"Crunch", "Bench Press", "Dumbbell Fly"}));
    EXPECT_EQ(current->explanation, QStringLiteral("More core."));
    const auto crunch = std::dynamic_pointer_cast<WorkoutExercise>(current->workoutItems()[0]);
    ASSERT_EQ(crunch->workingSets().size(), 2u);
    EXPECT_EQ(crunch->workingSets()[0]->reps, 15);
    EXPECT_EQ(crunch->workingSets()[0]->restTime, 45);
    // The replacement keeps the replaced exercise's set count, reps and rest.
    const auto fly = std::dynamic_pointer_cast<WorkoutExercise>(current->workoutItems()[2]);
    EXPECT_EQ(fly->exerciseId, QStringLiteral("Dumbbell_Fly"));
    ASSERT_EQ(fly->workingSets().size(), 4u);
    EXPECT_EQ(fly->workingSets()[0]->reps, 12);
    EXPECT_EQ(fly->workout, current.get());
    EXPECT_EQ(edit(R"([{"action": "replace_exercise", "target": "bench"}])")["warnings"][0],
              "No replacement exercise_name provided");
}

TEST_F(EditWorkoutToolTest, AddingAnExerciseTrainedThisWeekTakesAnAlternative) {
    log(QStringLiteral("l1"), exercise("Crunch", "Crunch", {{.weight = 0, .reps = 20}}, "reps_only"), daysAgo(3),
        QStringLiteral("s1"));
    workoutOf({bench()});
    edit(R"([{"action": "add_exercise", "exercise_name": "Crunch"}])");
    ASSERT_EQ(current->workoutItems().size(), 2u);
    const auto added = std::dynamic_pointer_cast<WorkoutExercise>(current->workoutItems()[1]);
    ASSERT_TRUE(added);
    EXPECT_NE(added->exerciseId, QStringLiteral("Crunch"));
    EXPECT_EQ(catalogue->entry(added->exerciseId.toUtf8().constData())->primaryMuscles.first(), QStringLiteral("abs"));
    EXPECT_EQ(added->workingSets().size(), 3u);
}

}  // namespace edit_workout_tool_test
