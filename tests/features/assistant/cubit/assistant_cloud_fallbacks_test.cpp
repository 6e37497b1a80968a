// The chat turn's second route: the backend's food description and
// plain-question functions, over the callable protocol on the scripted
// server that also plays the model.

#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout.h"
#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/domain/food_scan_parsing.h"
#include "platform/cloud/cloud_identity.h"

#include <gtest/gtest.h>

#include <QFile>

namespace assistant_cloud_fallbacks_test {

using namespace korvella;
using namespace korvella::test;

Json j(const std::string &text) { return *parseJson(text); }

const char *kModel503 = R"({"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
    "reply": {"status": 503, "body": {"error": {"code": 503, "status": "UNAVAILABLE", "message": "overloaded"}}}})";
const char *kModelStall = R"({"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
    "reply": {"events": [{"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Hm"}]}}]}}],
              "end": "stall"}})";

std::string functionStep(const char *name, const std::string &result, const std::string &expect = "{}") {
    return std::string(R"({"match": {"method": "POST", "path": "/)") + name + R"("}, "expect": )" + expect +
           R"(, "reply": {"status": 200, "body": {"result": )" + result + "}}}";
}
Json steps(const std::vector<std::string> &list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + list[i];
    return j(out + "]");
}

const char *kTwoFoods = R"({"food_items": [
    {"name": "Oatmeal", "quantity_string": "1 bowl", "calories": 250, "protein": 8, "carbs": 40, "fats": 5},
    {"name": "Banana", "quantity": "1 medium", "calories": "130.4", "protein": 1.3, "carbs": 27, "fats": 0.4}]})";

class CloudFallbackTest : public CoachHolderTest {
protected:
    // The script of the model and the functions, with the functions host on it.
    void serve(const std::vector<std::string> &list) {
        script(steps(list));
        functions = std::make_unique<RestCloudFunctions>(server->url().toString(), identity, nullptr, time);
        functionsHost = functions.get();
    }
    // Opens the food description for a meal of `type` and runs its turn.
    void describeFood(MealType type, const QString &text, bool isAudio = false) {
        make();
        auto data = std::make_shared<SupplementaryData>(SupplementaryData{
            {QStringLiteral("targetMeal"), std::make_shared<MealLogItem>(type)},
            {QStringLiteral("description"), text},
            {QStringLiteral("isAudio"), isAudio}});
        coach->toggle(AssistantMode::foodDescription, data);
        pass(400);
    }
    bool settled() { return !st().isWorking && server->stepsLeft() == 0; }
    QStringList paths() const {
        QStringList out;
        for (const Json &r : server->requests()) out << QString::fromStdString(r["path"].get<std::string>());
        return out;
    }
    const Json *recoveredEvent() const {
        for (const auto &[event, p] : analytics.events) {
            if (event == KVAnalyticsEvent::ai_assistant_error && p.contains("recovered")) return &p;
        }
        return nullptr;
    }

    std::unique_ptr<RestCloudFunctions> functions;  // signed in as u1 (the fixture's identity)
};

// ---- the food description ------------------------------------------------------------

