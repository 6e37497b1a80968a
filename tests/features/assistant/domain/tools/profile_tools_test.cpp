// The profile and injury tools through the handler: the coach's memory on
// the real embedded document database, the user on the fake user service,
// and the plan's exercises looked up in the coach's fixture catalogue.

#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "features/assistant/domain/tools/coach_history_fixture.h"
#include "features/assistant/domain/tools/profile_tools.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/embedded_document_database.h"
#include "support/faulty_backends.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace profile_tools_test {

using namespace korvella;
using namespace korvella::test;

class ProfileToolsTest : public CoachHistoryTest {
protected:
    void SetUp() override {
        CoachHistoryTest::SetUp();
        identity.signIn(QStringLiteral("u1"), QStringLiteral("token-u1"));
        firestore = std::make_unique<EmbeddedDocumentDatabase>(memoryDir.filePath(QStringLiteral("documents.sqlite")),
                                                               identity, &time);
        faulty = std::make_unique<FaultyDocumentDatabase>(*firestore);
    }
    void TearDown() override {
        faulty.reset();
        firestore.reset();
        CoachHistoryTest::TearDown();
    }
    Json run(const char *tool, const char *args) {
        GeminiToolHandler::Services s = services();
        s.firestore = faulty.get();
        GeminiToolHandler handler(s, QStringLiteral("u1"), nullptr, std::nullopt);
        return awaitTask(handler.handle(ModelFunctionCall{QString::fromUtf8(tool), *parseJson(args), QString()}));
    }
    Json memory() {
        const DocumentSnapshot s = awaitTask(firestore->get(QStringLiteral("users/u1/settings/user_memory")));
        return s.exists ? s.data : Json();
    }
    Json injuries() { return memory().value("injuries", Json::array()); }
    std::vector<SplitCategory> &injured() { return users.user->bodyMetrics->injuries; }
    void storeInjuries(Json records) {
        awaitTask(firestore->set(QStringLiteral("users/u1/settings/user_memory"),
                                 Json{{"injuries", std::move(records)}, {"goals", Json{{"primary", "run"}}}}));
    }
    static Json record(const std::string &part, const char *status) {
        return Json{{"body_part", part}, {"severity", "mild"}, {"date_reported", "2024-03-01"},
                    {"last_updated", "2024-03-01"}, {"status", status}};
    }
    static QStringList parts(const Json &records) {
        QStringList out;
        for (const Json &r : records) out << QString::fromStdString(r["body_part"].get<std::string>());
        return out;
    }

    QTemporaryDir memoryDir;
    SessionIdentity identity;
    std::unique_ptr<EmbeddedDocumentDatabase> firestore;
    std::unique_ptr<FaultyDocumentDatabase> faulty;  // what the tools are given
};

// detect_profile_changes

TEST_F(ProfileToolsTest, DetectedChangesReadTheStoredProfileAndAreNoted) {
    auto &metrics = *users.user->bodyMetrics;
    metrics.goal = GoalType::strength;
    metrics.weight = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
    metrics.targetWeight = TrackedValue::fromValueAndUnit(176.37, UnitPounds::instance());
    const Json result = run("detect_profile_changes", R"({"changes": [
        {"field": "goal", "current_value": "ignored", "mentioned_value": "weight_loss", "confidence": "high"},
        {"field": "weight", "mentioned_value": "78"},
        {"field": "target_weight", "mentioned_value": "75", "confidence": "medium"},
        {"field": "activity_level", "mentioned_value": "veryActive", "confidence": "low"},
        {"field": "diet_preference", "current_value": "", "mentioned_value": "vegan"},
        {"field": "sleep", "current_value": "7h", "mentioned_value": "6h"},
        {"field": "goal", "mentioned_value": ""}]})");
    ASSERT_EQ(result["status"], "changes_detected") << result.dump();
    EXPECT_EQ(result["changes"].dump(),
              R"([{"field":"goal","current_value":"strength","mentioned_value":"weight_loss","confidence":"high"},)"
              R"({"field":"weight","current_value":"80.0","mentioned_value":"78","confidence":"medium"},)"
              R"({"field":"target_weight","current_value":"80.0","mentioned_value":"75","confidence":"medium"},)"
              R"({"field":"diet_preference","current_value":"unknown","mentioned_value":"vegan","confidence":"medium"},)"
              R"({"field":"sleep","current_value":"7h","mentioned_value":"6h","confidence":"medium"}])");
    EXPECT_EQ(result["confirmation_prompt"],
              "I noticed you mentioned some changes. Would you like me to update your profile?\n"
              "\u2022 Fitness Goal: strength \u2192 weight_loss\n"
              "\u2022 Current Weight: 80.0 \u2192 78\n"
              "\u2022 Target Weight: 80.0 \u2192 75\n"
              "\u2022 Diet Preference: unknown \u2192 vegan\n"
              "\u2022 sleep: 7h \u2192 6h\n\n"
              "Just say yes to confirm, or let me know if I misunderstood.");
    const Json insights = memory()["insights"];
    ASSERT_EQ(insights.size(), 1u);
    EXPECT_EQ(insights[0]["category"], "profile_change_detected");
    EXPECT_EQ(insights[0]["text"], "goal: strength \u2192 weight_loss; weight: 80.0 \u2192 78; target_weight: 80.0 "
                                   "\u2192 75; diet_preference: unknown \u2192 vegan; sleep: 7h \u2192 6h");
    // Nothing of the profile changes.
    EXPECT_EQ(metrics.goal, GoalType::strength);
    EXPECT_EQ(users.saves, 0);
}

