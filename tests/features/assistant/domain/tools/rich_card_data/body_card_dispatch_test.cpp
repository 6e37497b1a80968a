#include "core/json_parse.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "features/assistant/domain/tools/rich_card_data/body_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/card_reader.h"
#include "features/assistant/domain/tools/rich_card_data/photo_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/rich_card_factory.h"
#include "support/app_registry.h"
#include "support/coach_chat_fixture.h"
#include "core/blocking_wait.h"
#include "services/user/user_service.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace body_card_dispatch_test {

using namespace korvella;

Json j(const char *text) { return *parseJson(text); }

struct ToolCase {
    const char *tool;
    const char *result;  // a result with data
    const char *factory;
};
void PrintTo(const ToolCase &c, std::ostream *os) { *os << c.tool; }
const ToolCase kTools[] = {
    {"assess_body_composition", R"({"has_data":true,"weight_trend":"losing"})", "BodyAssessmentCardData.fromToolResult"},
    {"analyze_body_measurements", R"({"has_data":true,"focus":"overview","measurements":[]})",
     "MeasurementAnalysisCardData.fromToolResult"},
    {"analyze_weight_trends", R"({"has_data":true,"trend_weight":82.0})", "WeightCoachingCardData.fromToolResult"},
    {"analyze_progress_photos", R"({"has_photos":true,"total_photos":3})", "PhotoAnalysisCardData.fromToolResult"},
    {"analyze_photo_visually", R"({"mode":"single","analysis_text":"Good."})", "PhotoVisualAnalysisCardData.fromToolResult"},
};
class BodyCardDispatch : public ::testing::TestWithParam<ToolCase> {};

TEST_P(BodyCardDispatch, TheRealFactoryBuildsItsRecordAndNoneForAFailedTool) {
    const ToolCase &c = GetParam();
    RichCardFactory factory;
    const QString tool = QString::fromUtf8(c.tool);
    const RichCardDataPtr card = GeminiChatService::rebuildRichCardData(&factory, tool, j(c.result));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->factory(), QString::fromUtf8(c.factory));
    EXPECT_TRUE(RichCardFactory::builtFactories().contains(QString::fromUtf8(c.factory)));
    // The service's own "not available" answer is a failed tool: no card, never an empty state.
    EXPECT_THROW(GeminiChatService::rebuildRichCardData(
                     &factory, tool, j(R"({"status":"error","message":"Failed to analyze: the body tracking service is not available in this build"})")),
                 FailedToolResultError);
    EXPECT_THROW(GeminiChatService::rebuildRichCardData(&factory, tool, j(R"({"error":true,"message":"m"})")),
                 FailedToolResultError);
    // "error" false is a result like any other.
    EXPECT_TRUE(GeminiChatService::rebuildRichCardData(&factory, tool, j(R"({"error":false})")));
}
INSTANTIATE_TEST_SUITE_P(Table, BodyCardDispatch, ::testing::ValuesIn(kTools),
                         [](const auto &info) { return std::string(info.param.tool); });

TEST(BodyCardDispatch, ABadValueIsATypeErrorNamingTheKey) {
    RichCardFactory factory;
    const struct {
        const char *tool;
        const char *result;
        const char *key;
    } cases[] = {
        {"assess_body_composition", R"({"has_data":"yes"})", "has_data"},
        {"analyze_body_measurements", R"({"has_data":true,"measurements":[{"type":"waist"},"chest"]})", "measurements"},
        {"analyze_body_measurements", R"({"has_data":true,"muscle_indicators":[7]})", "muscle_indicators"},
        {"analyze_progress_photos", R"({"has_photos":true,"pose_breakdown":"front"})", "pose_breakdown"},
        {"analyze_progress_photos", R"({"has_photos":true,"pose_breakdown":{"front":"3"}})", "front"},
        {"analyze_weight_trends", R"({"has_data":true,"rate_status":3})", "rate_status"},
    };
    for (const auto &c : cases) {
        try {
            (void)GeminiChatService::rebuildRichCardData(&factory, QString::fromUtf8(c.tool), j(c.result));
            ADD_FAILURE() << c.result << ": no type error";
        } catch (const CardTypeError &e) {
            EXPECT_EQ(e.key(), c.key) << c.result;
        }
    }
}

