#include "domain/workout_plan/workout.h"
#include "core/json_parse.h"
#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "features/assistant/domain/tools/create_workout_tool.h"
#include "support/await_task.h"
#include "support/coach_fixture_catalogue.h"
#include "support/fake_workout_generator.h"
#include "support/scripted_random_source.h"
#include "support/virtual_time.h"
#include "services/workout_plan/generator_fixture.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace create_workout_tool_test {

using namespace korvella;
using namespace korvella::test;

Json j(const char *text) { return *parseJson(text); }

// The registered generator's class, recording the maps it is given.
class RecordingGenerator : public NoGeneratorFake {
public:
    explicit RecordingGenerator(WorkoutPlanGeneratorService &real) : real_(real) {}
    std::shared_ptr<Workout> createWorkoutFromAssistantData(const Json &data, QDateTime reminder,
                                                            ProfilePtr profile) override {
        maps.push_back(data);
        reminders.push_back(reminder);
        return real_.createWorkoutFromAssistantData(data, reminder, std::move(profile));
    }
    std::vector<Json> maps;
    std::vector<QDateTime> reminders;

private:
    WorkoutPlanGeneratorService &real_;
};

class CreateWorkoutToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        time.setNow(berlin(2024, 4, 3, 12));  // a Wednesday
        time.install();
        setAppIdGenerator(&appIds);
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        users.user->korvella = UserKorvella::create();
        users.user->korvella->currentStreak = 4;
        WorkoutPlanGeneratorService::Options options;
        options.clock = &time;
        options.ids = &ids;
        options.random = &random;
        options.appVersion = kTestAppVersion;
        generator = std::make_unique<WorkoutPlanGeneratorService>(history, catalogue.service(), unasked, users, options);
        recording = std::make_unique<RecordingGenerator>(*generator);
    }
    void TearDown() override {
        recording.reset();
        generator.reset();
        setAppIdGenerator(nullptr);
        setenv("TZ", "UTC", 1);
        tzset();
    }

    GeminiToolHandler handler(std::shared_ptr<Workout> current = nullptr) {
        GeminiToolHandler::Services s;
        s.exercises = &catalogue.service();
        s.exerciseLogs = &history;
        s.gamification = withGamification ? &gamification : nullptr;
        s.planGenerator = recording.get();
        s.users = &users;
        s.equipmentProfiles = [this]() -> UserEquipmentProfileServiceProtocol * { return &profiles; };
        return GeminiToolHandler(s, QStringLiteral("u1"), std::move(current), std::nullopt);
    }
    Json run(GeminiToolHandler &h, const char *tool, Json args) {
        return awaitTask(h.handle(ModelFunctionCall{QString::fromUtf8(tool), std::move(args), QString()}));
    }
    // The exercises the tool hands the generator for `exercises`.
    Json transformed(const char *exercises) {
        Json map = Json{{"name", "W"}, {"exercises", j(exercises)}};
        CreateWorkoutTool::transformExercises(map, catalogue.service(), nullptr, &history);
        return map["exercises"];
    }

    VirtualTime time;
    SequentialIds ids{QStringLiteral("gen-")};
    SequentialIds appIds{QStringLiteral("app-")};
    ScriptedRandom random;
    FakeUserService users;
    StreakGamification gamification{users};
    bool withGamification = true;
    HeldHistory history;
    HeldProfiles profiles;
    UnaskedEquipmentProfiles unasked;
    CoachFixtureCatalogue catalogue{users, time};
    std::unique_ptr<WorkoutPlanGeneratorService> generator;
    std::unique_ptr<RecordingGenerator> recording;
};

