// The nutrition tab's invitation and the history's streak and heat map.

#include "features/nutrition/cubit/nutrition/nutrition_cubit.h"
#include "features/nutrition/cubit/nutrition_history/nutrition_history_cubit.h"
#include "features/nutrition/journal_fixture.h"
#include "recording_nutrition_coach.h"

#include "ui/ai_text_box/ai_text_box_cubit.h"

#include <QColor>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nutrition_tab_test {

using namespace korvella;
using namespace korvella::test;

using RecordingCoach = RecordingNutritionCoach;

using NutritionTab = JournalTest;

TEST_F(NutritionTab, InvitationWithoutAPlanGoneOnceOneComes) {
    RecordingCoach coach;
    NutritionCubit cubit(*userService, &coach);
    EXPECT_TRUE(cubit.showsInvitation());
    EXPECT_DOUBLE_EQ(cubit.pagePosition(), 1.0) << "opens on the journal";
    cubit.getStarted();
    EXPECT_EQ(coach.opened(), 1);
    givePlan(2000);
    userNotifies();
    EXPECT_FALSE(cubit.showsInvitation());
}

TEST_F(NutritionTab, GetStartedIsDisabledWhileTheCoachCannotOpen) {
    RecordingCoach coach;
    coach.closedModes.insert(AssistantMode::guidedNutritionPlan);
    NutritionCubit cubit(*userService, &coach);
    EXPECT_FALSE(cubit.canGetStarted());
    cubit.getStarted();
    EXPECT_EQ(coach.opened(), 0);
}

struct StreakCase {
    const char *name;
    std::vector<int> daysAgo;
    int streak;
};
void PrintTo(const StreakCase &c, std::ostream *os) { *os << c.name; }
class EatingStreak : public ::testing::TestWithParam<StreakCase> {};
TEST_P(EatingStreak, CountsConsecutiveDays) {
    const StreakCase &c = GetParam();
    const QDate today(2024, 3, 7);
    std::vector<QDate> days;
    for (int d : c.daysAgo) days.push_back(today.addDays(-d));
    EXPECT_EQ(eatingStreak(days, today), c.streak);
}
const StreakCase kStreaks[] = {
    {"None", {}, 0},
    {"ThreeInARow", {0, 1, 2}, 3},
    {"AGap", {0, 1, 3, 4}, 2},
    {"TodayNotYetLogged", {1, 2, 3}, 3},
    {"OnlyTwoDaysAgo", {2, 3}, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, EatingStreak, ::testing::ValuesIn(kStreaks),
                         [](const auto &info) { return std::string(info.param.name); });

using NutritionHistory = JournalTest;

// The streak and the heat map follow the stored logs; without a coach the
// questions are disabled.
TEST_F(NutritionHistory, StreakAndHeatMapFromTheStore) {
    logDay(berlinClock(2024, 3, 6, 9), {100});
    logDay(berlinClock(2024, 3, 5, 9), {100});
    logDay(berlinClock(2024, 3, 1, 9), {100});
    NutritionHistoryCubit cubit(*store, nullptr, nullptr, &time);
    EXPECT_EQ(cubit.streak(), 2);
    EXPECT_EQ(cubit.streakText(), QStringLiteral("2 days"));
    const QVariantMap map = cubit.heatMapValues();
    EXPECT_EQ(map.keys(), (QStringList{QStringLiteral("2024-03-01"), QStringLiteral("2024-03-05"), QStringLiteral("2024-03-06")}));
    EXPECT_EQ(map.value(QStringLiteral("2024-03-05")).toInt(), 1);
    const QVariantList palette = cubit.heatMapPalette();
    ASSERT_EQ(palette.size(), 2);
    EXPECT_GT(palette[1].value<QColor>().alphaF(), 0.99) << "a logged day shows on the card";
    EXPECT_NE(palette[1].value<QColor>().rgb(), palette[0].value<QColor>().rgb());
    EXPECT_EQ(cubit.suggestions().size(), 11);
    EXPECT_FALSE(cubit.canAsk());
    EXPECT_EQ(cubit.textBox(), nullptr);

    logDay(berlinClock(2024, 3, 7, 9), {100});
    EXPECT_EQ(cubit.streak(), 3);
}

// A tapped suggestion, a typed question and a recording go to the coach's
// chat; nothing goes while the coach cannot open the chat, and a recording
// it cannot take is deleted.
TEST_F(NutritionHistory, QuestionsGoToTheCoachsChatWhileItCanOpen) {
    RecordingCoach coach;
    std::function<void(QString)> sendText, sendAudio;
    const NutritionHistoryCubit::MakeTextBox maker = [&](std::function<void(QString)> onText,
                                                          std::function<void(QString)> onAudio, QObject *) {
        sendText = std::move(onText);
        sendAudio = std::move(onAudio);
        return static_cast<AiTextBoxCubit *>(nullptr);
    };
    NutritionHistoryCubit cubit(*store, &coach, maker, &time);
    ASSERT_TRUE(sendText && sendAudio) << "the text box is made with the coach";
    EXPECT_TRUE(cubit.canAsk());

    cubit.askQuestion(cubit.suggestions().at(1));
    cubit.askQuestion(QStringLiteral("   "));
    sendText(QStringLiteral("How much fibre did I eat?"));
    sendAudio(QStringLiteral("/tmp/question.m4a"));
    EXPECT_EQ(coach.calls, (QStringList{QStringLiteral("ask:Am I eating enough protein?"),
                                        QStringLiteral("ask:How much fibre did I eat?"),
                                        QStringLiteral("ask-audio:/tmp/question.m4a")}));

    QSignalSpy canAsk(&cubit, &NutritionHistoryCubit::canAskChanged);
    coach.closedModes.insert(AssistantMode::chat);
    cubit.refreshCoach();
    EXPECT_EQ(canAsk.count(), 1);
    EXPECT_FALSE(cubit.canAsk());
    QTemporaryDir dir;
    const QString recording = dir.filePath(QStringLiteral("late.m4a"));
    QFile file(recording);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("audio");
    file.close();
    cubit.askQuestion(QStringLiteral("Am I eating enough protein?"));
    sendAudio(recording);
    EXPECT_EQ(coach.calls.size(), 3);
    EXPECT_FALSE(QFile::exists(recording));
}

// The text box is on screen only on the history's own paths.
TEST(NutritionHistoryPath, OnlyTheHistorysPathsShowIt) {
    EXPECT_TRUE(NutritionHistoryCubit::pathShowsHistory(QStringLiteral("/nutrition-route/nutrition-history-route")));
    EXPECT_TRUE(NutritionHistoryCubit::pathShowsHistory(
        QStringLiteral("/nutrition-route/nutrition-history-route/nutrition-history-content-route")));
    EXPECT_FALSE(NutritionHistoryCubit::pathShowsHistory(QStringLiteral("/nutrition-route/day-journal-route")));
    EXPECT_FALSE(NutritionHistoryCubit::pathShowsHistory(QStringLiteral("/nutrition-route/nutrition-history-routeX")));
    EXPECT_FALSE(NutritionHistoryCubit::pathShowsHistory(QString()));
}

}  // namespace nutrition_tab_test
