#include "domain/user/user_equipment.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "features/assistant/domain/tools/coach_memory_fixture.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "support/null_workout_plan_service.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

namespace korvella {
// Reaches the handler's private profile lookup.
struct GeminiToolHandlerProbe {
    static std::shared_ptr<UserEquipmentProfile> activeEquipmentProfile(const GeminiToolHandler &handler) {
        return handler.activeEquipmentProfile();
    }
};
}  // namespace korvella

namespace gemini_tool_handler_test {

using namespace korvella;
using namespace korvella::test;

Json errorOf(const std::string &message) { return Json{{"status", "error"}, {"message", message}}; }

ModelFunctionCall callOf(const char *name, Json args = Json::object()) {
    return ModelFunctionCall{QString::fromUtf8(name), std::move(args), QString()};
}

// Profiles by id, recording what was asked; "broken" throws.
class RecordingProfiles : public UserEquipmentProfileServiceProtocol {
public:
    explicit RecordingProfiles(FakeUserService &users) : users_(users) {}
    void reset() override {}
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &profileId) override {
        asked.push_back(profileId);
        if (profileId == QLatin1String("broken")) throw std::runtime_error("profiles not loaded");
        return std::make_shared<UserEquipmentProfile>(users_, Json(), profileId);
    }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile>) override {}
    std::vector<QString> asked;

private:
    FakeUserService &users_;
};

class PlanHolder : public NullWorkoutPlanService {
public:
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return plan; }
    std::shared_ptr<WorkoutPlan> plan;
};

class GeminiToolHandlerTest : public CoachMemoryTest {
protected:
    GeminiToolHandler::Services services() {
        GeminiToolHandler::Services s;
        s.firestore = &db();
        s.plans = &plans;
        s.equipmentProfiles = [this]() -> UserEquipmentProfileServiceProtocol * { return &profiles; };
        return s;
    }
    GeminiToolHandler handler(std::optional<QString> userId = QStringLiteral("u1"),
                              std::shared_ptr<Workout> workout = nullptr) {
        return GeminiToolHandler(services(), std::move(userId), std::move(workout), std::nullopt);
    }
    std::shared_ptr<Workout> workoutWithProfile(std::optional<QString> profileId) {
        auto workout = Workout::create(&exercises, &users);
        workout->equipmentProfileId = std::move(profileId);
        return workout;
    }

    FakeUserService users;
    FakeExerciseService exercises;
    PlanHolder plans;
    RecordingProfiles profiles{users};
};

TEST_F(GeminiToolHandlerTest, DispatchesTheMemoryTools) {
    GeminiToolHandler h = handler();
    const ModelFunctionCall notes = callOf("save_trainer_notes", {{"notes", "Knee surgery in 2022."}});
    EXPECT_EQ(awaitTask(h.handle(notes))["status"], "success");
    EXPECT_EQ(notes.args, (Json{{"notes", "Knee surgery in 2022."}}));  // the caller's map is its own
    EXPECT_EQ(stored(QStringLiteral("trainer_notes"))["notes"], "Knee surgery in 2022.");

    EXPECT_EQ(awaitTask(h.handle(callOf("update_user_memory", {{"action", "add_entry"},
                                                               {"section", "milestones"},
                                                               {"data", {{"description", "First 5k"}}}}))),
              (Json{{"status", "success"},
                    {"message", "Memory updated (milestones)."},
                    {"section", "milestones"},
                    {"action", "add_entry"}}));
    const Json mood = awaitTask(h.handle(callOf("log_mood_check_in", {{"energy", 2}})));
    EXPECT_EQ(mood["entry"], (Json{{"date", "2024-04-03"}, {"energy", 2}, {"mood", 3}}));
    const Json memory = stored(QStringLiteral("user_memory"));
    EXPECT_EQ(memory["milestones"].size(), 1u);
    EXPECT_EQ(memory["mood_entries"].size(), 1u);
}