TEST_F(CloudFallbackTest, AFailedBreakfastDescriptionIsLoggedByTheFunction) {
    serve({kModel503, functionStep("foodDescriptionFlow", kTwoFoods,
                                   R"({"equals": {"/data/inputData/description": "Oatmeal and a banana"},
                                       "present": ["/data/inputData/country_code", "/data/inputData/language_code"]})")});
    describeFood(MealType::breakfast, QStringLiteral("Oatmeal and a banana"));
    ASSERT_TRUE(until([&] { return settled(); }));

    ASSERT_EQ(nutrition.logs.size(), 1u) << "today's day log is saved";
    const auto &breakfast = nutrition.logs[0]->breakfast->foodLogs;
    ASSERT_EQ(breakfast.size(), 2u);
    EXPECT_EQ(breakfast[0]->getTitle(), QStringLiteral("Oatmeal"));
    EXPECT_DOUBLE_EQ(breakfast[1]->getCalories(), 130.4);
    auto *answer = dynamic_cast<AssistantStreamNutritionAnswer *>(st().answerStream.back().get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->textResponse, QStringLiteral("380 kcal logged to ") + MealTypeExtensions::returnLabel(MealType::breakfast));
    EXPECT_TRUE(answer->isAlreadyLogged);
    EXPECT_EQ(answer->targetMeal, nutrition.logs[0]->breakfast) << "the day log's own meal";
    EXPECT_EQ(answer->question, QStringLiteral("Oatmeal and a banana"));
    EXPECT_EQ(coach->suggestedChips().value(0), Translations().snap_another_chip()) << "the meal counts as logged";
    EXPECT_TRUE(alert.titles.isEmpty());
    const Json *recovered = recoveredEvent();
    ASSERT_NE(recovered, nullptr);
    EXPECT_EQ((*recovered)["recovered"], "food_description_flow");
    EXPECT_EQ((*recovered)["code"], "AI_NETWORK_003");
    EXPECT_EQ((*recovered)["surface"], "assistant_chat");
}

struct NoCallCase {
    const char *name;
    MealType meal;
    bool spoken;
    bool logFoodRan;
};
void PrintTo(const NoCallCase &c, std::ostream *os) { *os << c.name; }
const NoCallCase kNoCall[] = {
    {"WaterMeal", MealType::water, false, false},
    {"Spoken", MealType::breakfast, true, false},
    // log_food already put the foods in the day log: asking the function
    // again would log them twice.
    {"LogFoodAlreadyRan", MealType::breakfast, false, true},
};
class FoodFallbackSkipped : public CloudFallbackTest, public ::testing::WithParamInterface<NoCallCase> {};

TEST_P(FoodFallbackSkipped, TheFunctionIsNotCalledAndTheAlertShows) {
    const NoCallCase &c = GetParam();
    if (c.logFoodRan) {
        serve({R"({"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
                   "reply": {"events": [{"json": {"candidates": [{"content": {"role": "model", "parts": [
                       {"functionCall": {"name": "log_food", "id": "c1", "args": {"meal_type": "breakfast",
                        "food_items": [{"name": "Egg", "quantity_string": "1", "calories": 70}]}}}]},
                       "finishReason": "STOP"}]}}]}})",
               R"({"match": {"method": "POST", "path": ":generateContent"},
                   "reply": {"status": 503, "body": {"error": {"code": 503, "status": "UNAVAILABLE", "message": "x"}}}})"});
    } else if (c.meal == MealType::water) {
        // Water is no meal context: the plain question's route is tried, and finds no answer.
        serve({kModel503, functionStep("generalChatFlow", R"({"answer": ""})")});
    } else {
        serve({kModel503});
    }
    QString text = QStringLiteral("An egg");
    if (c.spoken) {
        text = recordings + QStringLiteral("/note.m4a");
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("voice");
    }
    describeFood(c.meal, text, c.spoken);
    ASSERT_TRUE(until([&] { return settled() && !alert.titles.isEmpty(); }));
    EXPECT_FALSE(paths().join(QLatin1Char(' ')).contains(QStringLiteral("foodDescriptionFlow")))
        << paths().join(QLatin1Char(' ')).toStdString();
    ASSERT_EQ(alert.messages.size(), 1);
    EXPECT_TRUE(alert.messages[0].endsWith(QStringLiteral(" [code: AI_NETWORK_003]"))) << alert.messages[0].toStdString();
    EXPECT_EQ(recoveredEvent(), nullptr);
    if (c.logFoodRan) {
        ASSERT_EQ(nutrition.logs.size(), 1u);
        EXPECT_EQ(nutrition.logs[0]->breakfast->foodLogs.size(), 1u) << "the egg is logged once";
    }
}
INSTANTIATE_TEST_SUITE_P(Table, FoodFallbackSkipped, ::testing::ValuesIn(kNoCall),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CloudFallbackTest, WithoutAFunctionsHostTheFallbackFailsQuietlyAndTheAlertShows) {
    script(steps({kModel503}));  // no functions host: every call is "unavailable"
    describeFood(MealType::lunch, QStringLiteral("Soup"));
    ASSERT_TRUE(until([&] { return settled() && !alert.titles.isEmpty(); }));
    EXPECT_TRUE(nutrition.logs.empty()) << "nothing is made up";
    EXPECT_EQ(crashes.nonFatal(QStringLiteral("Cloud food fallback failed after assistant_chat error")).size(), 1);
    EXPECT_EQ(recoveredEvent(), nullptr);
}

// ---- the plain question -------------------------------------------------------------------

