#include "features/settings/settings_fixture.h"


#include <QSignalSpy>

namespace korvella::test::settings_cubit_test {

using namespace settings_fixture;

class SettingsCubitTest : public SettingsTest {
protected:
    // Sends one notification of the user service without changing anything.
    void notifyUnchanged() { users->notifyListeners(); }
};

TEST_F(SettingsCubitTest, EachNotificationIsANewStateAndNoneAfterClose) {
    SettingsCubit &c = makeCubit();
    EXPECT_EQ(c.state().updateCount, 0);
    EXPECT_EQ(c.state().currentUser, users->currentUser());
    EXPECT_EQ(c.state().isUserLoggedIn, users->isUserLoggedIn());

    QSignalSpy states(&c, &CubitBase::stateUpdated);
    notifyUnchanged();
    notifyUnchanged();
    EXPECT_EQ(states.count(), 2);
    EXPECT_EQ(c.state().updateCount, 2);

    c.close();
    notifyUnchanged();  // nothing emitted, nothing raised
    EXPECT_EQ(states.count(), 2);
    EXPECT_EQ(c.state().updateCount, 2);
}

TEST_F(SettingsCubitTest, AStateEqualsItsCopyAndCountsApart) {
    SettingsCubit &c = makeCubit();
    const SettingsState s = c.state();
    EXPECT_EQ(s, s.copyWith({}));
    EXPECT_NE(s, s.copyWith({.updateCount = 1}));
    EXPECT_NE(s, s.copyWith({.isUserLoggedIn = !s.isUserLoggedIn}));
}

TEST_F(SettingsCubitTest, ASignOutGivesTheNewEmptyUser) {
    // Signed in on the embedded backend first.
    blockingWait(users->createUser(QStringLiteral("ada@settings.invalid"), QStringLiteral("Ada"),
                                   QStringLiteral("a long password 1")),
                 60s);
    ASSERT_TRUE(users->isUserLoggedIn());
    SettingsCubit &c = makeCubit();
    const auto before = c.state().currentUser;
    ASSERT_TRUE(c.state().isUserLoggedIn);

    blockingWait(users->signOutUser(), 60s);
    EXPECT_FALSE(c.state().isUserLoggedIn);
    EXPECT_EQ(c.state().currentUser, users->currentUser());
    EXPECT_NE(c.state().currentUser, before);
    EXPECT_GT(c.state().updateCount, 0);
}

TEST(SettingsState, TheLanguageTableHasFortyEightEntriesInItsOrder) {
    const auto &table = SettingsState::localeMap();
    ASSERT_EQ(table.size(), 48u);
    EXPECT_EQ(table.front().code, QStringLiteral("ar"));
    EXPECT_EQ(table.front().name, QStringLiteral("العربية"));
    EXPECT_EQ(table.back().code, QStringLiteral("zh-Hant"));
    EXPECT_EQ(table.back().name, QStringLiteral("繁體中文"));
    EXPECT_EQ(table[9].code, QStringLiteral("en"));
    EXPECT_EQ(table[32].name, QStringLiteral("Norsk"));
}

}  // namespace korvella::test::settings_cubit_test