TEST_F(GeminiToolHandlerTest, TableRowsHaveArgumentStepsAndPrefixes) {
    for (const auto &row : GeminiToolHandler::toolTable()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(GeminiToolHandler::toolRow(row.name), &row);
        EXPECT_TRUE(row.failurePrefix.starts_with("Failed to "));
        ASSERT_TRUE(row.readArguments);
        const Json empty = Json::object();
        ToolArguments reader(empty, row.name);
        EXPECT_NO_THROW(row.readArguments(reader));
    }
}

struct RefusalCase {
    const char *tool;
    const char *message;
};
void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.tool; }

const RefusalCase kRefusals[] = {
    {"save_trainer_notes", "Trainer notes require user authentication."},
    {"update_user_memory", "User memory requires authentication."},
    {"log_mood_check_in", "Mood check-in requires authentication."},
    {"detect_profile_changes", "Profile change detection requires authentication."},
    {"confirm_profile_change", "Profile change confirmation requires authentication."},
    {"manage_injury", "Injury management requires authentication."},
};

class RefusedWithoutUser : public GeminiToolHandlerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedWithoutUser, NullAndEmptyIdsAlike) {
    const Json args = {{"notes", "x"}, {"action", "add_entry"}, {"section", "insights"}, {"data", {{"a", 1}}},
                       {"energy", 3}};
    for (std::optional<QString> uid : {std::optional<QString>(), std::optional<QString>(QString())}) {
        GeminiToolHandler h = handler(uid);
        EXPECT_EQ(awaitTask(h.handle(callOf(GetParam().tool, args))), errorOf(GetParam().message));
    }
    EXPECT_TRUE(stored(QStringLiteral("trainer_notes")).is_null());
    EXPECT_TRUE(stored(QStringLiteral("user_memory")).is_null());
}
INSTANTIATE_TEST_SUITE_P(Table, RefusedWithoutUser, ::testing::ValuesIn(kRefusals),
                         [](const auto &info) { return std::string(info.param.tool); });

TEST_F(GeminiToolHandlerTest, RefusalsAndUnknownNames) {
    GeminiToolHandler h = handler();
    EXPECT_EQ(awaitTask(h.handle(callOf("edit_workout", {{"operations", Json::array()}}))),
              errorOf("No active workout to edit. Create or start a workout first."));
    // Tools without a row in this build answer as unknown names do.
    EXPECT_EQ(awaitTask(h.handle(callOf("dance"))), errorOf("Unknown tool: dance"));
    // With a row, a tool whose service is missing says which.
    EXPECT_EQ(awaitTask(h.handle(callOf("adjust_plan_for_injury"))),
              errorOf("Failed to adjust plan for injury: the exercise service is not available in this build"));
    // With a workout to edit, the edit tool's row answers that its services are missing here.
    h.setCurrentWorkout(workoutWithProfile(std::nullopt));
    EXPECT_EQ(awaitTask(h.handle(callOf("edit_workout"))),
              errorOf("Failed to edit workout: the exercise log service is not available in this build"));
}

TEST_F(GeminiToolHandlerTest, WorkoutResultsReplaceTheCurrentWorkout) {
    const auto first = workoutWithProfile(std::nullopt);
    GeminiToolHandler h = handler(QStringLiteral("u1"), first);
    const auto built = workoutWithProfile(QStringLiteral("gym"));
    EXPECT_EQ(h.takeWorkoutResult({Json{{"status", "success"}}, built}), (Json{{"status", "success"}}));
    EXPECT_EQ(h.currentWorkout(), built);
    EXPECT_EQ(h.takeWorkoutResult({errorOf("Failed to create workout: x"), nullptr}),
              errorOf("Failed to create workout: x"));
    EXPECT_EQ(h.currentWorkout(), built);  // a failure keeps the workout
    EXPECT_EQ(GeminiToolHandlerProbe::activeEquipmentProfile(h)->id, QStringLiteral("gym"));
}

