#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "core/real_text.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "features/assistant/domain/tools/rich_card_data/card_reader.h"
#include "features/assistant/domain/tools/rich_card_data/nutrition_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/rich_card_factory.h"
#include "features/assistant/domain/tools/rich_card_data/summary_card_data.h"
#include "support/coach_chat_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rich_card_dispatch_test {

using namespace korvella;
using namespace korvella::test;

Json j(const char *text) { return *parseJson(text); }

// What the card table with the real factories makes of a tool's result.
enum class Outcome { record, none, failedTool, typeError };

struct DispatchCase {
    const char *name;
    const char *tool;
    const char *result;
    Outcome outcome;
    const char *factory = "";  // the record's factory, for Outcome::record
    const char *key = "";      // the key a type error names
};
void PrintTo(const DispatchCase &c, std::ostream *os) { *os << c.name; }

const DispatchCase kDispatch[] = {
    // The table's own rules.
    {"OneSessionNoChart", "query_exercise_history", R"({"status":"success","sessions":[{}]})", Outcome::none},
    {"TwoSessionsChart", "query_exercise_history", R"({"status":"success","sessions":[{},{}]})", Outcome::record,
     "ProgressChartCardData.fromExerciseHistory"},
    {"AlternativesOnlyExerciseCard", "substitute_exercise",
     R"({"status":"success","alternatives":[{"name":"Goblet Squat"}]})", Outcome::record,
     "ExerciseInfoCardData.fromToolResult"},
    {"EmptyAlternativesNoCard", "substitute_exercise", R"({"status":"success","alternatives":[]})", Outcome::none},
    {"NoEatingStyleNoCard", "get_eating_window_status", R"({"status":"no_eating_style","message":"m"})", Outcome::none},
    {"UnknownToolNoCard", "log_weight", R"({"status":"success"})", Outcome::none},
    // The cards of this build.
    {"CalorieSummary", "get_calorie_summary", R"({"status":"success","calories_consumed":1500})", Outcome::record,
     "CalorieSummaryCardData.fromToolResult"},
    {"WeeklyStats", "get_weekly_summary", R"({"status":"success","workout_count":3})", Outcome::record,
     "WeeklyStatsCardData.fromToolResult"},
    {"Comparison", "compare_performance", R"({"status":"success","this_week":{"workouts":2}})", Outcome::record,
     "ComparisonCardData.fromToolResult"},
    {"Achievement", "get_achievements", R"({"status":"success","total_xp":1200})", Outcome::record,
     "AchievementCardData.fromToolResult"},
    {"DietInsights", "analyze_diet_patterns", R"({"period_days":7,"insights":[]})", Outcome::record,
     "DietInsightCardData.fromToolResult"},
    {"DietCompliance", "check_diet_compliance", R"({"compliance_score":85})", Outcome::record,
     "DietComplianceCardData.fromToolResult"},
    {"FastingStatus", "get_eating_window_status", R"({"eating_style":"if_16_8","currently_fasting":true})",
     Outcome::record, "FastingStatusCardData.fromToolResult"},
    // A failed tool never shows as data.
    {"CalorieStatusError", "get_calorie_summary", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"CalorieErrorTrue", "get_calorie_summary", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"WeeklyStatusError", "get_weekly_summary", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"WeeklyErrorTrue", "get_weekly_summary", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"ComparisonStatusError", "compare_performance", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"ComparisonErrorTrue", "compare_performance", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"AchievementStatusError", "get_achievements", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"AchievementErrorTrue", "get_achievements", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"InsightsStatusError", "analyze_diet_patterns", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"InsightsErrorTrue", "analyze_diet_patterns", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"ComplianceStatusError", "check_diet_compliance", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"ComplianceErrorTrue", "check_diet_compliance", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"FastingStatusError", "get_eating_window_status", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"FastingErrorTrue", "get_eating_window_status", R"({"error":true,"message":"m"})", Outcome::failedTool},
    // "error" false and other statuses are results like any other.
    {"ErrorFalseIsAResult", "get_weekly_summary", R"({"error":false})", Outcome::record,
     "WeeklyStatsCardData.fromToolResult"},
    // Each strict kind with a value of another kind.
    {"DecimalGivenText", "get_calorie_summary", R"({"protein":"12"})", Outcome::typeError, "", "protein"},
    {"WholeGivenText", "get_calorie_summary", R"({"calories_consumed":"1500"})", Outcome::typeError, "",
     "calories_consumed"},
    {"WholeOutOfRange", "get_weekly_summary", R"({"total_sets":1e300})", Outcome::typeError, "", "total_sets"},
    {"FlagGivenText", "get_eating_window_status", R"({"currently_fasting":"yes"})", Outcome::typeError, "",
     "currently_fasting"},
    {"TextGivenNumber", "get_eating_window_status", R"({"eating_style":5})", Outcome::typeError, "", "eating_style"},
    {"TextListGivenText", "get_eating_window_status", R"({"fasting_days":"Monday"})", Outcome::typeError, "",
     "fasting_days"},
    {"MapGivenList", "compare_performance", R"({"this_week":[1,2]})", Outcome::typeError, "", "this_week"},
    {"RowValueGivenText", "compare_performance", R"({"last_week":{"total_sets":"9"}})", Outcome::typeError, "",
     "total_sets"},
    {"MapListElementNotAMap", "analyze_diet_patterns", R"({"insights":[{"title":"a"},3]})", Outcome::typeError, "",
     "insights"},
    {"MapListGivenMap", "analyze_diet_patterns", R"({"insights":{"title":"a"}})", Outcome::typeError, "", "insights"},
    {"InsightFieldGivenNumber", "analyze_diet_patterns", R"({"insights":[{"severity":2}]})", Outcome::typeError, "",
     "severity"},
    {"ElseKeyReadWhenFirstIsNull", "check_diet_compliance", R"({"diet_type":null,"diet_type_name":7})",
     Outcome::typeError, "", "diet_type_name"},
};

class CardDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(CardDispatch, ThroughTheChatServicesTable) {
    const DispatchCase &c = GetParam();
    RichCardFactory factory;
    const std::optional<Json> result = j(c.result);
    const auto rebuild = [&] {
        return GeminiChatService::rebuildRichCardData(&factory, QString::fromUtf8(c.tool), result);
    };
    switch (c.outcome) {
    case Outcome::record: {
        const RichCardDataPtr card = rebuild();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->factory(), QString::fromUtf8(c.factory));
        break;
    }
    case Outcome::none: EXPECT_FALSE(rebuild()); break;
    case Outcome::failedTool: EXPECT_THROW(rebuild(), FailedToolResultError); break;
    case Outcome::typeError:
        try {
            rebuild();
            ADD_FAILURE() << "no type error";
        } catch (const CardTypeError &e) {
            EXPECT_EQ(e.key(), c.key);
            // The message names record and key, never the value.
            EXPECT_NE(std::string(e.what()).find(e.record()), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos);
            const Json bad = j(c.result)[c.key];
            if (!bad.is_null() && !bad.is_structured()) {
                EXPECT_EQ(QString::fromUtf8(e.what()).indexOf(valueText(bad)), -1) << e.what();
            }
        }
        break;
    }
}
INSTANTIATE_TEST_SUITE_P(Table, CardDispatch, ::testing::ValuesIn(kDispatch),
                         [](const auto &info) { return std::string(info.param.name); });

// Values no JSON text can carry, as a tool may still hand them over.
TEST(CardRecords, NonFiniteWholeNumbersAreTypeErrorsAndDecimalsAbsent) {
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -1e19}) {
        Json result = Json::object();
        result["workout_count"] = bad;
        EXPECT_THROW(WeeklyStatsCardData::fromToolResult(result), CardTypeError) << bad;
    }
    Json result = Json::object();
    result["effective_calorie_target"] = std::nan("");
    result["base_calorie_target"] = std::numeric_limits<double>::infinity();
    const auto fasting = FastingStatusCardData::fromToolResult(result);
    EXPECT_FALSE(fasting->effectiveCalorieTarget);
    EXPECT_FALSE(fasting->baseCalorieTarget);
    Json calories = Json::object();
    calories["protein"] = std::nan("");
    EXPECT_EQ(CalorieSummaryCardData::fromToolResult(calories)->proteinGrams, 0);
}

TEST(CardRecords, ReadTheirKeysWithDefaults) {
    const auto fasting = FastingStatusCardData::fromToolResult(j(R"({"fasting_days":["Monday",3,true]})"));
    EXPECT_EQ(fasting->eatingStyle, QStringLiteral("standard"));
    EXPECT_FALSE(fasting->currentlyFasting);
    EXPECT_EQ(*fasting->fastingDays, (QStringList{"Monday", "3", "true"}));
    EXPECT_FALSE(FastingStatusCardData::fromToolResult(j("{}"))->fastingDays);

    const auto insights = DietInsightCardData::fromToolResult(j(R"({"insights":[{"title":"Weekend"}]})"));
    EXPECT_EQ(insights->periodDays, 14);
    ASSERT_EQ(insights->insights.size(), 1u);
    EXPECT_EQ(insights->insights[0].severity, QStringLiteral("info"));
    EXPECT_EQ(insights->insights[0].recommendation, QString());

    const auto weekly = WeeklyStatsCardData::fromToolResult(j(R"({"workout_count":3.9,"weekly_xp":-2.5})"));
    EXPECT_EQ(weekly->workoutCount, 3);
    EXPECT_EQ(weekly->weeklyXp, -2);
    EXPECT_EQ(weekly->totalSets, 0);

    const auto achievement = AchievementCardData::fromToolResult(j(R"({"total_xp":1200})"));
    EXPECT_EQ(achievement->rank, QStringLiteral("rookie"));
    EXPECT_EQ(achievement->totalXp, 1200);
    EXPECT_EQ(achievement->rankProgress, 0);
}

