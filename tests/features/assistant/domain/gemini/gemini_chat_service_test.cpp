#include "domain/nutrition/food_log_item.h"
#include "domain/workout_plan/workout.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "features/assistant/domain/gemini/gemini_tool_definitions.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "support/coach_chat_fixture.h"
#include "support/coach_fixture_catalogue.h"
#include "support/scripted_random_source.h"
#include "services/workout_plan/generator_fixture.h"
#include "services/workout_plan_generator/workout_plan_generator_service.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <set>

namespace korvella {
// Reaches the service's private steps.
struct GeminiChatServiceProbe {
    static Json toolResponse(const QString &name, const Json &result) {
        return GeminiChatService::buildGeminiToolResponse(name, result);
    }
    static void setLastTool(GeminiChatService &s, std::optional<QString> name, std::optional<Json> result) {
        s.lastToolName_ = std::move(name);
        s.lastToolResult_ = std::move(result);
    }
    static void setPendingWorkout(GeminiChatService &s, std::optional<QString> name, std::optional<Json> result) {
        s.pendingWorkoutToolName_ = std::move(name);
        s.pendingWorkoutToolResult_ = std::move(result);
    }
    static bool hasPendingWorkout(const GeminiChatService &s) { return s.pendingWorkoutToolName_.has_value(); }
    static GeminiResponsePtr typed(GeminiChatService &s, const QString &text) {
        return s.buildTypedResponseFromText(text);
    }
};
}  // namespace korvella

namespace gemini_chat_service_test {

using namespace korvella;
using namespace korvella::test;
using Probe = GeminiChatServiceProbe;

Json j(const char *text) { return *parseJson(text); }

// ---- declarations ---------------------------------------------------------------

TEST(GeminiToolDefinitions, FortyTwoDistinctNamesInTheirOrder) {
    const auto tools = GeminiToolDefinitions::allTools();
    ASSERT_EQ(tools.size(), 42u);
    std::set<QString> names;
    for (const auto &t : tools) names.insert(t.name);
    EXPECT_EQ(names.size(), 42u);
    EXPECT_EQ(tools.front().name, QStringLiteral("log_food"));
    EXPECT_EQ(tools[5].name, QStringLiteral("create_workout"));
    EXPECT_EQ(tools[27].name, QStringLiteral("update_user_memory"));
    EXPECT_EQ(tools.back().name, QStringLiteral("get_eating_window_status"));

    QStringList empty;
    for (const auto &t : tools) {
        ASSERT_TRUE(t.parameters) << t.name.toStdString();
        if (t.parameters->properties.empty()) empty << t.name;
    }
    EXPECT_EQ(empty, (QStringList{"get_calorie_summary", "get_todays_plan", "get_muscle_balance", "get_recovery_status",
                                  "get_weekly_summary", "get_achievements", "compare_performance",
                                  "generate_daily_briefing", "assess_body_composition", "get_eating_window_status"}));

    const ModelSchema &create = *tools[5].parameters;
    ASSERT_EQ(create.properties.size(), 2u);
    EXPECT_EQ(create.properties[0].first, QStringLiteral("workout_duration_minutes"));
    EXPECT_TRUE(create.properties[0].second.nullable);
    EXPECT_EQ(create.properties[1].first, QStringLiteral("workout"));
    EXPECT_EQ(create.required, (QStringList{"workout_duration_minutes", "workout"}));
}

TEST(GeminiToolDefinitions, EveryReadBuildsAFreshList) {
    auto first = GeminiToolDefinitions::allTools();
    first.front().name = QStringLiteral("changed");
    EXPECT_EQ(GeminiToolDefinitions::allTools().front().name, QStringLiteral("log_food"));
}

// The table of the handler holds exactly the declared tools.
TEST(GeminiToolDefinitions, HandlerRowsAreTheDeclaredNames) {
    QStringList expected = GeminiToolDefinitions::names();
    QStringList rows;
    for (const auto &row : GeminiToolHandler::toolTable()) rows << QString::fromUtf8(row.name.data(), qsizetype(row.name.size()));
    std::sort(expected.begin(), expected.end());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, expected);
}

// ---- small companions -------------------------------------------------------------