TEST_F(ProfileToolsTest, DetectionRefusalsWriteNothing) {
    const std::string tooMany = [] {
        std::string list = "[";
        for (int i = 0; i < 21; ++i) list += std::string(i ? "," : "") + R"({"field": "goal", "mentioned_value": "x"})";
        return list + "]";
    }();
    const struct {
        std::string args;
        const char *status;
        const char *message;
    } cases[] = {
        {R"({"changes": [{"field": "goal", "mentioned_value": "x", "confidence": "low"}, {"field": "weight"}]})",
         "no_changes", "No valid changes detected."},
        {R"({"changes": []})", "error", "No changes provided."},
        {R"({"changes": "goal"})", "error", "No changes provided."},
        {R"({})", "error", "No changes provided."},
        {R"({"changes": ["goal"]})", "error", "Failed to detect profile changes: changes must hold maps."},
        {R"({"changes": [{"field": 3, "mentioned_value": "x"}]})", "error",
         "Failed to detect profile changes: field must be text."},
        {R"({"changes": [{"field": "goal", "mentioned_value": ")" + std::string(201, 'x') + R"("}]})", "error",
         "mentioned_value must be at most 200 characters."},
        {R"({"changes": )" + tooMany + "}", "error", "changes must hold at most 20 items."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.substr(0, 80));
        const Json result = run("detect_profile_changes", c.args.c_str());
        EXPECT_EQ(result["status"], c.status);
        EXPECT_EQ(result["message"], c.message);
    }
    EXPECT_TRUE(memory().is_null());
}

// confirm_profile_change

TEST_F(ProfileToolsTest, ConfirmedGoalsAndActivityLevelsAreSavedAndNoted) {
    auto &metrics = *users.user->bodyMetrics;
    Json result = run("confirm_profile_change", R"({"field": "goal", "new_value": "WEIGHT_LOSS"})");
    EXPECT_EQ(result.dump(),
              R"({"status":"success","updated_field":"goal","new_value":"WEIGHT_LOSS","note":"Goal updated. )"
              R"(Consider recalculating your nutrition plan to match your new goal."})");
    EXPECT_EQ(metrics.goal, GoalType::weight_loss);
    result = run("confirm_profile_change", R"({"field": "activity_level", "new_value": "VERYactive"})");
    EXPECT_EQ(result["note"], "Activity level updated. This affects your calorie calculations — consider "
                              "recalculating nutrition.");
    EXPECT_EQ(metrics.activityLevel, ActivityLevel::veryActive);
    EXPECT_EQ(users.saves, 2);
    const Json insights = memory()["insights"];
    ASSERT_EQ(insights.size(), 2u);
    EXPECT_EQ(insights[0]["category"], "profile_updated");
    EXPECT_EQ(insights[0]["text"], "goal changed to WEIGHT_LOSS");
    EXPECT_EQ(insights[1]["text"], "activity_level changed to VERYactive");
}

