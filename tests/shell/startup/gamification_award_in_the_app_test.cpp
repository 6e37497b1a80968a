// A returning user whose history predates the XP: the start after the
// sessions were stored awards their XP once, with the device's marks; the
// next start awards nothing more.

#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "platform/device/shared_prefs.h"
#include "services/gamification/gamification_migration_service.h"
#include "services/gamification/gamification_service.h"
#include "services/user/user_service.h"
#include "shell/registry/service_locator.h"
#include "shell/startup/startup_fixture.h"
#include "support/seed_local_user.h"

#include <QDeadlineTimer>

namespace korvella::test::gamification_award_in_the_app_test {

namespace {

class GamificationAwardInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    static std::shared_ptr<UserKorvella> record() {
        const auto user = di::ServiceLocator::instance().get<UserService>()->currentUser();
        return user ? user->korvella : nullptr;
    }
    static bool marked() {
        return di::ServiceLocator::instance().get<SharedPrefs>()->getBool(GamificationMigrationService::completedKey) ==
               std::optional<bool>(true);
    }
};

TEST_F(GamificationAwardInTheApp, PastSessionsAreAwardedOnceAtTheNextStart) {
    start();
    ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()), nullptr);
    ASSERT_NE(seedPastSessions(di::ServiceLocator::instance(), 4), nullptr);
    ASSERT_TRUE(record());
    // The run that stored them had considered the award on an empty history.
    EXPECT_EQ(record()->totalXp, 0);
    EXPECT_FALSE(marked());
    shutDown();

    start();
    auto gamification = di::ServiceLocator::instance().get<GamificationService>();
    ASSERT_TRUE(waitFor([&] { return record() && record()->totalXp > 0 && marked(); }));
    EXPECT_TRUE(gamification->migrationChecked());
    EXPECT_EQ(record()->totalWorkouts, 4);
    EXPECT_EQ(record()->unlockedBadgeIds.front(), QStringLiteral("first_workout"));
    const int awarded = record()->totalXp;
    EXPECT_GE(awarded, 4 * 50);
    EXPECT_EQ(di::ServiceLocator::instance().get<SharedPrefs>()->getInt(GamificationMigrationService::versionKey), 1);
    // The pending result is cleared as the welcome celebration shows.
    EXPECT_TRUE(waitFor([&] { return !gamification->pendingMigrationResult(); }, 40000));
    shutDown();

    start();
    gamification = di::ServiceLocator::instance().get<GamificationService>();
    ASSERT_TRUE(waitFor([&] { return record() && gamification->migrationChecked(); }));
    EXPECT_EQ(record()->totalXp, awarded);
    EXPECT_EQ(record()->totalWorkouts, 4);
    EXPECT_FALSE(gamification->pendingMigrationResult());
}

}  // namespace

}  // namespace korvella::test::gamification_award_in_the_app_test