struct SelectorCase {
    const char *name;
    const char *raw;
    const char *expected;
};
void PrintTo(const SelectorCase &c, std::ostream *os) { *os << c.name; }
const SelectorCase kSelectorCases[] = {
    {"Default", "gemini-3.5-flash", "gemini-3.5-flash"},
    {"TrimmedAllowedName", " gemini-2.5-flash ", "gemini-2.5-flash"},
    {"ThirdAllowed", "gemini-3.7-flash", "gemini-3.7-flash"},
    {"OtherCaseIsNotAllowed", "Gemini-2.5-Flash", "gemini-3.5-flash"},
    {"Unknown", "gemini-1.0-pro", "gemini-3.5-flash"},
    {"Empty", "", "gemini-3.5-flash"},
};
class ModelSelector : public ::testing::TestWithParam<SelectorCase> {};
TEST_P(ModelSelector, ResolvesToAnAllowedName) {
    EXPECT_EQ(GeminiModelSelector::resolve(QString::fromUtf8(GetParam().raw)), QString::fromUtf8(GetParam().expected));
}
INSTANTIATE_TEST_SUITE_P(Table, ModelSelector, ::testing::ValuesIn(kSelectorCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(GeminiChatCompanions, GuardsBatchAndSkippableErrors) {
    EXPECT_STREQ(GeminiStreamGuard::missingResponseError(QStringLiteral("assistant_chat")).what(),
                 "Gemini stream completed without final response (assistant_chat)");
    EXPECT_EQ(GeminiStreamGuard::inlineFallbackMessage(QStringLiteral("Oops")), QStringLiteral("Oops [code: AI_STREAM_005]"));
    EXPECT_NO_THROW(GeminiToolLoopGuard::ensureComplete({}));
    EXPECT_THROW(GeminiFunctionResponseBatch::build({}), std::invalid_argument);
    const ModelContent batch = GeminiFunctionResponseBatch::build(
        {ModelPart::functionResponse("a", Json::object(), "1"), ModelPart::functionResponse("b", Json::object())});
    EXPECT_EQ(batch.role, QStringLiteral("user"));
    EXPECT_EQ(batch.parts.size(), 2u);

    EXPECT_TRUE(isSkippableFirebaseAiStreamParseError(QStringLiteral("FormatException: Unexpected character")));
    EXPECT_TRUE(isSkippableFirebaseAiStreamParseError(QStringLiteral("Unhandled format for Content: {role: model}")));
    EXPECT_TRUE(isSkippableFirebaseAiStreamParseError(QStringLiteral("Unhandled format for FinishReason: MALFORMED_FUNCTION_CALL")));
    EXPECT_FALSE(isSkippableFirebaseAiStreamParseError(QStringLiteral("Unhandled format for Candidate: {x: 1}")));
    EXPECT_FALSE(isSkippableFirebaseAiStreamParseError(QStringLiteral("HTTP status 500 INTERNAL: boom")));
}

// ---- what the model is given back ----------------------------------------------------

struct ReducedCase {
    const char *name;
    const char *tool;
    const char *result;
    const char *expected;  // "=" for the result unchanged
};
void PrintTo(const ReducedCase &c, std::ostream *os) { *os << c.name; }
const ReducedCase kReducedCases[] = {
    {"PhotoVisualDropsTextsAndPaths", "analyze_photo_visually",
     R"({"status":"success","analysis_text":"x","photo_path":"/p","before_photo_path":"/b","after_photo_path":"/a","mode":"single","note":"old"})",
     R"({"status":"success","mode":"single","note":"A rich visual analysis card is shown below your message. Write a brief, encouraging comment. Do NOT repeat the analysis."})"},
    {"LogFoodDropsFoods", "log_food", R"({"status":"success","items_logged":1,"foods":[{"name":"Egg"}],"remaining_calories":"1200"})",
     R"({"status":"success","items_logged":1,"remaining_calories":"1200","note":"A calorie summary card is shown below your message with the full food breakdown. Keep your text to 1-2 sentences (e.g., \"Logged! You have X kcal remaining\"). Do NOT list the foods or macros."})"},
    {"ScanFoodErrorKeepsMessage", "scan_food", R"({"status":"error","message":"Failed to scan food: x"})",
     R"({"status":"error","message":"Failed to scan food: x","note":"A calorie summary card is shown below your message with the full food breakdown. Keep your text to 1-2 sentences (e.g., \"Logged! You have X kcal remaining\"). Do NOT list the foods or macros."})"},
    {"BriefingStatusOnly", "generate_daily_briefing", R"({"status":"success","greeting":"Hi","stats":[1]})",
     R"({"status":"success","note":"A daily briefing card is shown below your message with all stats, metrics, and details. Write a brief, motivational greeting for the time of day. Do NOT repeat stats or metrics."})"},
    {"OverloadRenamesExercise", "calculate_progressive_overload", R"({"recommendation":"add 2.5 kg","status":"success","exercise_name":"Bench Press","weights":[1]})",
     R"({"status":"success","exercise":"Bench Press","recommendation":"add 2.5 kg","note":"A progressive overload card is shown below with the full recommendation. Write 1 brief sentence of encouragement. Do NOT repeat weights, reps, or reasoning."})"},
    {"PlateauMissingKeyIsNull", "detect_plateau", R"({"status":"success"})",
     R"({"status":"success","plateau_detected":null,"note":"A plateau analysis card is shown below with details and suggestions. Write 1-2 sentences of context. Do NOT repeat the suggestions list."})"},
    {"MoodCheckIn", "log_mood_check_in", R"({"status":"success","energy":2,"recommendation":"rest"})",
     R"({"status":"success","recommendation":"rest","note":"A mood check-in card is shown below with scores and trends. Write a brief empathetic response. Do NOT repeat the numbers."})"},
    {"DietPatterns", "analyze_diet_patterns", R"({"status":"success","period_days":14,"insights":[]})",
     R"({"status":"success","period_days":14,"note":"A diet insights card is shown below with all pattern analysis. Write 1-2 sentences highlighting the most actionable insight. Do NOT list all the insights."})"},
    {"WeightTrends", "analyze_weight_trends", R"({"status":"success","analysis_type":"overview","goal_direction":"lose","rate":1})",
     R"({"status":"success","analysis_type":"overview","goal_direction":"lose","note":"A weight coaching card is shown below with trend data and metrics. Write 1-2 brief coaching sentences. Do NOT repeat the numbers."})"},
    {"BodyComposition", "assess_body_composition", R"({"status":"error","message":"m"})",
     R"({"status":"error","note":"A body assessment card is shown below with the full analysis including body fat estimate and recommendations. Write a brief encouraging comment. Do NOT repeat the metrics or suggestion list."})"},
    {"Measurements", "analyze_body_measurements", R"({"status":"success","focus":"overview","values":[1]})",
     R"({"status":"success","focus":"overview","note":"A measurement analysis card is shown below with all trends and changes. Write 1-2 brief sentences. Do NOT repeat the measurement values."})"},
    {"RecalculateDropsCurrentPlan", "recalculate_nutrition", R"({"status":"success","current_plan":{"calories":2000},"new_calories":1800})",
     R"({"status":"success","new_calories":1800,"note":"The nutrition plan change has been applied. Confirm it in one short sentence. Do NOT repeat the numbers."})"},
    {"DietCompliance", "check_diet_compliance", R"({"status":"success","score":0.5})",
     R"({"status":"success","note":"A diet compliance card is shown below with the full analysis. Write 1-2 brief coaching sentences. Do NOT repeat the details."})"},
    {"EatingWindowRenamesFlag", "get_eating_window_status", R"({"status":"success","currently_in_eating_window":false,"window_start":"12:00"})",
     R"({"status":"success","is_eating_window":false,"note":"A fasting status card is shown below with window details. Write a brief comment. Do NOT repeat the times."})"},
    {"EatingWindowWithoutStyleIsWhole", "get_eating_window_status", R"({"status":"no_eating_style","message":"none set"})", "="},
    {"OtherToolsUnchanged", "get_weekly_summary", R"({"status":"success","workouts":3})", "="},
};
class ReducedToolResponse : public ::testing::TestWithParam<ReducedCase> {};
TEST_P(ReducedToolResponse, HoldsTheRowsKeysInOrder) {
    const ReducedCase &c = GetParam();
    const Json result = j(c.result);
    const Json got = Probe::toolResponse(QString::fromUtf8(c.tool), result);
    const Json expected = std::string_view(c.expected) == "=" ? result : j(c.expected);
    EXPECT_EQ(got.dump(), expected.dump());
}
INSTANTIATE_TEST_SUITE_P(Table, ReducedToolResponse, ::testing::ValuesIn(kReducedCases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- scripted sends ----------------------------------------------------------------------

constexpr const char *kStream = R"("match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"})";
constexpr const char *kWhole = R"("match": {"method": "POST", "path": ":generateContent"})";

std::string call(const char *name, const char *args, const char *id) {
    return std::string(R"({"functionCall": {"name": ")") + name + R"(", "args": )" + args + R"(, "id": ")" + id + "\"}}";
}
std::string modelReply(const std::string &parts) {
    return R"({"candidates": [{"content": {"role": "model", "parts": [)" + parts + "]}}]}";
}
// A stream as the service sends it: its last event's candidate gives the
// finish reason (the client takes a stream closed without one as cut).
std::string streamStep(const std::vector<std::string> &events, const std::string &expect = "{}") {
    std::vector<std::string> sent = events;
    if (!sent.empty()) {
        Json last = j(sent.back().c_str());
        if (last.contains("json") && last["json"].contains("candidates") && last["json"]["candidates"].is_array() &&
            !last["json"]["candidates"].empty()) {
            last["json"]["candidates"][0]["finishReason"] = "STOP";
            sent.back() = last.dump();
        }
    }
    std::string out = std::string("{") + kStream + R"(, "expect": )" + expect + R"(, "reply": {"events": [)";
    for (size_t i = 0; i < sent.size(); ++i) out += (i ? "," : "") + sent[i];
    return out + "]}}";
}
std::string wholeStep(const std::string &body, const std::string &expect = "{}") {
    return std::string("{") + kWhole + R"(, "expect": )" + expect + R"(, "reply": {"status": 200, "body": )" + body + "}}";
}
std::string ev(const std::string &json) { return R"({"json": )" + json + "}"; }
Json steps(const std::vector<std::string> &list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + list[i];
    return j((out + "]").c_str());
}

const char *kNotes = R"({"notes": "Left knee hurts on squats"})";

class GeminiChatServiceTest : public CoachChatTest {};

TEST_F(GeminiChatServiceTest, CallsFirstThenTheLastRoundsTextIsTheAnswer) {
    script(steps({
        streamStep({ev(modelReply(call("save_trainer_notes", kNotes, "c1")))},
                   R"({"lastContent": {"role": "user", "parts": ["text"]}, "functionDeclarations": 42,
                       "present": ["/systemInstruction", "/safetySettings/3"], "absent": ["/generationConfig", "/toolConfig"]})"),
        wholeStep(modelReply(R"({"text": "Noted, I will go easy on your knee."})"),
                  R"({"functionResponses": [{"name": "save_trainer_notes", "id": "c1"}]})"),
    }));
    start();
    const ChatSendOutcome out = send(QStringLiteral("My knee hurts"));
    ASSERT_TRUE(out.finished) << out.errorText().toStdString();
    EXPECT_EQ(out.deltas, (std::vector<QString>{"Noted, I will go easy on your knee."}));
    EXPECT_EQ(out.doneEvents, 1);
    auto text = std::dynamic_pointer_cast<const GeminiTextResponse>(out.response);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QStringLiteral("Noted, I will go easy on your knee."));
    EXPECT_EQ(text->toolName(), QStringLiteral("save_trainer_notes"));
    EXPECT_EQ(service->toolRuns(), (std::vector<GeminiToolRun>{{"save_trainer_notes", true}}));
    EXPECT_FALSE(stored(QStringLiteral("trainer_notes")).is_null());
    // The history: user message, the model's call, the round message, the reply.
    ASSERT_EQ(service->history().size(), 4u);
    EXPECT_EQ(service->history()[2].role, QStringLiteral("user"));
    // The whole "tools" field as sent.
    QFile golden(QStringLiteral(KORVELLA_CHAT_GOLDEN "/tools_field.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_EQ(bodies()[0]["tools"].dump(1), parseJson(golden.readAll().toStdString())->dump(1));
}

TEST_F(GeminiChatServiceTest, TextOfARoundReplyWithCallsIsNeverUsed) {
    script(steps({
        streamStep({ev(modelReply(R"({"text": "Let me note that. "})")),
                    ev(modelReply(call("save_trainer_notes", kNotes, "c1")))}),
        wholeStep(modelReply(R"({"text": "Saving again."},)" + call("save_trainer_notes", kNotes, "c2"))),
        wholeStep(modelReply(R"({"text": "Done."})")),
    }));
    start();
    const ChatSendOutcome out = send(QStringLiteral("Remember my knee"));
    ASSERT_TRUE(out.finished) << out.errorText().toStdString();
    EXPECT_EQ(out.deltas, (std::vector<QString>{"Let me note that. ", "Let me note that. Done."}));
    EXPECT_EQ(out.response->text(), QStringLiteral("Let me note that. Done."));
}

TEST_F(GeminiChatServiceTest, CallsPendingAfterEightRoundsEndTheSendWithEffectsKept) {
    std::vector<std::string> list = {streamStep({ev(modelReply(call("save_trainer_notes", kNotes, "c0")))})};
    for (int round = 1; round <= 8; ++round) {
        list.push_back(wholeStep(modelReply(call("save_trainer_notes", kNotes, ("c" + std::to_string(round)).c_str()))));
    }
    script(steps(list));
    start();
    const ChatSendOutcome out = send(QStringLiteral("Keep going"));
    EXPECT_FALSE(out.finished);
    EXPECT_EQ(out.doneEvents, 0);
    EXPECT_EQ(out.errorText(), QStringLiteral("Gemini tool loop exhausted its safety limit (streaming_message)"));
    EXPECT_EQ(service->toolRuns().size(), 8u);
    EXPECT_FALSE(stored(QStringLiteral("trainer_notes")).is_null());
}

TEST_F(GeminiChatServiceTest, EverySkippableChunkMeansOneResendWithoutStreaming) {
    script(steps({
        streamStep({R"({"raw": "data: {not json\n\n"})", R"({"raw": "data: {\"candidates\": [{}], \"oops\n\n"})"}),
        wholeStep(modelReply(R"({"text": "Hello!"})"), R"({"lastContent": {"role": "user", "parts": ["text"]}})"),
    }));
    start();
    const ChatSendOutcome out = send(QStringLiteral("Hi"));
    ASSERT_TRUE(out.finished) << out.errorText().toStdString();
    EXPECT_EQ(out.deltas, (std::vector<QString>{"Hello!"}));
    EXPECT_EQ(service->history().size(), 2u);  // the message once, then the answer
}

TEST_F(GeminiChatServiceTest, AnEmptyTextChunkRepeatsTheWholeText) {
    script(steps({streamStep({ev(modelReply(R"({"text": "Hi"})")), ev(modelReply(R"({"text": ""})")),
                              ev(modelReply(R"({"text": " there"})"))})}));
    start();
    const ChatSendOutcome out = send(QStringLiteral("Hello"));
    ASSERT_TRUE(out.finished) << out.errorText().toStdString();
    EXPECT_EQ(out.deltas, (std::vector<QString>{"Hi", "Hi", "Hi there"}));
    EXPECT_EQ(out.response->text(), QStringLiteral("Hi there"));
}

TEST_F(GeminiChatServiceTest, TwoCallsGiveOneRoundMessageInOrderAndAThrowingToolDoesNotStopTheNext) {
    // The first call's "workout" is not a map: the handler throws before any tool.
    script(steps({
        streamStep({ev(modelReply(call("create_workout", R"({"workout": 5})", "c1") + "," +
                                  call("save_trainer_notes", kNotes, "c2")))}),
        wholeStep(modelReply(R"({"text": "Saved your note."})"),
                  R"({"lastContent": {"role": "user", "parts": ["functionResponse", "functionResponse"]},
                      "functionResponses": [{"name": "create_workout", "id": "c1"}, {"name": "save_trainer_notes", "id": "c2"}]})"),
    }));
    start();
    const ChatSendOutcome out = send(QStringLiteral("Plan and note"));
    ASSERT_TRUE(out.finished) << out.errorText().toStdString();
    EXPECT_EQ(service->toolRuns(), (std::vector<GeminiToolRun>{{"create_workout", false}, {"save_trainer_notes", true}}));
    const Json round = bodies()[1]["contents"].back()["parts"];
    EXPECT_EQ(round[0]["functionResponse"]["response"].dump(),
              Json({{"error", true}, {"message", "Tool \"create_workout\" failed: workout must be an object."}}).dump());
    auto text = std::dynamic_pointer_cast<const GeminiTextResponse>(out.response);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->toolName(), QStringLiteral("save_trainer_notes"));
}

TEST_F(GeminiChatServiceTest, ImageAndAudioFollowTheText) {
    script(steps({streamStep({ev(modelReply(R"({"text": "Looks tasty."})"))},
                             R"({"lastContent": {"role": "user", "parts": ["text", "inlineData:image/jpeg", "inlineData:audio/m4a"]}})")}));
    start();
    const ChatSendOutcome out = send(QStringLiteral("What is this?"), QByteArray("jpeg"), QByteArray("m4a"));
    EXPECT_TRUE(out.finished) << out.errorText().toStdString();
}

TEST_F(GeminiChatServiceTest, TruncatingKeepsWholeTurnsUpToTheNextUserMessage) {
    script(steps({
        streamStep({ev(modelReply(call("save_trainer_notes", kNotes, "c1")))}),
        wholeStep(modelReply(R"({"text": "Noted."})")),
        streamStep({ev(modelReply(R"({"text": "Second."})"))}),
        streamStep({ev(modelReply(R"({"text": "Third."})"))}),
    }));
    start();
    for (const char *m : {"one", "two", "three"}) ASSERT_TRUE(send(QString::fromUtf8(m)).finished);
    const auto all = service->history();
    ASSERT_EQ(all.size(), 8u);  // 4 for the first turn, 2 each after
    service->truncateHistoryTo(2);
    const auto kept = service->history();
    ASSERT_EQ(kept.size(), 6u);
    EXPECT_EQ(kept, std::vector<ModelContent>(all.begin(), all.begin() + 6));
    service->truncateHistoryTo(5);
    EXPECT_EQ(service->history().size(), 6u);
    service->truncateHistoryTo(0);
    EXPECT_TRUE(service->hasSession());
    EXPECT_TRUE(service->history().empty());
}

TEST_F(GeminiChatServiceTest, WithoutAUserNoMemoryDocumentIsRead) {
    int reads = 0;
    faulty->faults().setRule([&](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("get") || op.kind == QLatin1String("query")) {
            ++reads;
            return Fault::failure(CloudErrorCode::internal, QStringLiteral("no reads"));
        }
        return std::nullopt;
    });
    notConfigured();
    start(std::nullopt);
    EXPECT_EQ(reads, 0);
    EXPECT_FALSE(service->trainerNotes());
    EXPECT_FALSE(service->userMemory());
    // With a user the same store is read (and its failure gives null).
    start(QStringLiteral("u1"));
    EXPECT_EQ(reads, 2);
    EXPECT_FALSE(service->trainerNotes());
}

TEST_F(GeminiChatServiceTest, TheNotConfiguredClientInitialisesAndFailsTheSend) {
    notConfigured();
    start();
    EXPECT_TRUE(service->systemInstruction());
    const ChatSendOutcome out = send(QStringLiteral("Hi"));
    EXPECT_FALSE(out.finished);
    EXPECT_TRUE(out.deltas.empty());
    ASSERT_TRUE(out.error);
    EXPECT_THROW(std::rethrow_exception(out.error), ModelNotConfiguredError);
    EXPECT_TRUE(service->history().empty());
}

TEST_F(GeminiChatServiceTest, AReplyTheClientCannotReadEndsTheSendAndKeepsTheHistory) {
    script(steps({
        streamStep({ev(modelReply(R"({"text": "Hi"})"))}),
        streamStep({R"({"json": {"error": {"code": 500, "status": "INTERNAL", "message": "boom"}}})"}),
    }));
    start();
    ASSERT_TRUE(send(QStringLiteral("one")).finished);
    const auto before = service->history();
    const ChatSendOutcome out = send(QStringLiteral("two"));
    EXPECT_FALSE(out.finished);
    EXPECT_TRUE(out.errorText().contains(QStringLiteral("INTERNAL"))) << out.errorText().toStdString();
    EXPECT_EQ(service->history(), before);
}

TEST_F(GeminiChatServiceTest, ACancelDuringTheThirdRoundStartsNoFurtherToolCall) {
    script(steps({
        streamStep({ev(modelReply(call("save_trainer_notes", kNotes, "c1")))}),
        wholeStep(modelReply(call("save_trainer_notes", kNotes, "c2"))),
        wholeStep(modelReply(call("save_trainer_notes", kNotes, "c3") + "," + call("save_trainer_notes", kNotes, "c4"))),
    }));
    start();
    std::shared_ptr<GeminiChatStream> stream = service->sendStreamingWithTracking(QStringLiteral("go"));
    int sets = 0;
    faulty->faults().setRule([&](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("set") && ++sets == 3) stream->cancel();  // inside round 3's first call
        return std::nullopt;
    });
    int signals = 0;
    QObject::connect(stream.get(), &GeminiChatStream::event, [&] { ++signals; });
    QObject::connect(stream.get(), &GeminiChatStream::ended, [&] { ++signals; });
    stream->start();
    ASSERT_TRUE(settleEventLoop([&] { return stream->isCancelled(); }, 10000));
    drainEventLoop(20);
    EXPECT_EQ(sets, 3);
    EXPECT_EQ(service->toolRuns().size(), 3u);
    EXPECT_EQ(signals, 0);
    EXPECT_EQ(server->requests().size(), 3u);  // no fourth request
}

// ---- typed responses ---------------------------------------------------------------------

struct TypedCase {
    const char *name;
    const char *tool;    // null: no tool ran
    const char *result;
    const char *pendingTool;  // a workout outcome of the same send
    const char *pendingResult;
    bool withWorkout;
    const char *kind;          // "text", "nutrition", "workout"
    const char *cardFactory;   // for text: the factory asked, "" for none
};
void PrintTo(const TypedCase &c, std::ostream *os) { *os << c.name; }
const TypedCase kTypedCases[] = {
    {"LogFoodTwoFoods", "log_food",
     R"({"status":"success","meal_type":"lunch","foods":[{"name":"Rice","quantity_string":"1 cup","calories":200,"protein":4,"carbs":45,"fats":0.5},{"calories":90}]})",
     nullptr, nullptr, false, "nutrition", ""},
    {"LogFoodEmptyFoodsFallsThrough", "log_food", R"({"status":"success","foods":[]})", nullptr, nullptr, false, "text", ""},
    {"ScanFood", "scan_food", R"({"status":"success","foods":[{"name":"Apple"}]})", nullptr, nullptr, false, "nutrition", ""},
    {"LogFoodErrorIsText", "log_food", R"({"status":"error","message":"Failed to log food: x"})", nullptr, nullptr, false, "text", ""},
    {"EditModifiedWithoutSuccess", "edit_workout", R"({"status":"partial","modified":true})", nullptr, nullptr, true, "workout", ""},
    {"WorkoutWithoutCurrentWorkoutIsText", "create_workout", R"({"status":"success"})", nullptr, nullptr, false, "text", ""},
    {"CreateThenWeeklySummaryGivesTheWorkout", "get_weekly_summary", R"({"status":"success"})", "create_workout",
     R"({"status":"success"})", true, "workout", ""},
    {"CreateThenLogFoodGivesNutrition", "log_food", R"({"status":"success","foods":[{"name":"Egg"}]})", "create_workout",
     R"({"status":"success"})", true, "nutrition", ""},
    {"WeeklySummaryCard", "get_weekly_summary", R"({"status":"success"})", nullptr, nullptr, false, "text",
     "WeeklyStatsCardData.fromToolResult"},
    {"ErrorResultStillGetsItsCard", "detect_plateau", R"({"status":"error","message":"m"})", nullptr, nullptr, false,
     "text", "PlateauAlertCardData.fromToolResult"},
    {"OneSessionNoCard", "query_exercise_history", R"({"status":"success","sessions":[{}]})", nullptr, nullptr, false, "text", ""},
    {"TwoSessionsChart", "query_exercise_history", R"({"status":"success","sessions":[{},{}]})", nullptr, nullptr, false,
     "text", "ProgressChartCardData.fromExerciseHistory"},
    {"NoEatingStyleNoCard", "get_eating_window_status", R"({"status":"no_eating_style"})", nullptr, nullptr, false, "text", ""},
    {"EatingWindowCard", "get_eating_window_status", R"({"status":"success"})", nullptr, nullptr, false, "text",
     "FastingStatusCardData.fromToolResult"},
    {"SubstituteWithoutAlternativesNoCard", "substitute_exercise", R"({"status":"success","alternatives":[]})", nullptr,
     nullptr, false, "text", ""},
    {"UnknownToolNoCard", "save_trainer_notes", R"({"status":"success"})", nullptr, nullptr, false, "text", ""},
    {"NoToolNoCard", nullptr, nullptr, nullptr, nullptr, false, "text", ""},
};
class TypedResponse : public CoachChatTest, public ::testing::WithParamInterface<TypedCase> {};
TEST_P(TypedResponse, FollowsTheTurnsTools) {
    const TypedCase &c = GetParam();
    notConfigured();
    start();
    if (c.withWorkout) service->currentWorkout = Workout::create(nullptr, &users);
    if (c.tool) Probe::setLastTool(*service, QString::fromUtf8(c.tool), j(c.result));
    if (c.pendingTool) Probe::setPendingWorkout(*service, QString::fromUtf8(c.pendingTool), j(c.pendingResult));
    const GeminiResponsePtr response = Probe::typed(*service, QStringLiteral("answer"));
    EXPECT_EQ(response->text(), QStringLiteral("answer"));
    const std::string kind = c.kind;
    if (kind == "nutrition") {
        auto n = std::dynamic_pointer_cast<const GeminiNutritionResponse>(response);
        ASSERT_TRUE(n);
        EXPECT_EQ(n->isAlreadyLogged(), std::string_view(c.tool) == "log_food");
        EXPECT_TRUE(cards.calls.empty());
    } else if (kind == "workout") {
        auto w = std::dynamic_pointer_cast<const GeminiWorkoutResponse>(response);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->workout(), service->currentWorkout);
        EXPECT_EQ(w->isEdit(), std::string_view(c.tool) == "edit_workout");
        EXPECT_FALSE(Probe::hasPendingWorkout(*service));
    } else {
        auto t = std::dynamic_pointer_cast<const GeminiTextResponse>(response);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->toolName().has_value(), c.tool != nullptr);
        if (c.result) {
            EXPECT_EQ(t->toolResult()->dump(), j(c.result).dump());
        }
        if (*c.cardFactory) {
            ASSERT_EQ(cards.calls.size(), 1u);
            EXPECT_EQ(cards.calls[0].factory, QString::fromUtf8(c.cardFactory));
            ASSERT_TRUE(t->richCardData());
            EXPECT_EQ(t->richCardData()->factory(), QString::fromUtf8(c.cardFactory));
        } else {
            EXPECT_TRUE(cards.calls.empty());
            EXPECT_FALSE(t->richCardData());
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Table, TypedResponse, ::testing::ValuesIn(kTypedCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeminiChatServiceTest, FoodsReadWithDefaultsAndMealType) {
    notConfigured();
    start();
    Probe::setLastTool(*service, QStringLiteral("log_food"),
                       j(R"({"status":"success","meal_type":"dinner","foods":[{"calories":-5},{"name":"Rice","quantity_string":"1 cup","calories":200,"protein":4,"carbs":45,"fats":1.5}]})"));
    auto n = std::dynamic_pointer_cast<const GeminiNutritionResponse>(Probe::typed(*service, QString()));
    ASSERT_TRUE(n);
    ASSERT_EQ(n->foods().size(), 2u);
    EXPECT_EQ(n->foods()[0]->name, QStringLiteral("Unknown"));
    EXPECT_EQ(n->foods()[0]->quantityString, QStringLiteral("1 serving"));
    EXPECT_EQ(n->foods()[0]->calories, 0);
    EXPECT_EQ(n->foods()[1]->carbs, 45);
    EXPECT_EQ(n->foods()[1]->fats, 1.5);
    EXPECT_EQ(n->foods()[1]->protein, 4);
    EXPECT_EQ(n->mealType(), QStringLiteral("dinner"));
    Probe::setLastTool(*service, QStringLiteral("scan_food"), j(R"({"status":"success","meal_type":"dinner","foods":[{}]})"));
    n = std::dynamic_pointer_cast<const GeminiNutritionResponse>(Probe::typed(*service, QString()));
    ASSERT_TRUE(n);
    EXPECT_FALSE(n->isAlreadyLogged());
    EXPECT_FALSE(n->mealType());
}

TEST_F(GeminiChatServiceTest, ShapeFailuresThrowWhileAFailingFactoryGivesNoCard) {
    notConfigured();
    start();
    for (const char *bad : {R"({"status":"success","foods":{"name":"x"}})", R"({"status":"success","foods":[5]})",
                            R"({"status":"success","foods":[{"name":3}]})", R"({"status":"success","foods":[{"calories":"9"}]})",
                            R"({"status":"success","meal_type":4,"foods":[{}]})"}) {
        Probe::setLastTool(*service, QStringLiteral("log_food"), j(bad));
        EXPECT_THROW(Probe::typed(*service, QString()), GeminiResponseShapeError) << bad;
    }
    Probe::setLastTool(*service, QStringLiteral("query_exercise_history"), j(R"({"sessions": 2})"));
    EXPECT_THROW(Probe::typed(*service, QString()), GeminiResponseShapeError);

    cards.failing = true;
    Probe::setLastTool(*service, QStringLiteral("get_weekly_summary"), j(R"({"status":"success"})"));
    auto t = std::dynamic_pointer_cast<const GeminiTextResponse>(Probe::typed(*service, QString()));
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->richCardData());
    EXPECT_EQ(cards.calls.size(), 1u);
}

TEST_F(GeminiChatServiceTest, AlternativesReachTheExerciseCardAsExercisesOnACopy) {
    const std::optional<Json> stored = j(R"({"status":"success","alternatives":[{"name":"Goblet Squat"}]})");
    const RichCardDataPtr card =
        GeminiChatService::rebuildRichCardData(&cards, QStringLiteral("substitute_exercise"), stored);
    ASSERT_TRUE(card);
    ASSERT_EQ(cards.calls.size(), 1u);
    EXPECT_EQ(cards.calls[0].factory, QStringLiteral("ExerciseInfoCardData.fromToolResult"));
    EXPECT_EQ(cards.calls[0].result["exercises"].dump(), (*stored)["alternatives"].dump());
    EXPECT_FALSE(stored->contains("exercises"));
    EXPECT_FALSE(GeminiChatService::rebuildRichCardData(&cards, std::nullopt, stored));
    EXPECT_FALSE(GeminiChatService::rebuildRichCardData(&cards, QStringLiteral("get_weekly_summary"), std::nullopt));
}

// A workout outcome left over from an earlier send does not make the next,
// unrelated answer a workout.
TEST_F(GeminiChatServiceTest, ALeftOverWorkoutOutcomeDoesNotOutliveItsSend) {
    script(steps({streamStep({ev(modelReply(R"({"text": "Protein is important."})"))})}));
    start();
    service->currentWorkout = Workout::create(nullptr, &users);
    Probe::setPendingWorkout(*service, QStringLiteral("create_workout"), j(R"({"status":"success"})"));
    const ChatSendOutcome out = send(QStringLiteral("Why protein?"));
    ASSERT_TRUE(out.finished) << out.errorText().toStdString();
    EXPECT_TRUE(std::dynamic_pointer_cast<const GeminiTextResponse>(out.response));
}

// One round: a workout is built, then food is logged. Both run in order, the
// handler's workout is the new one, and the answer is the food's.
TEST_F(GeminiChatServiceTest, AWorkoutThenFoodInOneRoundAnswersWithTheFood) {
    SequentialIds ids{QStringLiteral("gen-")};
    ScriptedRandom random;
    UnaskedEquipmentProfiles unasked;
    CoachFixtureCatalogue catalogue{users, time};
    WorkoutPlanGeneratorService::Options options;
    options.clock = &time;
    options.ids = &ids;
    options.random = &random;
    options.appVersion = kTestAppVersion;
    WorkoutPlanGeneratorService generator(history, catalogue.service(), unasked, users, options);
    moreServices = [&](GeminiToolHandler::Services &s) {
        s.exercises = &catalogue.service();
        s.planGenerator = &generator;
    };
    script(steps({
        streamStep({ev(modelReply(
            call("create_workout", R"({"workout": {"name": "Core", "explanation": "", "exercises": [{"exercise_name": "Crunch"}]}})", "c1") +
            "," + call("log_food", R"({"meal_type": "lunch", "food_items": [{"name": "Rice", "calories": 200}]})", "c2")))}),
        wholeStep(modelReply(R"({"text": "Workout ready and lunch logged."})"),
                  R"({"functionResponses": [{"name": "create_workout", "id": "c1"}, {"name": "log_food", "id": "c2"}]})"),
    }));
    start();
    const ChatSendOutcome out = send(QStringLiteral("Make me a core workout, I had rice"));
    ASSERT_TRUE(out.finished) << out.errorText().toStdString();
    EXPECT_EQ(service->toolRuns(), (std::vector<GeminiToolRun>{{"create_workout", true}, {"log_food", true}}));
    ASSERT_TRUE(service->toolHandler()->currentWorkout());
    EXPECT_EQ(service->currentWorkout, service->toolHandler()->currentWorkout());
    EXPECT_EQ(service->currentWorkout->name, QStringLiteral("Core"));
    auto food = std::dynamic_pointer_cast<const GeminiNutritionResponse>(out.response);
    ASSERT_TRUE(food);
    EXPECT_EQ(food->mealType(), QStringLiteral("lunch"));
    // The model got the food result without its foods, with the card note.
    const Json round = bodies()[1]["contents"].back()["parts"];
    EXPECT_FALSE(round[1]["functionResponse"]["response"].contains("foods"));
    EXPECT_TRUE(round[1]["functionResponse"]["response"].contains("note"));
}

// One round: a workout is built, then edited. The edit works on the workout
// just built, and the answer is that workout, as an edit.
TEST_F(GeminiChatServiceTest, AWorkoutThenAnEditInOneRoundEditsTheNewWorkout) {
    SequentialIds ids{QStringLiteral("gen-")};
    ScriptedRandom random;
    UnaskedEquipmentProfiles unasked;
    CoachFixtureCatalogue catalogue{users, time};
    WorkoutPlanGeneratorService::Options options;
    options.clock = &time;
    options.ids = &ids;
    options.random = &random;
    options.appVersion = kTestAppVersion;
    WorkoutPlanGeneratorService generator(history, catalogue.service(), unasked, users, options);
    moreServices = [&](GeminiToolHandler::Services &s) {
        s.exercises = &catalogue.service();
        s.planGenerator = &generator;
    };
    script(steps({
        streamStep({ev(modelReply(
            call("create_workout",
                 R"({"workout": {"name": "Core", "explanation": "", "exercises": [{"exercise_name": "Crunch"}, {"exercise_name": "Plank"}]}})",
                 "c1") +
            "," +
            call("edit_workout",
                 R"({"operations": [{"action": "rename_workout", "name": "Core Blast"}, {"action": "update_sets", "target": "crunch", "value": 5}]})",
                 "c2")))}),
        wholeStep(modelReply(R"({"text": "Your core workout is ready."})"),
                  R"({"functionResponses": [{"name": "create_workout", "id": "c1"}, {"name": "edit_workout", "id": "c2"}]})"),
    }));
    start();
    const ChatSendOutcome out = send(QStringLiteral("A core workout with five sets of crunches"));
    ASSERT_TRUE(out.finished) << out.errorText().toStdString();
    EXPECT_EQ(service->toolRuns(), (std::vector<GeminiToolRun>{{"create_workout", true}, {"edit_workout", true}}));
    const auto workout = service->toolHandler()->currentWorkout();
    ASSERT_TRUE(workout);
    EXPECT_EQ(workout->name, QStringLiteral("Core Blast"));
    const auto crunch = std::dynamic_pointer_cast<WorkoutExercise>(workout->workoutItems().at(0));
    ASSERT_TRUE(crunch);
    EXPECT_EQ(crunch->exerciseId, QStringLiteral("Crunch"));
    EXPECT_EQ(crunch->workingSets().size(), 5u);
    auto answer = std::dynamic_pointer_cast<const GeminiWorkoutResponse>(out.response);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->workout(), workout);
    EXPECT_TRUE(answer->isEdit());
    // The model got the edit's result for the workout it had just built.
    const Json round = bodies()[1]["contents"].back()["parts"];
    const Json edited = round[1]["functionResponse"]["response"];
    EXPECT_EQ(edited["workout_name"], "Core Blast");
    EXPECT_EQ(edited["operations_applied"].dump(), R"(["Renamed workout to \"Core Blast\"","Updated sets to 5"])");
}

}  // namespace gemini_chat_service_test