TEST_F(ProfileToolsTest, UnconfirmableChangesAreRefused) {
    const struct {
        const char *args;
        const char *message;
    } cases[] = {
        {R"({"field": "weight", "new_value": "78"})",
         "Cannot directly update field \"weight\". Use the appropriate tool (log_weight for weight, "
         "recalculate_nutrition for diet)."},
        {R"({"field": "activity_level", "new_value": "moderately_active"})", "Unknown activity level: moderately_active."},
        {R"({"field": "goal", "new_value": "bulk"})",
         "Unknown goal type: bulk. Valid: bodybuilding, strength, weight_loss, total_body_toning, total_bodybuilding, "
         "strength_building, general_fitness, sports_conditioning, fitness_boosting, chest_and_arms, glutes_and_legs, "
         "abs_and_stomach"},
        {R"({"field": "goal"})", "Both field and new_value are required."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(run("confirm_profile_change", c.args), (Json{{"status", "error"}, {"message", c.message}}));
    }
    EXPECT_EQ(users.user->bodyMetrics->goal, GoalType::total_bodybuilding);
    EXPECT_EQ(users.user->bodyMetrics->activityLevel, ActivityLevel::moderatelyActive);
    EXPECT_EQ(users.saves, 0);
    EXPECT_TRUE(memory().is_null());
}

// manage_injury

TEST_F(ProfileToolsTest, AReportedInjuryIsUpdatedInPlaceUntilResolved) {
    storeInjuries(Json::array());
    Json result = run("manage_injury", R"({"action": "report", "body_part": " Left Knee ", "severity": "mild"})");
    EXPECT_EQ(result.dump(),
              R"({"status":"success","action":"report","injury":{"body_part":"left knee","severity":"mild",)"
              R"("status":"active"},"active_injuries_count":1,"recommendations":["Please consult a medical )"
              R"(professional for proper diagnosis.","Train with caution. Reduce load on exercises involving your )"
              R"(left knee."]})");
    EXPECT_EQ(injured(), std::vector<SplitCategory>{SplitCategory::legs});
    time.advance(std::chrono::hours(24));
    result = run("manage_injury", R"({"action": "report", "body_part": "left knee", "description": "hurts on stairs"})");
    EXPECT_EQ(result["injury"]["severity"], "moderate");
    EXPECT_EQ(injuries().dump(),
              R"([{"body_part":"left knee","severity":"moderate","date_reported":"2024-04-03",)"
              R"("last_updated":"2024-04-04","status":"active","notes":"hurts on stairs"}])");
    EXPECT_EQ(injured(), std::vector<SplitCategory>{SplitCategory::legs});
    // The rest of the memory document stays.
    EXPECT_EQ(memory()["goals"], (Json{{"primary", "run"}}));

    result = run("manage_injury", R"({"action": "resolve", "body_part": "LEFT KNEE"})");
    EXPECT_EQ(result["injury"]["status"], "resolved");
    EXPECT_EQ(result["active_injuries_count"], 0);
    EXPECT_EQ(result["recommendations"].dump(),
              R"(["Great to hear! You can gradually return to full training for this area."])");
    EXPECT_EQ(injuries()[0]["status"], "resolved");
    EXPECT_EQ(injuries()[0]["resolved_date"], "2024-04-04");
    EXPECT_TRUE(injured().empty());
    // A resolved record is never reopened.
    EXPECT_EQ(run("manage_injury", R"({"action": "update", "body_part": "left knee"})")["message"],
              "No active injury found for \"left knee\".");
    run("manage_injury", R"({"action": "report", "body_part": "left knee", "severity": "severe"})");
    EXPECT_EQ(parts(injuries()), (QStringList{"left knee", "left knee"}));
    EXPECT_EQ(injuries()[1]["status"], "active");
    EXPECT_EQ(injured(), std::vector<SplitCategory>{SplitCategory::legs});
}

TEST_F(ProfileToolsTest, RecommendationsFollowTheSeverity) {
    const Json severe = run("manage_injury", R"({"action": "report", "body_part": "shoulder", "severity": "severe"})");
    EXPECT_EQ(severe["recommendations"].dump(),
              R"(["Please consult a medical professional for proper diagnosis.","Consider resting the affected area )"
              R"(completely.","I can adjust your workout plan to avoid this area — just ask me to modify your )"
              R"(plan for this injury."])");
    const Json moderate = run("manage_injury", R"({"action": "update", "body_part": "shoulder"})");
    EXPECT_EQ(moderate["recommendations"][1], "I can suggest exercise alternatives that avoid stressing your shoulder.");
    EXPECT_EQ(injuries()[0]["severity"], "moderate");
    EXPECT_EQ(injured(), std::vector<SplitCategory>{SplitCategory::shoulders});
}