TEST_F(CloudFallbackTest, ATimedOutQuestionIsAnsweredByTheChatFunction) {
    users.user->bodyMetrics->injuries.clear();
    users.user->bodyMetrics->targetWeight = nullptr;
    serve({kModelStall, functionStep("generalChatFlow", R"({"answer": "  Sleep eight hours.  "})",
                                     R"({"equals": {"/data/user_input": "How much sleep?",
                                                    "/data/user_data/injuries": "",
                                                    "/data/user_data/name": "Mia"},
                                         "absent": ["/data/user_data/target_weight"]})")});
    make();
    openChat();
    coach->processChatAction(false, QStringLiteral("How much sleep?"));
    ASSERT_TRUE(until([&] { return lastText() != nullptr; }, 3000));
    time.advance(std::chrono::seconds(60));
    ASSERT_TRUE(until([&] { return !st().isWorking && lastText() && lastText()->answer.startsWith(QLatin1Char('S')); }));
    EXPECT_EQ(lastText()->answer, QStringLiteral("Sleep eight hours."));
    EXPECT_EQ(lastText()->question, QStringLiteral("How much sleep?"));
    EXPECT_TRUE(alert.titles.isEmpty());
    const Json *recovered = recoveredEvent();
    ASSERT_NE(recovered, nullptr);
    EXPECT_EQ((*recovered)["recovered"], "general_chat_flow");
    EXPECT_EQ((*recovered)["code"], "AI_TIMEOUT_004");
    server.reset();  // the stalled stream's step
}

TEST_F(CloudFallbackTest, AnAnswerOfBlanksCountsAsNone) {
    serve({kModel503, functionStep("generalChatFlow", R"({"answer": "   "})")});
    make();
    openChat();
    coach->processChatAction(false, QStringLiteral("Hi"));
    ASSERT_TRUE(until([&] { return settled() && !alert.titles.isEmpty(); }));
    EXPECT_TRUE(alert.messages[0].endsWith(QStringLiteral(" [code: AI_NETWORK_003]")));
    EXPECT_EQ(recoveredEvent(), nullptr);
}

TEST_F(CloudFallbackTest, AQuestionWhileEditingAWorkoutDoesNotFallBack) {
    serve({kModel503});
    make();
    auto data = std::make_shared<SupplementaryData>(
        SupplementaryData{{QStringLiteral("workout"), Workout::create(nullptr, &users, Json::object())}});
    coach->toggle(AssistantMode::workoutModification, data);
    pass(800);
    coach->processChatAction(false, QStringLiteral("Make it harder"));
    ASSERT_TRUE(until([&] { return settled() && !alert.titles.isEmpty(); }));
    EXPECT_EQ(paths().size(), 1) << paths().join(QLatin1Char(' ')).toStdString();
}

TEST_F(CloudFallbackTest, WithoutAModelNoFunctionIsCalled) {
    serve({});
    notConfigured();
    make();
    openChat();
    coach->processChatAction(false, QStringLiteral("Hi"));
    ASSERT_TRUE(until([&] { return !st().isWorking && !alert.titles.isEmpty(); }));
    EXPECT_TRUE(server->requests().empty());
    EXPECT_TRUE(alert.messages[0].endsWith(QStringLiteral(" [code: AI_CONFIG_006]")));
}

// ---- the user information map ----------------------------------------------------------------

TEST_F(CloudFallbackTest, TheUserMapLeavesOutWhatIsMissing) {
    script(steps({}));
    auto &m = *users.user->bodyMetrics;
    m.height = TrackedValue::fromValueAndUnit(180, UnitCentimeters::instance());
    m.weight = TrackedValue::fromValueAndUnit(80.5, UnitKilograms::instance());
    m.targetWeight = nullptr;
    m.injuries.clear();
    profiles.failing = true;
    make();
    Json map = coach->currentUserInformationDictionary();
    EXPECT_EQ(map["height"], "180.0");
    EXPECT_EQ(map["weight"], "80.5");
    EXPECT_FALSE(map.contains("target_weight"));
    EXPECT_EQ(map["injuries"], "");
    EXPECT_EQ(map["available_equipment"], "bodyweight") << "the profile could not be read";
    EXPECT_EQ(map["weight_unit"], "kg");
    EXPECT_EQ(map["distance_unit"], "km");
    EXPECT_EQ(map["name"], "Mia");

    m.injuries = {SplitCategory::legs, SplitCategory::back};
    users.user->setUnitSystem(UnitSystem::imperial);
    map = coach->currentUserInformationDictionary();
    EXPECT_EQ(map["injuries"], std::string(storedName(SplitCategory::legs).toStdString() + "," +
                                           storedName(SplitCategory::back).toStdString()));
    EXPECT_EQ(map["weight_unit"], "lb");
    EXPECT_EQ(map["distance_unit"], "mi");
}