TEST_F(GeminiToolHandlerTest, ArgumentsTooLargeAreRefusedBeforeTheTool) {
    Json deep = "x";
    for (int i = 0; i < 9; ++i) deep = Json{{"k", deep}};
    GeminiToolHandler h = handler();
    EXPECT_EQ(awaitTask(h.handle(callOf("save_trainer_notes", {{"notes", "x"}, {"extra", deep}}))),
              errorOf("Arguments too large."));
    Json wide = {{"notes", "x"}, {"list", Json::array()}};
    for (int i = 0; i < 5000; ++i) wide["list"].push_back(i);
    EXPECT_EQ(awaitTask(h.handle(callOf("save_trainer_notes", wide))), errorOf("Arguments too large."));
    EXPECT_TRUE(stored(QStringLiteral("trainer_notes")).is_null());
}

TEST_F(GeminiToolHandlerTest, AbsentServiceIsReportedByTheTool) {
    GeminiToolHandler::Services none;
    GeminiToolHandler h(none, QStringLiteral("u1"), nullptr, std::nullopt);
    EXPECT_EQ(awaitTask(h.handle(callOf("save_trainer_notes", {{"notes", "x"}}))),
              errorOf("Failed to save trainer notes: the cloud document database is not available in this build"));
}

TEST_F(GeminiToolHandlerTest, WorkoutArgumentRules) {
    const Json inside = {{"workout", {{"name", "Push"}}}, {"workout_duration_minutes", 30}};
    EXPECT_EQ(GeminiToolHandler::workoutArguments(inside), (Json{{"name", "Push"}}));
    const Json topLevel = {{"name", "Push"}, {"workout", nullptr}};
    EXPECT_EQ(GeminiToolHandler::workoutArguments(topLevel), topLevel);
    EXPECT_THROW(GeminiToolHandler::workoutArguments({{"workout", "Push"}}), ToolArgumentError);

    GeminiToolHandler h = handler();
    EXPECT_THROW(awaitTask(h.handle(callOf("create_workout", {{"workout", Json::array()}}))), ToolArgumentError);
    EXPECT_THROW(awaitTask(h.handle(callOf("modify_workout", {{"workout", 3}}))), ToolArgumentError);
    EXPECT_THROW(awaitTask(h.handle(callOf("create_workout", {{"workout_duration_minutes", 30.5}}))),
                 ToolArgumentError);
    EXPECT_EQ(awaitTask(h.handle(callOf("create_workout", inside))),
              errorOf("Failed to create workout: the exercise log service is not available in this build"));
}

struct DurationCase {
    const char *name;
    Json value;
    std::optional<int> expected;
    bool fails = false;
};
void PrintTo(const DurationCase &c, std::ostream *os) { *os << c.name; }

const DurationCase kDurations[] = {
    {"Absent", nullptr, std::nullopt},
    {"Whole", 45, 45},
    {"WholeReal", 30.0, 30},
    {"Fraction", 30.5, std::nullopt, true},
    {"Text", "30", std::nullopt, true},
    {"Flag", true, std::nullopt, true},
    {"ClampedUp", -3, 1},
    {"ClampedDown", 1e308, 600},
    {"Infinity", std::numeric_limits<double>::infinity(), std::nullopt, true},
};

class TargetDuration : public ::testing::TestWithParam<DurationCase> {};