// Resolving one knee leaves "legs" among the injuries while the other knee
// is still injured.
TEST_F(ProfileToolsTest, ACategoryStaysWhileAnotherActiveInjuryNeedsIt) {
    run("manage_injury", R"({"action": "report", "body_part": "left knee"})");
    run("manage_injury", R"({"action": "report", "body_part": "right knee"})");
    EXPECT_EQ(injured(), std::vector<SplitCategory>{SplitCategory::legs});
    run("manage_injury", R"({"action": "resolve", "body_part": "left knee"})");
    EXPECT_EQ(injured(), std::vector<SplitCategory>{SplitCategory::legs});
    run("manage_injury", R"({"action": "resolve", "body_part": "right knee"})");
    EXPECT_TRUE(injured().empty());
    EXPECT_EQ(users.saves, 2);
}

TEST_F(ProfileToolsTest, AnUnmappedBodyPartLeavesTheUserAlone) {
    injured() = {SplitCategory::chest};
    EXPECT_EQ(run("manage_injury", R"({"action": "report", "body_part": "jaw"})")["status"], "success");
    EXPECT_EQ(run("manage_injury", R"({"action": "resolve", "body_part": "jaw"})")["injury"]["status"], "resolved");
    EXPECT_EQ(injuries()[0]["status"], "resolved");
    EXPECT_EQ(injured(), std::vector<SplitCategory>{SplitCategory::chest});
    EXPECT_EQ(users.saves, 0);
}

TEST_F(ProfileToolsTest, TheEleventhRecordDropsTheLastResolvedOne) {
    Json records = Json::array();
    for (int i = 0; i < 10; ++i) records.push_back(record("part" + std::to_string(i), i == 1 || i == 5 ? "resolved" : "active"));
    storeInjuries(records);
    const Json result = run("manage_injury", R"({"action": "report", "body_part": "wrist"})");
    EXPECT_EQ(result["active_injuries_count"], 9);
    EXPECT_EQ(parts(injuries()), (QStringList{"part0", "part2", "part3", "part4", "part6", "part7", "part8", "part9",
                                              "wrist", "part1"}));
}

TEST_F(ProfileToolsTest, AnEleventhActiveInjuryIsRefusedAndNothingIsWritten) {
    Json records = Json::array();
    for (int i = 0; i < 10; ++i) records.push_back(record("part" + std::to_string(i), "active"));
    storeInjuries(records);
    const Json before = memory();
    EXPECT_EQ(run("manage_injury", R"({"action": "report", "body_part": "wrist"})"),
              (Json{{"status", "error"},
                    {"message", "10 active injuries are already recorded. Resolve one before reporting another."}}));
    EXPECT_EQ(memory(), before);
    EXPECT_TRUE(injured().empty());
    EXPECT_EQ(users.saves, 0);
    // An active one is still updated.
    EXPECT_EQ(run("manage_injury", R"({"action": "report", "body_part": "part3", "severity": "mild"})")["status"],
              "success");
}

TEST_F(ProfileToolsTest, InjuryRefusals) {
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {R"({"action": "report"})", "Both action and body_part are required."},
        {R"({"action": "report", "body_part": "   "})", "Both action and body_part are required."},
        {R"({"action": "heal", "body_part": "knee"})", "Invalid action: heal. Use report, update, or resolve."},
        {R"({"action": "resolve", "body_part": "ankle"})", "No active injury found for \"ankle\"."},
        {R"({"action": "report", "body_part": ")" + std::string(201, 'k') + R"("})",
         "body_part must be at most 200 characters."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.substr(0, 60));
        EXPECT_EQ(run("manage_injury", c.args.c_str())["message"], c.message);
    }
    EXPECT_TRUE(memory().is_null());
    // A long description is kept to its first 1,000 characters.
    run("manage_injury", (R"({"action": "report", "body_part": "neck", "description": ")" + std::string(1500, 'd') + R"("})").c_str());
    EXPECT_EQ(injuries()[0]["notes"].get<std::string>().size(), 1000u);
    EXPECT_EQ(injured(), std::vector<SplitCategory>{SplitCategory::shoulders});
}

