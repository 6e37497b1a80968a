#include "domain/gamification/quest.h"

#include "core/id_generator.h"
#include "support/qt_printers.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace quest_test {

using namespace korvella;

namespace {
const QuestTemplate &templateTitled(const char *title) {
    for (const auto *list : {&QuestCatalog::dailyTemplates(), &QuestCatalog::weeklyTemplates()}) {
        for (const auto &t : *list) {
            if (t.title == QLatin1String(title)) return t;
        }
    }
    throw std::runtime_error("no template");
}

class Quests : public ::testing::Test {
protected:
    void SetUp() override { time.install(); }
    // Wednesday 6 March 2024, 10:15:30.537.
    test::VirtualTime time{QDateTime(QDate(2024, 3, 6), QTime(10, 15, 30, 537), Qt::LocalTime)};
};
}  // namespace

TEST_F(Quests, TargetValueFromTheMillisecondAndRewardScaled) {
    const Quest q = templateTitled("Log {value} Sets").generate();
    EXPECT_EQ(q.targetValue, 19);  // 10 + 537 mod 11
    EXPECT_EQ(q.title, QStringLiteral("Log 19 Sets"));
    EXPECT_EQ(q.description, QStringLiteral("Log at least 19 exercise sets today"));
    EXPECT_EQ(q.xpReward, 38);
    EXPECT_EQ(q.progress, 0);
    EXPECT_FALSE(q.claimed);
    EXPECT_EQ(q.expiresAt, QDateTime(QDate(2024, 3, 7), QTime(0, 0), Qt::LocalTime));

    const Quest fixed = templateTitled("Complete a Workout").generate();
    EXPECT_EQ(fixed.targetValue, 1);
    EXPECT_EQ(fixed.xpReward, 25);

    time.setNow(QDateTime(QDate(2024, 3, 6), QTime(10, 0, 0, 23), Qt::LocalTime));  // 50 + 23 mod 51 = 73
    const Quest volume = templateTitled("Volume Master").generate();
    EXPECT_EQ(volume.targetValue, 73);
    EXPECT_EQ(volume.xpReward, 110);  // 109.5 rounds away from zero
}

TEST_F(Quests, WeeklyExpiryIsTheNextMonday) {
    auto weekly = [](QDate day) {
        return QuestTemplate::defaultExpiry(QuestType::weekly, QDateTime(day, QTime(22, 0), Qt::LocalTime));
    };
    EXPECT_EQ(weekly(QDate(2024, 3, 6)), QDateTime(QDate(2024, 3, 11), QTime(0, 0), Qt::LocalTime));  // Wednesday
    EXPECT_EQ(weekly(QDate(2024, 3, 4)), QDateTime(QDate(2024, 3, 11), QTime(0, 0), Qt::LocalTime));  // Monday
    EXPECT_EQ(weekly(QDate(2024, 3, 9)), QDateTime(QDate(2024, 3, 11), QTime(0, 0), Qt::LocalTime));  // Saturday
    EXPECT_EQ(weekly(QDate(2024, 3, 10)), QDateTime(QDate(2024, 3, 18), QTime(0, 0), Qt::LocalTime));  // Sunday
    EXPECT_EQ(QuestTemplate::defaultExpiry(QuestType::daily,
                                           QDateTime(QDate(2024, 12, 31), QTime(23, 59), Qt::LocalTime)),
              QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::LocalTime));
}

TEST_F(Quests, CatalogueGivesTwoQuestsFromDifferentTemplates) {
    SeededRandom random(7);
    for (int round = 0; round < 20; ++round) {
        for (const auto &quests :
             {QuestCatalog::generateDailyQuests(&random), QuestCatalog::generateWeeklyQuests(&random)}) {
            ASSERT_EQ(quests.size(), 2u);
            EXPECT_NE(quests[0].target, quests[1].target);  // every template of a set has its own target
            EXPECT_EQ(quests[0].type, quests[1].type);
            EXPECT_NE(quests[0].id, quests[1].id);
        }
    }
}

TEST(Quest, StoredFormAndUnreadableQuests) {
    Quest q;
    q.id = QStringLiteral("q1");
    q.title = QStringLiteral("PR Hunter");
    q.description = QStringLiteral("Set 4 personal records this week");
    q.type = QuestType::weekly;
    q.target = QuestTarget::prsSet;
    q.targetValue = 4;
    q.progress = 1;
    q.xpReward = 200;
    q.expiresAt = QDateTime::fromMSecsSinceEpoch(1710115200000, Qt::LocalTime);
    const Json written = q.toJson();
    EXPECT_FALSE(written.contains("target_muscle"));
    EXPECT_EQ(written["expires_at"], 1710115200000);
    EXPECT_EQ(Quest::fromJson(written), q);

    Json monthly = written;
    monthly["type"] = "monthly";
    EXPECT_EQ(Quest::fromJson(monthly).type, QuestType::daily);

    Json noReward = written;
    noReward.erase("xp_reward");
    Json textProgress = written;
    textProgress["progress"] = "1";
    const auto quests = Quest::listFromJson(Json::array({written, noReward, textProgress, "junk"}));
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EQ(quests[0], q);
}

}  // namespace quest_test
