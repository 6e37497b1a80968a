#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "features/assistant/domain/gemini/gemini_chat_service.h"
#include "features/assistant/domain/tools/rich_card_data/card_reader.h"
#include "features/assistant/domain/tools/rich_card_data/daily_briefing_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/exercise_info_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/progress_chart_card_data.h"
#include "features/assistant/domain/tools/rich_card_data/rich_card_factory.h"
#include "features/assistant/domain/tools/rich_card_data/training_analysis_card_data.h"
#include "support/coach_chat_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace training_card_dispatch_test {

using namespace korvella;

Json j(const char *text) { return *parseJson(text); }

enum class Outcome { record, none, failedTool, typeError };

struct DispatchCase {
    const char *name;
    const char *tool;
    const char *result;
    Outcome outcome;
    const char *expected = "";  // the record's factory, or the key a type error names
};
void PrintTo(const DispatchCase &c, std::ostream *os) { *os << c.name; }

const DispatchCase kDispatch[] = {
    {"Briefing", "generate_daily_briefing", R"({"todays_workout":["Push Day"],"workouts_this_week":2})", Outcome::record,
     "DailyBriefingCardData.fromToolResult"},
    {"Suggestions", "suggest_exercises", R"({"exercises":[{"name":"Bench Press","difficulty":3}]})", Outcome::record,
     "ExerciseInfoCardData.fromToolResult"},
    {"Alternatives", "substitute_exercise", R"({"alternatives":[{"name":"Goblet Squat"},{"name":"Split Squat"}]})",
     Outcome::record, "ExerciseInfoCardData.fromToolResult"},
    {"NoAlternativesNoCard", "substitute_exercise", R"({"alternatives":[]})", Outcome::none},
    {"MuscleBalance", "get_muscle_balance", R"({"raw_frequency":{"chest":2}})", Outcome::record,
     "MuscleBalanceCardData.fromToolResult"},
    {"Plateau", "detect_plateau", R"({"plateau_detected":true,"period_days":30})", Outcome::record,
     "PlateauAlertCardData.fromToolResult"},
    {"Overload", "calculate_progressive_overload", R"({"last_weight":60,"suggested_weight":"62.5"})", Outcome::record,
     "ProgressiveOverloadCardData.fromToolResult"},
    {"Recovery", "get_recovery_status", R"({"muscle_recovery":[]})", Outcome::record, "RecoveryCardData.fromToolResult"},
    {"ProgressTrends", "get_progress_trends", R"({"weight_entries":[]})", Outcome::record,
     "ProgressChartCardData.fromProgressTrends"},
    {"HistoryOfTwoSessions", "query_exercise_history", R"({"sessions":[{"best_weight":60},{"best_weight":55}]})",
     Outcome::record, "ProgressChartCardData.fromExerciseHistory"},
    {"HistoryOfOneSessionNoCard", "query_exercise_history", R"({"sessions":[{"best_weight":60}]})", Outcome::none},
    {"MoodCheckIn", "log_mood_check_in", R"({"entry":{"energy":4,"mood":3}})", Outcome::record,
     "MoodCheckInCardData.fromToolResult"},
    // A failed tool gives no card, for every card of this set.
    {"BriefingStatusError", "generate_daily_briefing", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"BriefingErrorTrue", "generate_daily_briefing", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"BalanceStatusError", "get_muscle_balance", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"BalanceErrorTrue", "get_muscle_balance", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"PlateauStatusError", "detect_plateau", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"PlateauErrorTrue", "detect_plateau", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"OverloadStatusError", "calculate_progressive_overload", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"OverloadErrorTrue", "calculate_progressive_overload", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"RecoveryStatusError", "get_recovery_status", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"RecoveryErrorTrue", "get_recovery_status", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"TrendsStatusError", "get_progress_trends", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"TrendsErrorTrue", "get_progress_trends", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"MoodStatusError", "log_mood_check_in", R"({"status":"error","message":"m"})", Outcome::failedTool},
    {"MoodErrorTrue", "log_mood_check_in", R"({"error":true,"message":"m"})", Outcome::failedTool},
    {"HistoryWithSessionsErrorTrue", "query_exercise_history", R"({"error":true,"sessions":[{},{}]})", Outcome::failedTool},
    {"SuggestionsStatusError", "suggest_exercises", R"({"status":"error","exercises":[{"name":"a"}]})", Outcome::failedTool},
    // A failed call without lists never reaches a factory.
    {"HistoryErrorNoCard", "query_exercise_history", R"({"status":"error","message":"m"})", Outcome::none},
    {"SubstituteErrorNoCard", "substitute_exercise", R"({"error":true,"message":"m"})", Outcome::none},
    // Strict kinds.
    {"WorkoutsThisWeekText", "generate_daily_briefing", R"({"workouts_this_week":"3"})", Outcome::typeError,
     "workouts_this_week"},
    {"ExerciseElementNotAMap", "suggest_exercises", R"({"exercises":[{"name":"a"},"b"]})", Outcome::typeError, "exercises"},
    {"PlateauFlagText", "detect_plateau", R"({"plateau_detected":"yes"})", Outcome::typeError, "plateau_detected"},
    {"PeriodDaysText", "detect_plateau", R"({"period_days":"30"})", Outcome::typeError, "period_days"},
    {"BestWeightText", "query_exercise_history", R"({"sessions":[{"best_weight":"60"},{}]})", Outcome::typeError,
     "best_weight"},
    {"RecoveryElementNotAMap", "get_recovery_status", R"({"muscle_recovery":[{},3]})", Outcome::typeError,
     "muscle_recovery"},
    {"RecentEntryAList", "log_mood_check_in", R"({"recent_entries":[[4]]})", Outcome::typeError, "recent_entries"},
};