struct CarbsCase {
    const char *name;
    const char *result;
    std::optional<double> carbs;
    std::optional<double> limit;
};
void PrintTo(const CarbsCase &c, std::ostream *os) { *os << c.name; }
const CarbsCase kCarbs[] = {
    {"TextInTheCLocale", R"({"net_carbs_avg_daily":"23.5","max_net_carbs_limit":20})", 23.5, 20},
    {"Number", R"({"net_carbs_avg_daily":18,"max_net_carbs_limit":20.0})", 18, 20},
    {"CommaIsNoNumber", R"({"net_carbs_avg_daily":"23,5"})", std::nullopt, std::nullopt},
    {"WordIsNoNumber", R"({"net_carbs_avg_daily":"abc"})", std::nullopt, std::nullopt},
    {"NanTextIsNoNumber", R"({"net_carbs_avg_daily":"nan"})", std::nullopt, std::nullopt},
    {"OtherKindGivesNone", R"({"net_carbs_avg_daily":[1]})", std::nullopt, std::nullopt},
    {"ElseKeys", R"({"net_carbs":"7.0","net_carb_limit":30})", 7, 30},
    {"FirstKeyWins", R"({"net_carbs_avg_daily":"5","net_carbs":"9","max_net_carbs_limit":20,"net_carb_limit":50})", 5, 20},
    {"NullFirstKeyReadsTheSecond", R"({"net_carbs_avg_daily":null,"net_carbs":"9"})", 9, std::nullopt},
};
class NetCarbs : public ::testing::TestWithParam<CarbsCase> {};
TEST_P(NetCarbs, ReadAsNumberOrNumericText) {
    const CarbsCase &c = GetParam();
    const auto d = DietComplianceCardData::fromToolResult(j(c.result));
    EXPECT_EQ(d->netCarbs, c.carbs);
    EXPECT_EQ(d->netCarbLimit, c.limit);
}
INSTANTIATE_TEST_SUITE_P(Table, NetCarbs, ::testing::ValuesIn(kCarbs),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- a live turn ----------------------------------------------------------------

// The real factories, handed a result in which one value has the wrong kind
// (a tool that wrote a text where the card reads a number).
class WrongKindCards : public RichCardFactory {
public:
    RichCardDataPtr build(const QString &factory, const Json &toolResult) override {
        Json bent = toolResult;
        bent["total_sets"] = "secret-4711";
        return RichCardFactory::build(factory, bent);
    }
};

std::string call(const char *name, const char *args, const char *id) {
    return std::string(R"({"functionCall": {"name": ")") + name + R"(", "args": )" + args + R"(, "id": ")" + id + "\"}}";
}
// A reply as the service gives it, whole or as a stream's one event: with its finish reason.
std::string modelReply(const std::string &parts) {
    return R"({"candidates": [{"content": {"role": "model", "parts": [)" + parts + R"(]}, "finishReason": "STOP"}]})";
}

class LiveTurnCards : public CoachChatTest {
protected:
    void runWeeklySummaryTurn() {
        const std::string steps =
            std::string(R"([{"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"}, "reply": {"events": [{"json": )") +
            modelReply(call("get_weekly_summary", "{}", "c1")) +
            R"(}]}}, {"match": {"method": "POST", "path": ":generateContent"}, "reply": {"status": 200, "body": )" +
            modelReply(R"({"text": "You trained well this week."})") + "}}]";
        script(j(steps.c_str()));
        KorvellaLogger::setSink([this](const LogEntry &e) { logs << e.message; });
        start();
        out = send(QStringLiteral("How was my week?"));
        KorvellaLogger::setSink(nullptr);
    }
    QStringList logs;
    ChatSendOutcome out;
};

TEST_F(LiveTurnCards, TheRealFactoryPutsTheWeeklyCardUnderTheText) {
    RichCardFactory real;
    cardFactory = &real;
    runWeeklySummaryTurn();
    ASSERT_TRUE(out.finished) << out.errorText().toStdString();
    auto text = std::dynamic_pointer_cast<const GeminiTextResponse>(out.response);
    ASSERT_TRUE(text);
    ASSERT_TRUE(std::dynamic_pointer_cast<const WeeklyStatsCardData>(text->richCardData()));
}

TEST_F(LiveTurnCards, AWrongKindEndsWithTheTextAloneAndOneLineNamingToolRecordAndKey) {
    WrongKindCards bent;
    cardFactory = &bent;
    runWeeklySummaryTurn();
    ASSERT_TRUE(out.finished) << "the turn failed: " << out.errorText().toStdString();
    EXPECT_FALSE(out.error);
    auto text = std::dynamic_pointer_cast<const GeminiTextResponse>(out.response);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QStringLiteral("You trained well this week."));
    EXPECT_FALSE(text->richCardData());
    const QStringList lines = logs.filter(QStringLiteral("no card for"));
    ASSERT_EQ(lines.size(), 1) << logs.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("get_weekly_summary")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("WeeklyStatsCardData")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("\"total_sets\"")));
    EXPECT_FALSE(lines[0].contains(QStringLiteral("secret-4711")));
}

}  // namespace rich_card_dispatch_test