TEST(CallableDataAsMap, AResultThatIsNotAMapReadsAsEmpty) {
    EXPECT_EQ(AssistantCubit::callableDataAsMap(Json::array({1, 2})), Json::object());
    EXPECT_EQ(AssistantCubit::callableDataAsMap(Json("text")), Json::object());
    EXPECT_EQ(AssistantCubit::callableDataAsMap(Json()), Json::object());
    EXPECT_EQ(AssistantCubit::callableDataAsMap(j(R"({"answer": "a"})"))["answer"], "a");
}

// ---- the food lists ----------------------------------------------------------------------

struct FoodCase {
    const char *name;
    const char *item;
    const char *foodName;  // null: skipped
    const char *quantity;
    double calories;
};
void PrintTo(const FoodCase &c, std::ostream *os) { *os << c.name; }
const FoodCase kFoods[] = {
    {"NoQuantityIsOneServing", R"({"name": "Apple", "calories": 95})", "Apple", "1 serving", 95},
    {"QuantityWhenNoQuantityString", R"({"name": "Rice", "quantity": "1 cup", "calories": 200})", "Rice", "1 cup", 200},
    {"QuantityStringWins", R"({"name": "Rice", "quantity_string": "2 cups", "quantity": "1 cup"})", "Rice", "2 cups", 0},
    {"UnreadableCaloriesAreZero", R"({"name": "Tea", "calories": "abc"})", "Tea", "1 serving", 0},
    {"NumericTextCalories", R"({"name": "Toast", "calories": " 80.5 "})", "Toast", "1 serving", 80.5},
    {"CaloriesOfAnotherKindAreZero", R"({"name": "Jam", "calories": [1]})", "Jam", "1 serving", 0},
    {"NameIsTrimmed", R"({"name": "  Egg  ", "calories": 70})", "Egg", "1 serving", 70},
    {"BlankNameIsSkipped", R"({"name": "   ", "calories": 70})", nullptr, nullptr, 0},
    {"MissingNameIsSkipped", R"({"calories": 70})", nullptr, nullptr, 0},
    {"NotAMapIsSkipped", R"("Egg")", nullptr, nullptr, 0},
};
class FoodListItem : public ::testing::TestWithParam<FoodCase> {};

TEST_P(FoodListItem, BothParsersReadItAlike) {
    const FoodCase &c = GetParam();
    const Json data = j(std::string(R"({"food_items": [)") + c.item + "]}");
    for (const auto &foods : {parseFoodScanFlowResponse(data), scannedFoodsFromFoodDescriptionData(data)}) {
        if (!c.foodName) {
            EXPECT_TRUE(foods.empty());
            continue;
        }
        ASSERT_EQ(foods.size(), 1u);
        EXPECT_EQ(foods[0]->name, QString::fromUtf8(c.foodName));
        EXPECT_EQ(foods[0]->quantityString, QString::fromUtf8(c.quantity));
        EXPECT_DOUBLE_EQ(foods[0]->calories, c.calories);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, FoodListItem, ::testing::ValuesIn(kFoods),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FoodLists, TheirTopsDiffer) {
    const Json notAList = j(R"({"food_items": {"name": "Egg"}})");
    EXPECT_TRUE(parseFoodScanFlowResponse(notAList).empty());
    EXPECT_THROW(scannedFoodsFromFoodDescriptionData(notAList), FoodListReadError);
    EXPECT_TRUE(parseFoodScanFlowResponse(Json::array()).empty());
    EXPECT_TRUE(scannedFoodsFromFoodDescriptionData(j("{}")).empty());
    const Json badName = j(R"({"food_items": [{"name": 5}]})");
    EXPECT_THROW(parseFoodScanFlowResponse(badName), FoodListReadError);
    EXPECT_THROW(scannedFoodsFromFoodDescriptionData(j(R"({"food_items": [{"name": "Egg", "quantity": 2}]})")),
                 FoodListReadError);
    const auto two = parseFoodScanFlowResponse(j(kTwoFoods));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0]->identifier, two[1]->identifier);
    EXPECT_EQ(two[1]->name, QStringLiteral("Banana"));
}

}  // namespace assistant_cloud_fallbacks_test
