#include "domain/user/user_equipment.h"
#include "features/assistant/domain/tools/coach_history_fixture.h"
#include "features/assistant/domain/tools/exercise_suggestion_tools.h"

#include <gtest/gtest.h>

namespace exercise_suggestion_tools_test {

using namespace korvella;
using namespace korvella::test;

class ExerciseSuggestionToolsTest : public CoachHistoryTest {
protected:
    static QStringList field(const Json &list, const char *key) {
        QStringList out;
        for (const Json &e : list) out << QString::fromStdString(e[key].get<std::string>());
        return out;
    }
    // The profile the handler looks up when neither a workout nor a plan names one.
    void activeProfile(const QStringList &equipment, bool bodyweightOnly = false) {
        auto p = catalogue->profile(equipment, bodyweightOnly);
        p->id = QStringLiteral("all_equipment");
        profiles.profiles = {p};
    }
    void trained(const char *id, const char *name, double days) {
        const int n = ++logs;
        log(QStringLiteral("log-%1").arg(n), exercise(id, name, {{.weight = 20, .reps = 10}}), daysAgo(days),
            QStringLiteral("s%1").arg(n));
    }
    int logs = 0;
};

struct SuggestCase {
    const char *name;
    const char *args;
    QStringList ids;
};
void PrintTo(const SuggestCase &c, std::ostream *os) { *os << c.name; }
const SuggestCase kSuggest[] = {
    {"ChestWithoutCount", R"({"target_muscles": ["chest"]})",
     {"Band_Push_Up", "Bench_Press", "Cable_Crossover", "Dumbbell_Fly", "Incline_Dumbbell_Bench_Press"}},
    {"CapitalsAndAnUnknownTextAsFullBody", R"({"target_muscles": ["wings", "Chest"], "count": 2})",
     {"Band_Push_Up", "Bench_Press"}},
    {"ChestFillsTheCountBeforeTriceps", R"({"target_muscles": ["chest", "triceps"], "count": 3})",
     {"Band_Push_Up", "Bench_Press", "Cable_Crossover"}},
    {"CountBeyondTheMatchesListsThemAll", R"({"target_muscles": ["middle back", "abs"], "count": 1e300})",
     {"Crunch", "Hanging_Leg_Raise", "Mountain_Climber", "Plank", "Weighted_Sit_Up"}},
    {"FractionalCountIsCut", R"({"target_muscles": ["abs"], "count": 1.9})", {"Crunch"}},
    {"NoMuscles", R"({})", {}},
};
class SuggestExercises : public ExerciseSuggestionToolsTest, public ::testing::WithParamInterface<SuggestCase> {};
TEST_P(SuggestExercises, ListTheCatalogueOrder) {
    const SuggestCase &c = GetParam();
    const Json result = call("suggest_exercises", c.args);
    ASSERT_EQ(result["status"], "success") << result.dump();
    EXPECT_EQ(field(result["exercises"], "id"), c.ids);
    EXPECT_EQ(result["count"], c.ids.size());
}
INSTANTIATE_TEST_SUITE_P(Table, SuggestExercises, ::testing::ValuesIn(kSuggest),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExerciseSuggestionToolsTest, MatchedMuscleFirstOnTheAnswersOwnCopy) {
    std::vector<QStringList> before;
    for (const auto &entry : catalogue->entries()) before.push_back(entry->primaryMuscles);
    const Json result = call("suggest_exercises", R"({"target_muscles": ["chest"], "count": 10})");
    EXPECT_EQ(result["target_muscles"].dump(), R"(["chest"])");
    const Json pushUp = result["exercises"][5];
    EXPECT_EQ(pushUp.dump(),
              R"({"id":"Push_Up","name":"Push Up","primary_muscles":["chest","triceps"],"equipment":"bodyweight","difficulty":2})");
    std::vector<QStringList> after;
    for (const auto &entry : catalogue->entries()) after.push_back(entry->primaryMuscles);
    EXPECT_EQ(after, before);
    EXPECT_EQ(catalogue->entry("Push_Up")->primaryMuscles, (QStringList{"triceps", "chest"}));
}

TEST_F(ExerciseSuggestionToolsTest, SuggestRefusals) {
    EXPECT_EQ(call("suggest_exercises", R"({"target_muscles": ["chest"], "count": -1})")["message"],
              "Failed to suggest exercises: count must not be negative");
    Json many = Json::array();
    for (int i = 0; i < 31; ++i) many.push_back("chest");
    EXPECT_EQ(call("suggest_exercises", Json{{"target_muscles", many}}).dump(),
              R"({"status":"error","message":"target_muscles must hold at most 30 items."})");
    EXPECT_EQ(call("suggest_exercises", R"({"target_muscles": ["chest", 4]})")["message"],
              "Failed to suggest exercises: target_muscles must hold texts only.");
    EXPECT_EQ(call("suggest_exercises", R"({"target_muscles": ["chest"], "count": "3"})")["message"],
              "Failed to suggest exercises: count must be a whole number.");
}

TEST_F(ExerciseSuggestionToolsTest, SubstituteWithoutProfileRanksEquipmentFirst) {
    EXPECT_EQ(call("substitute_exercise", R"({"exercise_name": " bench press "})").dump(),
              R"({"status":"success","original_exercise":"Bench Press","target_muscle":"chest","reason":"unavailable","alternatives":[)"
              R"({"name":"Band Push Up","muscle_group":"chest","equipment":"resistance_band"},)"
              R"({"name":"Cable Crossover","muscle_group":"chest","equipment":"cable_machine"},)"
              R"({"name":"Dumbbell Fly","muscle_group":"chest","equipment":"dumbbell"},)"
              R"({"name":"Incline Dumbbell Bench Press","muscle_group":"chest","equipment":"dumbbell"},)"
              R"({"name":"Push Up","muscle_group":"triceps","equipment":"bodyweight"}]})");
    EXPECT_EQ(call("substitute_exercise", R"({"exercise_name": "bench press", "reason": "knee pain"})")["reason"],
              "knee pain");
}

TEST_F(ExerciseSuggestionToolsTest, SubstituteLeavesOutTheWeeksExercises) {
    trained("Bench_Press", "Bench Press", 1);
    trained("Dumbbell_Fly", "Dumbbell Fly", 3);
    trained("Cable_Crossover", "Cable Crossover", 8);
    const Json result = call("substitute_exercise", R"({"exercise_name": "Bench Press"})");
    EXPECT_EQ(field(result["alternatives"], "name"),
              (QStringList{"Band Push Up", "Cable Crossover", "Incline Dumbbell Bench Press", "Push Up"}));
}

struct ProfileCase {
    const char *name;
    QStringList equipment;
    bool bodyweightOnly;
    const char *exercise;
    QStringList alternatives;
};
void PrintTo(const ProfileCase &c, std::ostream *os) { *os << c.name; }
const ProfileCase kProfiles[] = {
    // No bonus for anyone: difficulty, then name.
    {"BodyweightOnlyByDifficulty", {}, true, "Goblet Squat", {"Wall Sit", "Bodyweight Squat", "Burpee"}},
    // Dumbbell Fly scores 1 + 3, Push Up 3.
    {"DumbbellAndBodyweight", {"dumbbell", "bench", "bodyweight"}, false, "Bench Press", {"Dumbbell Fly", "Push Up"}},
    {"DumbbellOnlyHasNoBodyweightAlternatives", {"dumbbell", "bench"}, false, "Bench Press", {"Dumbbell Fly"}},
};
class SubstituteProfiles : public ExerciseSuggestionToolsTest, public ::testing::WithParamInterface<ProfileCase> {};
TEST_P(SubstituteProfiles, RankTheAllowed) {
    const ProfileCase &c = GetParam();
    catalogue->entry("Wall_Sit")->difficulty = 3;
    catalogue->entry("Dumbbell_Fly")->difficulty = 1;
    catalogue->entry("Push_Up")->difficulty = 3;
    activeProfile(c.equipment, c.bodyweightOnly);
    const Json result = call("substitute_exercise", Json{{"exercise_name", c.exercise}});
    EXPECT_EQ(field(result["alternatives"], "name"), c.alternatives) << result.dump();
}
INSTANTIATE_TEST_SUITE_P(Table, SubstituteProfiles, ::testing::ValuesIn(kProfiles),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExerciseSuggestionToolsTest, SubstituteListsACustomExerciseOnce) {
    const QStringList names = field(call("substitute_exercise", R"({"exercise_name": "goblet squat"})")["alternatives"], "name");
    EXPECT_EQ(names.count(QStringLiteral("My Sled Push")), 1) << names.join(", ").toStdString();
}

struct SubstituteRefusal {
    const char *name;
    const char *args;
    const char *expected;
};
void PrintTo(const SubstituteRefusal &c, std::ostream *os) { *os << c.name; }
const SubstituteRefusal kSubstituteRefusals[] = {
    {"NoName", R"({"exercise_name": "  "})", R"({"status":"error","message":"No exercise name provided."})"},
    {"Unknown", R"({"exercise_name": "Zercher"})",
     R"({"status":"error","message":"Could not find \"Zercher\" in the exercise database."})"},
    {"OnlyInTheHistory", R"({"exercise_name": "tire flip"})",
     R"({"status":"error","message":"Could not resolve \"tire flip\" to an exercise."})"},
    {"NoPrimaryMuscle", R"({"exercise_name": "hamstring stretch"})",
     R"({"status":"error","message":"Could not determine muscle group for \"hamstring stretch\"."})"},
    {"NoAlternatives", R"({"exercise_name": "leg curl"})",
     R"({"status":"success","alternatives":[],"message":"No alternatives found for \"leg curl\" targeting hamstrings."})"},
    {"NameNotText", R"({"exercise_name": ["bench"]})",
     R"({"status":"error","message":"Failed to find substitutes: exercise_name must be text."})"},
};
class SubstituteRefusals : public ExerciseSuggestionToolsTest,
                           public ::testing::WithParamInterface<SubstituteRefusal> {};
TEST_P(SubstituteRefusals, Answer) {
    const SubstituteRefusal &c = GetParam();
    trained("gone-1", "Tire Flip", 20);
    EXPECT_EQ(call("substitute_exercise", c.args).dump(), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Table, SubstituteRefusals, ::testing::ValuesIn(kSubstituteRefusals),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace exercise_suggestion_tools_test