TEST_F(CreateWorkoutToolTest, DefaultsAndTheSetDetailShape) {
    const Json out = transformed(R"([{"exercise_name": " bench press "}])");
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]["id"], "Bench_Press");
    EXPECT_EQ(out[0]["name"], "Bench Press");
    std::vector<std::string> keys;
    for (auto it = out[0].begin(); it != out[0].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "main_equipment", "primary_target_muscle",
                                              "secondary_target_muscles", "counter_type", "sets"}));
    ASSERT_EQ(out[0]["sets"].size(), 3u);
    EXPECT_EQ(out[0]["sets"][0].dump(),
              R"({"set_type":"working","sets":1,"reps":10,"weight":0,"rest_time":60,"time":0,"distance":0,"incline":0,"elevation":0,"floors":0,"steps":0,"laps":0,"resistance":0})");
}

struct CountCase {
    const char *name;
    const char *element;
    size_t sets;
    int reps;
    int time;
    int rest;
};
void PrintTo(const CountCase &c, std::ostream *os) { *os << c.name; }
const CountCase kCounts[] = {
    {"FractionCutDown", R"({"exercise_name": "Crunch", "sets": 2.9, "reps": 12.7, "rest_seconds": 45})", 2, 12, 0, 45},
    {"HugeSetsClamped", R"({"exercise_name": "Crunch", "sets": 1e9, "reps": 1e300, "rest_seconds": 1e9})", 20, 100, 0, 600},
    {"NegativeSetsClamped", R"({"exercise_name": "Crunch", "sets": -5, "reps": -3, "rest_seconds": -1})", 1, 1, 0, 0},
    {"TextsWhereNumbersBelongAreDefaults", R"({"exercise_name": "Crunch", "sets": "5", "reps": true, "rest_seconds": "x"})", 3, 10, 0, 60},
    {"TimedPlankRepsAreSeconds", R"({"exercise_name": "Plank", "sets": 2, "reps": 30})", 2, 0, 30, 60},
    {"TimedSecondsClamped", R"({"exercise_name": "Plank", "sets": 1, "reps": 1e9})", 1, 0, 3600, 60},
};
class TransformCounts : public CreateWorkoutToolTest, public ::testing::WithParamInterface<CountCase> {};
TEST_P(TransformCounts, ReadThroughTheClamps) {
    const CountCase &c = GetParam();
    const Json out = transformed((std::string("[") + c.element + "]").c_str());
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0]["sets"].size(), c.sets);
    EXPECT_EQ(out[0]["sets"][0]["reps"], c.reps);
    EXPECT_EQ(out[0]["sets"][0]["time"], c.time);
    EXPECT_EQ(out[0]["sets"][0]["rest_time"], c.rest);
}
INSTANTIATE_TEST_SUITE_P(Table, TransformCounts, ::testing::ValuesIn(kCounts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CreateWorkoutToolTest, UnknownNamesListsDuplicatesAndRecentExercises) {
    // A set list passes through (its numbers kept in range) and is not "used".
    Json out = transformed(R"([{"name": "Bench Press", "sets": [{"reps": 500, "rest_time": 30}]},
                               {"exercise_name": "Bench Press"},
                               {"exercise_name": "Band Pull-Apart Deluxe"},
                               {"exercise_name": "Bench Press"}, 7])");
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0]["sets"][0]["reps"], 100);
    EXPECT_FALSE(out[0].contains("id"));
    EXPECT_EQ(out[1]["id"], "Bench_Press");
    EXPECT_EQ(out[2]["id"], "ai_band_pull_apart_deluxe");
    EXPECT_EQ(out[2]["main_equipment"], "bodyweight");
    EXPECT_EQ(out[2]["counter_type"], "reps_and_weight");
    EXPECT_NE(out[3]["id"], "Bench_Press");  // the second occurrence gets an alternative
    EXPECT_EQ(out[3]["primary_target_muscle"], out[1]["primary_target_muscle"]);

    // Trained three days ago: both occurrences replaced, never by the same one.
    history.log(QStringLiteral("Bench_Press"), QStringLiteral("Bench Press"), QStringLiteral("barbell"),
                {QStringLiteral("chest")}, berlin(2024, 3, 31, 10));
    out = transformed(R"([{"exercise_name": "Bench Press"}, {"exercise_name": "Bench Press"}])");
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NE(out[0]["id"], "Bench_Press");
    EXPECT_NE(out[1]["id"], "Bench_Press");
    EXPECT_NE(out[0]["id"], out[1]["id"]);
}

