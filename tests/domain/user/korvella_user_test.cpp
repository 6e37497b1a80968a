#include "domain/user/korvella_user.h"

#include "core/blocking_wait.h"
#include "core/clock.h"
#include "platform/device/shared_prefs.h"
#include "support/qt_printers.h"
#include "support/virtual_time.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvella_user_test {

using namespace korvella;

namespace {
Json golden() {
    QFile file(QStringLiteral(KORVELLA_TEST_DATA "/data/user_document.json"));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("missing fixture");
    return Json::parse(file.readAll().toStdString());
}
}  // namespace

TEST(KorvellaUser, GoldenDocumentRoundTripsWithEverySubRecord) {
    const Json stored = golden();
    const KorvellaUser user(stored, QStringLiteral("uid-1"));
    EXPECT_EQ(user.dictionaryObject().dump(2), stored.dump(2));

    EXPECT_EQ(user.accountDetails->trainerPersonality, TrainerPersonality::hypeMan);
    EXPECT_EQ(user.accountSharing->childAccountCodes.size(), 2u);
    EXPECT_EQ(user.bodyMetrics->injuries, (std::vector<SplitCategory>{SplitCategory::lower_back, SplitCategory::shoulders}));
    EXPECT_EQ(user.bodyMetrics->nutritionPlan->eatingStyleConfig->eatingWindowEnd, (TimeOfDay{20, 0}));
    EXPECT_EQ(user.bodyMetrics->weightNote(QStringLiteral("2024-03-01")), QStringLiteral("new shoes"));
    EXPECT_EQ(user.korvella->currentRank(), UserRank::warrior);
    EXPECT_EQ(user.documentId(), QStringLiteral("uid-1"));

    const KorvellaUser again(user.dictionaryObject(), QStringLiteral("uid-1"));
    EXPECT_FALSE(again == user);  // each document holds its own gamification record
    KorvellaUser sharing(user.dictionaryObject(), QStringLiteral("uid-1"));
    sharing.korvella = user.korvella;
    EXPECT_TRUE(sharing == user);
    EXPECT_EQ(sharing.hashCode(), user.hashCode());
    sharing.bodyMetrics->weightHistory.pop_back();
    EXPECT_FALSE(sharing == user);
}

TEST(KorvellaUser, OneCorruptedFieldKeepsTheRestOfTheDocument) {
    test::VirtualTime time;
    time.install();
    Json stored = golden();
    stored["body_metrics"]["birth_date"] = "15/06/1990";
    stored["body_metrics"]["weight_history"][0]["date_added"] = "February";
    stored["body_metrics"]["nutrition_plan"]["nutrient_ratio_array"] = "0.4,0.3,0.3";
    stored["korvella"]["streak_count_history"]["last week"] = 2;
    stored["korvella"]["total_xp"] = "1126";
    stored["account_details"]["first_day_of_week"] = 1;

    const KorvellaUser user(stored, QStringLiteral("uid-1"));
    const auto &body = *user.bodyMetrics;
    EXPECT_EQ(body.birthDate, QDateTime(QDate(2006, 1, 1), QTime(0, 0), Qt::LocalTime));  // 2024 - 18
    ASSERT_EQ(body.weightHistory.size(), 2u);
    EXPECT_EQ(body.weightHistory[0]->dateAdded, time.now());
    EXPECT_EQ(body.weightHistory[0]->measurement->value, 66.0);
    EXPECT_EQ(body.nutritionPlan, nullptr);
    EXPECT_EQ(body.gender, UserGender::female);
    EXPECT_EQ(body.weightNotes.size(), 2u);
    EXPECT_EQ(user.korvella->streakCountHistory.size(), 2u);
    EXPECT_EQ(user.korvella->totalXp, 0);
    EXPECT_EQ(user.korvella->totalWorkouts, 40);
    EXPECT_EQ(user.accountDetails->firstDayOfWeek, WeekDay::monday);  // pt_PT starts on Monday
    EXPECT_EQ(user.accountDetails->email, QStringLiteral("ana@example.com"));
    EXPECT_EQ(user.activeWorkoutPlanId, QStringLiteral("plan-7"));
}