// A memory document that cannot be read is never written over: its stored
// injuries would be lost.
TEST_F(ProfileToolsTest, AnUnreadableMemoryKeepsItsInjuries) {
    storeInjuries(Json::array({record("left knee", "active")}));
    int writes = 0;
    faulty->faults().setRule([&writes](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("set")) ++writes;
        if (op.kind == QLatin1String("get")) return Fault::failure(CloudErrorCode::internal, QStringLiteral("unreadable"));
        return std::nullopt;
    });
    const Json result = run("manage_injury", R"({"action": "report", "body_part": "wrist"})");
    EXPECT_EQ(result["status"], "error");
    EXPECT_TRUE(QString::fromStdString(result["message"].get<std::string>()).startsWith(QStringLiteral("Failed to manage injury: ")));
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(injured().empty());
    faulty->faults().clear();
    EXPECT_EQ(parts(injuries()), QStringList{QStringLiteral("left knee")});
}

struct CategoryCase {
    const char *bodyPart;
    std::optional<SplitCategory> category;
};
void PrintTo(const CategoryCase &c, std::ostream *os) { *os << c.bodyPart; }
class BodyPartCategories : public ::testing::TestWithParam<CategoryCase> {};
TEST_P(BodyPartCategories, MapExactlyThenByTheFirstContainedKey) {
    EXPECT_EQ(ManageInjuryTool::mapToSplitCategory(QString::fromUtf8(GetParam().bodyPart)), GetParam().category);
}
const CategoryCase kCategories[] = {
    {"left knee", SplitCategory::legs},      {"hip flexor", SplitCategory::legs},
    {"upper arm", SplitCategory::arms},      {"Rotator Cuff", SplitCategory::shoulders},
    {"neck", SplitCategory::shoulders},      {"lower back", SplitCategory::back},
    {"pectoral", SplitCategory::chest},      {"obliques", SplitCategory::abs},
    {"jaw", std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Table, BodyPartCategories, ::testing::ValuesIn(kCategories));

// adjust_plan_for_injury

class AdjustPlanTest : public ProfileToolsTest {
protected:
    // A one-week plan: Monday "Push" (overhead press, then a superset of
    // bench press and curls), Thursday an unnamed workout with a squat.
    void SetUp() override {
        ProfileToolsTest::SetUp();
        auto p = WorkoutPlan::create(&catalogue->service(), &users);
        p->schedule.push_back(WorkoutPlanWeek::create(&catalogue->service(), &users));
        const auto day = [&](int index, std::optional<QString> name, std::vector<WorkoutItemPtr> items) {
            auto w = Workout::create(&catalogue->service(), &users);
            w->name = std::move(name);
            w->setWorkoutItems(std::move(items));
            auto d = std::make_shared<WorkoutPlanDay>(&catalogue->service(), &users);
            d->setWorkouts({w});
            p->schedule.front()->setWorkoutPlanDay(index, d);
        };
        const std::vector<WorkoutExercisePtr> members = {
            exercise("Overhead_Press", "Overhead Press", {}), exercise("Bench_Press", "Bench Press", {}),
            exercise("Barbell_Curl", "Barbell Curl", {}), exercise("Goblet_Squat", "Goblet Squat", {})};
        day(1, QStringLiteral("Push"), {members[0], superSet({members[1], members[2]})});
        day(4, std::nullopt, {members[3]});
        plans.plan = p;
        // A catalogue lookup refreshes an exercise's stored instructions:
        // the plan is compared as it stands after one.
        for (const auto &member : members) (void)member->exerciseItem();
        before = p->dictionaryObject().dump();
    }
    void TearDown() override {
        if (plans.plan) {
            EXPECT_EQ(plans.plan->dictionaryObject().dump(), before) << "the plan is left as it was";
        }
        ProfileToolsTest::TearDown();
    }
    std::string before;
};

TEST_F(AdjustPlanTest, AMildShoulderInjuryCautionsEveryExerciseThatLoadsIt) {
    const Json result = run("adjust_plan_for_injury", R"({"body_part": "Shoulder", "severity": "mild"})");
    EXPECT_EQ(result["affected_muscles"].dump(), R"(["shoulders","deltoids","front deltoids","rear deltoids"])");
    EXPECT_EQ(result["affected_exercises"].dump(),
              R"([{"exercise":"Overhead Press","day":"Monday","workout":"Push","primary_match":true},)"
              R"({"exercise":"Bench Press","day":"Monday","workout":"Push","primary_match":false}])");
    EXPECT_EQ(result["modifications"].dump(),
              R"([{"exercise":"Overhead Press","day":"Monday","action":"caution","reason":"Mild injury — proceed )"
              R"(with Overhead Press but reduce weight by 20-30% and stop if you feel pain."},)"
              R"({"exercise":"Bench Press","day":"Monday","action":"caution","reason":"Mild injury — proceed )"
              R"(with Bench Press but reduce weight by 20-30% and stop if you feel pain."}])");
    EXPECT_EQ(result["summary"], "2 exercise(s) in your plan involve your shoulder.");
    EXPECT_EQ(result["severity"], "mild");
}