TEST_F(CreateWorkoutToolTest, TopLevelFieldsDurationAndFollowUp) {
    history.session(QStringLiteral("Mon"), berlin(2024, 4, 1, 12), QStringLiteral("chest"), 3600);   // this week
    history.session(QStringLiteral("Sun"), berlin(2024, 3, 31, 18), QStringLiteral("legs"), 3600);   // last week
    auto h = handler();
    const Json result = run(h, "create_workout",
                            j(R"({"workout_duration_minutes": 45, "name": "Push", "explanation": "e",
                                  "exercises": [{"exercise_name": "Bench Press"}, {"exercise_name": "Crunch"}]})"));
    ASSERT_EQ(result["status"], "success") << result.dump();
    std::vector<std::string> keys;
    for (auto it = result.begin(); it != result.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"status", "workout_name", "exercise_count", "workout_id", "follow_up_context"}));
    EXPECT_EQ(result["workout_name"], "Push");
    EXPECT_EQ(result["exercise_count"], 2);
    EXPECT_EQ(result["follow_up_context"],
              "Workout created. User's streak is 4 weeks. This is workout 2 this week. Target duration: 45min.");
    ASSERT_EQ(recording->maps.size(), 1u);
    EXPECT_EQ(recording->maps[0]["target_duration_minutes"], 45);
    EXPECT_EQ(recording->reminders[0], berlin(2024, 4, 3, 9));
    ASSERT_TRUE(h.currentWorkout());
    EXPECT_EQ(h.currentWorkout()->workoutId, QString::fromStdString(result["workout_id"].get<std::string>()));
}

// A build without gamification still builds the workout: the streak reads 0.
TEST_F(CreateWorkoutToolTest, WithoutGamificationTheWorkoutIsBuiltWithAStreakOfZero) {
    withGamification = false;
    auto h = handler();
    const Json result = run(h, "create_workout", j(R"({"name": "Core", "exercises": [{"exercise_name": "Crunch"}]})"));
    ASSERT_EQ(result["status"], "success") << result.dump();
    EXPECT_EQ(result["follow_up_context"], "Workout created. User's streak is 0 weeks. This is workout 1 this week.");
    EXPECT_TRUE(h.currentWorkout());
}

