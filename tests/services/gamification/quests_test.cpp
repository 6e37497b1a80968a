#include "services/gamification/gamification_fixture.h"

#include "core/json_parse.h"
#include "core/json_write.h"

namespace korvella::test::quests_test {

namespace {

class QuestsTest : public GamificationTest {
protected:
    QStringList idsOf(const std::vector<Quest> &quests) {
        QStringList out;
        for (const auto &q : quests) out << q.id;
        return out;
    }
    Json stored() { return *parseJson(prefs.getString(GamificationService::questsKey)->toStdString()); }
    Quest quest(const QString &id, QuestType type, QuestTarget target, int value, int progress = 0,
                std::optional<QDateTime> expires = std::nullopt) {
        Quest q;
        q.id = id;
        q.title = id;
        q.description = id;
        q.type = type;
        q.target = target;
        q.targetValue = value;
        q.progress = progress;
        q.xpReward = 20;
        q.expiresAt = expires.value_or(time.now().addDays(1));
        return q;
    }
    void store(const UserQuests &quests) {
        prefs.setString(GamificationService::questsKey, QString::fromStdString(jsonText(quests.toJson())));
    }
};

TEST_F(QuestsTest, TheFirstStartGeneratesAndStoresTwoOfEach) {
    GamificationService &s = makeService();
    const UserQuests &q = s.userQuests();
    EXPECT_EQ(q.dailyQuests.size(), 2u);
    EXPECT_EQ(q.weeklyQuests.size(), 2u);
    EXPECT_NE(q.dailyQuests[0].title, q.dailyQuests[1].title);
    EXPECT_EQ(q.lastDailyReset, time.now());
    const Json text = stored();
    EXPECT_EQ(text["daily_quests"].size(), 2u);
    EXPECT_EQ(text["weekly_quests"].size(), 2u);
    EXPECT_EQ(text["last_daily_reset"], time.now().toMSecsSinceEpoch());
    EXPECT_EQ(text["last_weekly_reset"], time.now().toMSecsSinceEpoch());
    EXPECT_EQ(UserQuests::fromJson(text), q);
}

TEST_F(QuestsTest, RenewalFollowsTheDayAndTheWeek) {
    makeService();  // Wednesday 3 April
    const QStringList daily = idsOf(service->userQuests().dailyQuests);
    const QStringList weekly = idsOf(service->userQuests().weeklyQuests);
    struct Start {
        const char *name;
        QDateTime at;
        bool newDaily;
        bool newWeekly;
    };
    const std::vector<Start> starts{
        {"same_day", berlin(2024, 4, 3, 23, 59), false, false},
        {"next_day", berlin(2024, 4, 4, 0, 1), true, false},
        {"sunday_same_week", berlin(2024, 4, 7, 20), true, false},
        {"monday_new_week", berlin(2024, 4, 8, 0, 5), true, true},
        {"sunday_new_week", berlin(2024, 4, 14, 9), true, true},
    };
    for (const Start &start : starts) {
        SCOPED_TRACE(start.name);
        // Each start reads what the first one stored.
        UserQuests first = service->userQuests();
        service.reset();
        store(first);
        time.setNow(start.at);
        makeService();
        EXPECT_EQ(idsOf(service->userQuests().dailyQuests) != daily, start.newDaily);
        EXPECT_EQ(idsOf(service->userQuests().weeklyQuests) != weekly, start.newWeekly);
        service.reset();
        store(first);
        time.setNow(berlin(2024, 4, 3, 12));
        makeService();
    }
}

TEST_F(QuestsTest, AWorkoutAdvancesOpenQuestsOnly) {
    UserQuests q;
    q.dailyQuests = {quest("d10", QuestType::daily, QuestTarget::setsLogged, 10),
                     quest("d12", QuestType::daily, QuestTarget::setsLogged, 12),
                     quest("expired", QuestType::daily, QuestTarget::workoutsCompleted, 1, 0, time.now().addSecs(-1)),
                     quest("done", QuestType::daily, QuestTarget::workoutsCompleted, 1, 1)};
    q.weeklyQuests = {quest("w", QuestType::weekly, QuestTarget::setsLogged, 50),
                      quest("ex", QuestType::weekly, QuestTarget::exercisesCompleted, 10),
                      quest("streak", QuestType::weekly, QuestTarget::streakMaintained, 3),
                      quest("prs", QuestType::weekly, QuestTarget::prsSet, 3)};
    q.lastDailyReset = time.now();
    q.lastWeeklyReset = time.now();
    store(q);
    makeService();
    ASSERT_EQ(service->userQuests(), q);  // kept: renewed today
    awaitTask(service->processWorkoutCompletion(workout(3, 4), session(QStringLiteral("q"))));
    const UserQuests &after = service->userQuests();
    std::vector<int> daily;
    for (const auto &quest : after.dailyQuests) daily.push_back(quest.progress);
    EXPECT_EQ(daily, (std::vector<int>{12, 12, 0, 1}));  // past the target is allowed
    std::vector<int> weekly;
    for (const auto &quest : after.weeklyQuests) weekly.push_back(quest.progress);
    EXPECT_EQ(weekly, (std::vector<int>{12, 3, 0, 0}));
    for (const auto &quest : after.dailyQuests) EXPECT_FALSE(quest.claimed);
    EXPECT_EQ(UserQuests::fromJson(stored()), after);
}

TEST_F(QuestsTest, AMuscleQuestMatchesTheWorkoutsMuscleText) {
    UserQuests q;
    Quest chest = quest("chest", QuestType::daily, QuestTarget::specificMuscle, 2);
    chest.targetMuscle = QStringLiteral("CHEST");
    Quest none = quest("none", QuestType::daily, QuestTarget::specificMuscle, 2);
    q.dailyQuests = {chest, none};
    q.lastDailyReset = time.now();
    q.lastWeeklyReset = time.now();
    store(q);
    makeService();
    auto bench = exercise(QStringLiteral("bench"), 2);
    bench->exercisePrimaryMuscles = QStringList{QStringLiteral("chest")};
    std::vector<WorkoutItemPtr> items{bench};
    auto w = workoutOf(items);
    ASSERT_EQ(w->returnSplitCategoriesFromPrimaryMuscles().size(), 1u);
    ASSERT_TRUE(w->returnTargetMuscleString().toLower().contains(QStringLiteral("chest")))
        << w->returnTargetMuscleString().toStdString();
    service->updateQuestProgress(*w);
    EXPECT_EQ(service->userQuests().dailyQuests[0].progress, 1);
    EXPECT_EQ(service->userQuests().dailyQuests[1].progress, 0);
}

TEST_F(QuestsTest, StoredTextsThatDoNotReadStartEmpty) {
    struct Stored {
        const char *name;
        const char *text;
        bool generated;
    };
    const std::vector<Stored> cases{
        {"empty_object", "{}", true},
        {"lists_not_lists", R"({"daily_quests": 3, "weekly_quests": "x"})", true},
        {"not_json", "{nope", false},
        {"not_an_object", "[1, 2]", false},
        {"quest_without_id", R"({"daily_quests": [{"title": "t"}]})", false},
    };
    for (const Stored &c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        prefs.setString(GamificationService::questsKey, QString::fromUtf8(c.text));
        makeService();
        const UserQuests &q = service->userQuests();
        if (c.generated) {
            EXPECT_EQ(q.dailyQuests.size(), 2u);
            EXPECT_EQ(q.weeklyQuests.size(), 2u);
            EXPECT_TRUE(logLines.filter(QStringLiteral("Error loading quests: ")).isEmpty());
        } else {
            EXPECT_EQ(q, UserQuests());
            EXPECT_EQ(logLines.filter(QStringLiteral("Error loading quests: ")).size(), 1);
        }
        service.reset();
    }
}

TEST_F(QuestsTest, TheJsonLeavesOutResetTimesWhenNone) {
    UserQuests q;
    q.dailyQuests = {quest("a", QuestType::daily, QuestTarget::prsSet, 1)};
    const Json json = q.toJson();
    EXPECT_FALSE(json.contains("last_daily_reset"));
    EXPECT_FALSE(json.contains("last_weekly_reset"));
    EXPECT_EQ(UserQuests::fromJson(json), q);
}

}  // namespace

}  // namespace korvella::test::quests_test