TEST_P(TargetDuration, IsAWholeNumberOfMinutes) {
    const DurationCase &c = GetParam();
    Json args = Json::object();
    if (!c.value.is_null()) args["workout_duration_minutes"] = c.value;
    if (c.fails) {
        EXPECT_THROW(GeminiToolHandler::targetDuration(args), ToolArgumentError);
    } else {
        EXPECT_EQ(GeminiToolHandler::targetDuration(args), c.expected);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, TargetDuration, ::testing::ValuesIn(kDurations),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeminiToolHandlerTest, ActiveEquipmentProfileOrder) {
    plans.plan = WorkoutPlan::create(&exercises, &users);
    plans.plan->equipmentProfileId = QStringLiteral("home");
    GeminiToolHandler h = handler(QStringLiteral("u1"), workoutWithProfile(QStringLiteral("gym")));
    EXPECT_EQ(GeminiToolHandlerProbe::activeEquipmentProfile(h)->id, QStringLiteral("gym"));
    h.setCurrentWorkout(workoutWithProfile(QString()));
    EXPECT_EQ(GeminiToolHandlerProbe::activeEquipmentProfile(h)->id, QStringLiteral("home"));
    plans.plan.reset();
    EXPECT_EQ(GeminiToolHandlerProbe::activeEquipmentProfile(h)->id, QStringLiteral("all_equipment"));
    h.setCurrentWorkout(workoutWithProfile(QStringLiteral("broken")));
    EXPECT_EQ(GeminiToolHandlerProbe::activeEquipmentProfile(h), nullptr);
    EXPECT_EQ(profiles.asked, (std::vector<QString>{QStringLiteral("gym"), QStringLiteral("home"),
                                                    QStringLiteral("all_equipment"), QStringLiteral("broken")}));
    // Looked up at each call: a lookup that has no service gives none.
    GeminiToolHandler::Services withoutProfiles = services();
    withoutProfiles.equipmentProfiles = [] { return static_cast<UserEquipmentProfileServiceProtocol *>(nullptr); };
    GeminiToolHandler bare(withoutProfiles, QStringLiteral("u1"), nullptr, std::nullopt);
    EXPECT_EQ(GeminiToolHandlerProbe::activeEquipmentProfile(bare), nullptr);
}

}  // namespace gemini_tool_handler_test

namespace gemini_tool_handler_test {

// Every declared tool, in the declarations' order.
const char *const kDeclaredTools[] = {
    "log_food", "scan_food", "get_nutrition_history", "get_calorie_summary", "update_calorie_goal",
    "create_workout", "modify_workout", "edit_workout", "query_workouts", "query_exercise_history",
    "suggest_exercises", "get_todays_plan", "log_weight", "get_muscle_balance", "get_recovery_status",
    "get_health_data", "get_weekly_summary", "get_progress_trends", "get_achievements", "compare_performance",
    "save_trainer_notes", "substitute_exercise", "calculate_progressive_overload", "detect_plateau",
    "recalculate_nutrition", "generate_daily_briefing", "reschedule_workout", "update_user_memory",
    "log_mood_check_in", "detect_profile_changes", "confirm_profile_change", "manage_injury",
    "adjust_plan_for_injury", "analyze_diet_patterns", "analyze_progress_photos", "analyze_photo_visually",
    "log_measurement", "assess_body_composition", "analyze_body_measurements", "analyze_weight_trends",
    "check_diet_compliance", "get_eating_window_status",
};

// The README names the tools without a row: exactly the declared ones the
// table lacks.
TEST(GeminiToolTable, ReadmeListsTheToolsWithoutARow) {
    QFile readme(QStringLiteral(KORVELLA_TEST_DATA "/../../../README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    // Once every declared tool has a row, the README has no such paragraph.
    const qsizetype start = text.indexOf(QStringLiteral("Not yet (they answer"));
    const QString paragraph = start < 0 ? QString() : text.mid(start, text.indexOf(QStringLiteral("\n\n"), start) - start);
    QStringList listed;
    static const QRegularExpression name(QStringLiteral("`([a-z_]+)`"));
    for (auto it = name.globalMatch(paragraph); it.hasNext();) listed << it.next().captured(1);
    QStringList missing;
    for (const char *tool : kDeclaredTools) {
        if (!GeminiToolHandler::toolRow(tool)) missing << QString::fromLatin1(tool);
    }
    listed.sort();
    missing.sort();
    EXPECT_EQ(listed, missing);
    for (const auto &row : GeminiToolHandler::toolTable()) {
        EXPECT_TRUE(std::any_of(std::begin(kDeclaredTools), std::end(kDeclaredTools),
                                [&](const char *t) { return row.name == t; }))
            << row.name;
    }
}

}  // namespace gemini_tool_handler_test