struct DurationCase {
    const char *name;
    const char *duration;
    std::optional<int> written;
    const char *followUpTail;
};
void PrintTo(const DurationCase &c, std::ostream *os) { *os << c.name; }
const DurationCase kDurations[] = {
    {"ZeroNotWrittenButNamed", "0", std::nullopt, " Target duration: 0min."},
    {"HugeClampedWhereWritten", "1000000000", 600, " Target duration: 1000000000min."},
    {"AbsentNotNamed", "null", std::nullopt, " this week."},
};
class CreateDuration : public CreateWorkoutToolTest, public ::testing::WithParamInterface<DurationCase> {};
TEST_P(CreateDuration, WrittenClampedAndNamedAsReceived) {
    const DurationCase &c = GetParam();
    auto h = handler();
    const Json result = run(h, "create_workout",
                            j((std::string(R"({"workout_duration_minutes": )") + c.duration +
                               R"(, "workout": {"name": "W", "explanation": "", "exercises": [{"exercise_name": "Crunch"}]}})").c_str()));
    ASSERT_EQ(result["status"], "success") << result.dump();
    ASSERT_EQ(recording->maps.size(), 1u);
    if (c.written) {
        EXPECT_EQ(recording->maps[0]["target_duration_minutes"], *c.written);
    } else {
        EXPECT_FALSE(recording->maps[0].contains("target_duration_minutes"));
    }
    EXPECT_TRUE(QString::fromStdString(result["follow_up_context"].get<std::string>()).endsWith(QString::fromUtf8(c.followUpTail)))
        << result["follow_up_context"];
}
INSTANTIATE_TEST_SUITE_P(Table, CreateDuration, ::testing::ValuesIn(kDurations),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CreateWorkoutToolTest, TheWeekStartsMondayAtThePresentTimeOfDay) {
    const auto count = [&](const QDateTime &now) {
        time.setNow(now);
        recording->maps.clear();
        auto h = handler();
        const Json r = run(h, "create_workout", j(R"({"workout": {"name": "W", "exercises": [{"exercise_name": "Crunch"}]}})"));
        const QString text = QString::fromStdString(r["follow_up_context"].get<std::string>());
        return text.section(QStringLiteral("This is workout "), 1).section(QLatin1Char(' '), 0, 0).toInt() - 1;
    };
    history.session(QStringLiteral("a"), berlin(2024, 4, 1, 7, 59), QStringLiteral(""), 60);
    history.session(QStringLiteral("b"), berlin(2024, 4, 1, 8, 0), QStringLiteral(""), 60);
    history.session(QStringLiteral("c"), berlin(2024, 4, 1, 8, 1), QStringLiteral(""), 60);
    EXPECT_EQ(count(berlin(2024, 4, 1, 8, 0)), 1);  // Monday 08:00: only that moment
    history.session(QStringLiteral("d"), berlin(2024, 4, 7, 9, 0), QStringLiteral(""), 60);
    EXPECT_EQ(count(berlin(2024, 4, 7, 9, 0)), 1);  // Sunday: from Monday at 09:00, six days earlier
}

TEST_F(CreateWorkoutToolTest, RefusalsKeepTheCurrentWorkout) {
    auto current = Workout::create(&catalogue.service(), &users);
    current->workoutId = QStringLiteral("current");
    auto h = handler(current);
    std::string many = R"({"workout": {"name": "W", "exercises": [)";
    for (int i = 0; i < 31; ++i) many += std::string(i ? "," : "") + R"({"exercise_name": "Crunch"})";
    many += "]}}";
    EXPECT_EQ(run(h, "create_workout", j(many.c_str())).dump(),
              Json({{"status", "error"}, {"message", "A workout can hold at most 30 exercises."}}).dump());
    EXPECT_TRUE(recording->maps.empty());
    // Nothing left for the generator: its own refusal.
    const Json refused = run(h, "create_workout", j(R"({"workout": {"name": "W", "exercises": []}})"));
    EXPECT_EQ(refused["status"], "error");
    EXPECT_TRUE(QString::fromStdString(refused["message"].get<std::string>()).startsWith(QStringLiteral("Failed to create workout: ")))
        << refused.dump();
    EXPECT_EQ(h.currentWorkout(), current);
}

TEST_F(CreateWorkoutToolTest, ModifyKeepsTheIdOnlyWithACurrentWorkout) {
    auto h = handler();
    const char *args = R"({"workout": {"name": "W2", "explanation": "x", "exercises": [{"exercise_name": "Crunch"}]}})";
    Json result = run(h, "modify_workout", j(args));
    ASSERT_EQ(result["status"], "success") << result.dump();
    EXPECT_EQ(result["modified"], false);
    const std::string firstId = result["workout_id"].get<std::string>();
    auto current = h.currentWorkout();
    current->workoutReminderTime = berlin(2024, 4, 5, 18, 30);
    result = run(h, "modify_workout", j(args));
    EXPECT_EQ(result["modified"], true);
    EXPECT_EQ(result["workout_id"], firstId);
    EXPECT_NE(h.currentWorkout(), current);
    EXPECT_EQ(recording->reminders.back(), berlin(2024, 4, 5, 18, 30));
}

}  // namespace create_workout_tool_test