// A live turn: the model logs two weights, then asks for the trend; the card
// under the answer reads the user's real weight history, and a resumed
// conversation rebuilds it from the stored result.
// The weights go to the app's own user service, with a local user.
class WeightCoachingTurn : public korvella::test::CoachChatTest {
protected:
    void SetUp() override {
        CoachChatTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        registry = std::make_unique<korvella::test::AppRegistry>(dir.path());
        appUsers = registry->get<UserService>();
        blockingWait(appUsers->createLocalUser(QStringLiteral("Ada")), std::chrono::seconds(60));
        ASSERT_TRUE(appUsers->currentUser());
        appUsers->currentUser()->bodyMetrics->weightHistory.clear();
        moreServices = [this](GeminiToolHandler::Services &s) { s.users = appUsers.get(); };
    }
    void TearDown() override {
        CoachChatTest::TearDown();
        appUsers.reset();
        registry.reset();
    }
    QTemporaryDir dir;
    std::unique_ptr<korvella::test::AppRegistry> registry;
    std::shared_ptr<UserService> appUsers;
};

TEST_F(WeightCoachingTurn, TheCardShowsTheLoggedWeightsAndIsRebuiltFromTheStoredResult) {
    RichCardFactory real;
    cardFactory = &real;
    script(korvella::test::ScriptedModelServer::readScript(QStringLiteral(KORVELLA_MODEL_SCRIPTS "/weight_coaching_card.json")));
    start();
    const korvella::test::ChatSendOutcome out = send(QStringLiteral("I weighed 82.4 and then 81.9 kg, how am I doing?"));
    ASSERT_TRUE(out.finished) << out.errorText().toStdString();
    const auto text = std::dynamic_pointer_cast<const GeminiTextResponse>(out.response);
    ASSERT_TRUE(text);
    const auto card = std::dynamic_pointer_cast<const WeightCoachingCardData>(text->richCardData());
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->hasData);
    ASSERT_TRUE(card->currentWeight);
    EXPECT_DOUBLE_EQ(*card->currentWeight, 81.9);
    EXPECT_TRUE(card->trendWeight);
    EXPECT_EQ(card->unit, QStringLiteral("kg"));
    EXPECT_EQ(appUsers->currentUser()->bodyMetrics->weightHistory.size(), 2u);

    ASSERT_EQ(text->toolName(), QStringLiteral("analyze_weight_trends"));
    const auto stored = QString::fromStdString(text->toolResult()->dump());
    const auto rebuilt = std::dynamic_pointer_cast<const WeightCoachingCardData>(
        GeminiChatService::rebuildRichCardData(&real, text->toolName(), *parseJson(stored.toStdString())));
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->currentWeight, card->currentWeight);
    EXPECT_EQ(rebuilt->trendWeight, card->trendWeight);
    EXPECT_EQ(rebuilt->trackingDays, card->trackingDays);
}

// Without the body tracking service its tools answer that it is missing: the
// answer's text shows without a card (never an empty state).
class BodyServiceMissingTurn : public korvella::test::CoachChatTest {};

TEST_F(BodyServiceMissingTurn, AssessBodyCompositionShowsTheTextAlone) {
    RichCardFactory real;
    cardFactory = &real;
    script(R"([
        {"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"}, "reply": {"events": [{"json":
            {"candidates": [{"content": {"role": "model", "parts": [
                {"functionCall": {"name": "assess_body_composition", "args": {}, "id": "c1"}}]},
             "finishReason": "STOP"}]}}]}},
        {"match": {"method": "POST", "path": ":generateContent"},
         "expect": {"functionResponses": [{"name": "assess_body_composition", "id": "c1"}]},
         "reply": {"status": 200, "body": {"candidates": [{"content": {"role": "model", "parts": [
             {"text": "Body tracking is not available yet."}]}, "finishReason": "STOP"}]}}}])");
    start();
    const korvella::test::ChatSendOutcome out = send(QStringLiteral("How is my body composition?"));
    ASSERT_TRUE(out.finished) << out.errorText().toStdString();
    const auto text = std::dynamic_pointer_cast<const GeminiTextResponse>(out.response);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QStringLiteral("Body tracking is not available yet."));
    EXPECT_FALSE(text->richCardData());
    ASSERT_TRUE(text->toolResult());
    EXPECT_EQ((*text->toolResult())["status"], "error");
    EXPECT_NE((*text->toolResult())["message"].get<std::string>().find("not available"), std::string::npos);
}

}  // namespace body_card_dispatch_test