TEST(KorvellaUser, EmptyDocument) {
    const KorvellaUser user(Json(), std::nullopt, QStringLiteral("local-1"));
    EXPECT_EQ(user.documentId(), QStringLiteral("local-1"));
    EXPECT_EQ(user.accountDetails->provider, QStringLiteral("email"));
    EXPECT_EQ(user.accountDetails->unitSystem, UnitSystem::metric);
    EXPECT_EQ(user.accountDetails->trainerPersonality, TrainerPersonality::dataDriven);
    EXPECT_FALSE(user.accountDetails->ageVerifiedFor17Plus);
    EXPECT_EQ(user.accountDetails->firstDayOfWeek, WeekDay::monday);
    const Json written = user.dictionaryObject();
    EXPECT_FALSE(written.contains("active_workout_plan_id"));
    EXPECT_FALSE(written.contains("data_app_version"));
    EXPECT_EQ(written["account_sharing"].dump(), R"({"child_account_codes":[]})");
}

TEST(UserAccountDetails, FirstDayOfWeekFollowsTheLanguage) {
    EXPECT_EQ(UserAccountDetails(Json::parse(R"({"language":"en_CA"})")).firstDayOfWeek, WeekDay::sunday);
    EXPECT_EQ(UserAccountDetails(Json::parse(R"({"language":"en_US","first_day_of_week":"Friday"})")).firstDayOfWeek,
              WeekDay::sunday);
    EXPECT_EQ(UserAccountDetails(Json::parse(R"({"language":"en_GB"})")).firstDayOfWeek, WeekDay::monday);
    EXPECT_EQ(UserAccountDetails(Json::parse(R"({"language":"en_CA","first_day_of_week":"friday"})")).firstDayOfWeek,
              WeekDay::friday);
    EXPECT_EQ(UserAccountSharing(Json::parse(R"({"child_account_codes":[5,"c"]})")).childAccountCodes,
              (std::vector<QString>{QStringLiteral("c")}));
}

TEST(KorvellaUser, UnitSystemIsAPreference) {
    QTemporaryDir dir;
    SharedPrefs::resetForTests();
    SharedPrefs::setStoreFile(dir.filePath(QStringLiteral("prefs.ini")));
    SharedPrefs prefs;
    blockingWait(prefs.init());

    KorvellaUser user(golden(), std::nullopt, std::nullopt, &prefs);
    EXPECT_EQ(user.unitSystem(), UnitSystem::metric);
    user.bodyMetrics->unitSystem = UnitSystem::metric;
    user.setUnitSystem(UnitSystem::imperial);
    EXPECT_EQ(user.accountDetails->unitSystem, UnitSystem::imperial);
    EXPECT_EQ(user.bodyMetrics->unitSystem, UnitSystem::metric);

    Json metricDetails = golden();
    metricDetails["account_details"]["unit_system"] = "metric";
    EXPECT_EQ(KorvellaUser(metricDetails, std::nullopt, std::nullopt, &prefs).unitSystem(), UnitSystem::imperial);
    // Without a preferences store the record neither reads nor writes one.
    EXPECT_EQ(KorvellaUser(metricDetails).unitSystem(), UnitSystem::metric);
    const auto stored = prefs.getString(KorvellaUser::unitSystemPreferenceKey);
    KorvellaUser(metricDetails).setUnitSystem(UnitSystem::metric);
    EXPECT_EQ(prefs.getString(KorvellaUser::unitSystemPreferenceKey), stored);
    prefs.setString(KorvellaUser::unitSystemPreferenceKey, QStringLiteral("Imperial"));
    EXPECT_EQ(KorvellaUser(metricDetails, std::nullopt, std::nullopt, &prefs).unitSystem(), UnitSystem::metric);
    SharedPrefs::resetForTests();
}

}  // namespace korvella_user_test