class TrainingCardDispatch : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(TrainingCardDispatch, ThroughTheChatServicesTable) {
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
        EXPECT_EQ(card->factory(), QString::fromUtf8(c.expected));
        break;
    }
    case Outcome::none: EXPECT_FALSE(rebuild()); break;
    case Outcome::failedTool: EXPECT_THROW(rebuild(), FailedToolResultError); break;
    case Outcome::typeError:
        try {
            rebuild();
            ADD_FAILURE() << "no type error";
        } catch (const CardTypeError &e) {
            EXPECT_EQ(e.key(), c.expected);
        }
        break;
    }
}
INSTANTIATE_TEST_SUITE_P(Table, TrainingCardDispatch, ::testing::ValuesIn(kDispatch),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TrainingCardDispatch, AlternativesBecomeTheExercisesAndSessionsRunOldestFirst) {
    RichCardFactory factory;
    const auto exercises = std::dynamic_pointer_cast<const ExerciseInfoCardData>(GeminiChatService::rebuildRichCardData(
        &factory, QStringLiteral("substitute_exercise"),
        j(R"({"alternatives":[{"name":"Goblet Squat","muscle_group":"quadriceps"},{"name":"Split Squat"}]})")));
    ASSERT_TRUE(exercises);
    ASSERT_EQ(exercises->exercises.size(), 2u);
    EXPECT_EQ(exercises->exercises[0].name, QStringLiteral("Goblet Squat"));
    EXPECT_EQ(exercises->exercises[0].primaryMuscles, QStringList{QStringLiteral("quadriceps")});
    EXPECT_EQ(exercises->exercises[1].difficulty, 1);

    const auto chart = std::dynamic_pointer_cast<const ProgressChartCardData>(GeminiChatService::rebuildRichCardData(
        &factory, QStringLiteral("query_exercise_history"),
        j(R"({"exercise_name":"Squat","days_back":60,"sessions":[{"date":"2026-12-18","best_weight":60},{"best_weight":55}]})")));
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->points.size(), 2u);
    EXPECT_EQ(chart->points[0].value, 55);
    EXPECT_EQ(chart->points[1].value, 60);
    EXPECT_EQ(chart->periodDays, 60);
    EXPECT_EQ(chart->exerciseName, QStringLiteral("Squat"));
}

TEST(TrainingCardDispatch, EveryCardOfThisSetIsBuilt) {
    const QStringList built = RichCardFactory::builtFactories();
    for (const char *tool : {"generate_daily_briefing", "suggest_exercises", "substitute_exercise", "get_muscle_balance",
                             "detect_plateau", "calculate_progressive_overload", "get_recovery_status",
                             "get_progress_trends", "query_exercise_history", "log_mood_check_in"}) {
        EXPECT_TRUE(built.contains(richCardFactoryFor(QString::fromLatin1(tool)))) << tool;
    }
}

// ---- a live turn on the sample scripts ------------------------------------------

// The sample scripts of the scripted model server (tests/platform/ai/scripts/)
// run through the chat service with the real factories and the tools' own
// results.
class LiveTrainingCards : public korvella::test::CoachChatTest {
protected:
    RichCardDataPtr runScript(const char *file) {
        QFile f(QStringLiteral(QT_TESTCASE_SOURCEDIR "/platform/ai/scripts/") + QLatin1String(file));
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no script " << file;
            return nullptr;
        }
        script(*parseJson(f.readAll().toStdString()));
        cardFactory = &real;
        KorvellaLogger::setSink([this](const LogEntry &e) { logs << e.message; });
        start();
        const korvella::test::ChatSendOutcome out = send(QStringLiteral("How am I doing?"));
        KorvellaLogger::setSink(nullptr);
        EXPECT_TRUE(out.finished) << out.errorText().toStdString();
        EXPECT_TRUE(logs.filter(QStringLiteral("no card for")).isEmpty()) << logs.join(QLatin1Char('\n')).toStdString();
        const auto text = std::dynamic_pointer_cast<const GeminiTextResponse>(out.response);
        if (!text) {
            ADD_FAILURE() << "no text answer";
            return nullptr;
        }
        EXPECT_FALSE(text->text().isEmpty());
        return text->richCardData();
    }
    RichCardFactory real;
    QStringList logs;
};

TEST_F(LiveTrainingCards, TheBriefingScriptShowsTheBriefingCard) {
    const auto card = std::dynamic_pointer_cast<const DailyBriefingCardData>(runScript("coach_briefing_card.json"));
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->todaysWorkout.has_value());  // the plan's workout, a rest day or "No active plan"
}

TEST_F(LiveTrainingCards, TheMuscleBalanceScriptShowsTheTrainedMuscles) {
    const QDateTime now(QDate(2024, 4, 3), QTime(12, 0), QTimeZone("Europe/Berlin"));
    history.session(QStringLiteral("Push"), now.addDays(-2), QStringLiteral("chest, triceps"), 3600);
    history.session(QStringLiteral("Legs"), now.addDays(-4), QStringLiteral("quadriceps"), 3600);
    history.session(QStringLiteral("Push"), now.addDays(-6), QStringLiteral("chest"), 3600);
    const auto card = std::dynamic_pointer_cast<const MuscleBalanceCardData>(runScript("coach_muscle_balance_card.json"));
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->rawFrequency.empty());
}

}  // namespace training_card_dispatch_test