TEST_F(AdjustPlanTest, AModerateOneSubstitutesPrimaryMatchesOnly) {
    const Json result = run("adjust_plan_for_injury", R"({"body_part": "shoulder"})");
    const Json &mods = result["modifications"];
    ASSERT_EQ(mods.size(), 2u) << result.dump();
    EXPECT_EQ(mods[0].dump(),
              R"({"exercise":"Overhead Press","day":"Monday","action":"substitute","alternatives":["Barbell Curl",)"
              R"("Bench Press"],"reason":"Moderate injury — swap Overhead Press for an exercise that avoids your )"
              R"(shoulder."})");
    EXPECT_EQ(mods[1]["action"], "caution");
    EXPECT_EQ(result["severity"], "moderate");
}

TEST_F(AdjustPlanTest, ASevereKneeInjuryRemovesTheUnnamedWorkoutsSquat) {
    const Json result = run("adjust_plan_for_injury", R"({"body_part": "left knee", "severity": "severe"})");
    EXPECT_EQ(result["affected_exercises"].dump(),
              R"([{"exercise":"Goblet Squat","day":"Thursday","workout":"Workout","primary_match":true}])");
    EXPECT_EQ(result["modifications"][0]["action"], "remove");
    EXPECT_EQ(result["modifications"][0]["reason"],
              "Severe injury — remove Goblet Squat to avoid aggravating your left knee.");
}

TEST_F(AdjustPlanTest, AStoredMuscleNameMatchesByContainment) {
    // "lower_back" holds "back", one of the muscles a back injury loads.
    catalogue->entry("Overhead_Press")->primaryMuscles = {QStringLiteral("lower_back")};
    // A blank muscle name is contained in every text, yet matches nothing.
    catalogue->entry("Goblet_Squat")->primaryMuscles = {QString()};
    catalogue->entry("Goblet_Squat")->secondaryMuscles = {QStringLiteral(" ")};
    const Json result = run("adjust_plan_for_injury", R"({"body_part": "back", "severity": "mild"})");
    ASSERT_EQ(result["affected_exercises"].size(), 1u) << result.dump();
    EXPECT_EQ(result["affected_exercises"][0]["exercise"], "Overhead Press");
    EXPECT_EQ(result["affected_exercises"][0]["primary_match"], true);
}

TEST_F(AdjustPlanTest, NoPlanNoMatchAndUnknownParts) {
    EXPECT_EQ(run("adjust_plan_for_injury", R"({"body_part": "neck"})").dump(),
              R"({"status":"success","message":"Good news! Your current plan doesn't have exercises that directly )"
              R"(target your neck.","affected_exercises":[],"modifications":[]})");
    EXPECT_EQ(run("adjust_plan_for_injury", R"({"body_part": "jaw"})")["message"],
              "Could not determine which muscles are affected by \"jaw\".");
    EXPECT_EQ(run("adjust_plan_for_injury", R"({"severity": "mild"})")["message"], "body_part is required.");
    plans.plan->schedule.clear();
    before = plans.plan->dictionaryObject().dump();
    EXPECT_EQ(run("adjust_plan_for_injury", R"({"body_part": "knee"})").dump(),
              R"({"status":"no_plan","message":"No active workout plan to modify."})");
    plans.plan.reset();
    EXPECT_EQ(run("adjust_plan_for_injury", R"({"body_part": "knee"})")["status"], "no_plan");
}

TEST(AffectedMuscles, TheNamedEntryFirstThenContainedKeysOnce) {
    EXPECT_EQ(AdjustPlanForInjuryTool::resolveAffectedMuscles(QStringLiteral("lower back")),
              (QStringList{"lower back", "erector spinae", "back", "lats", "traps", "upper back"}));
    EXPECT_EQ(AdjustPlanForInjuryTool::resolveAffectedMuscles(QStringLiteral("hip")),
              (QStringList{"glutes", "hip flexors", "quadriceps"}));
    EXPECT_TRUE(AdjustPlanForInjuryTool::resolveAffectedMuscles(QStringLiteral("jaw")).isEmpty());
}

}  // namespace profile_tools_test
