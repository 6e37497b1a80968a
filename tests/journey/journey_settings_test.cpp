// Journey J, settings: from home's gear to the settings page; the language
// changed to Arabic (the whole app right to left at once, its texts in
// Arabic), to Japanese, and back to English, without a restart; the units
// changed to imperial (the weight page in lb, the stored weights unchanged
// in kg); the coach's personality changed. Mouse and keyboard only
// (journey/journey_driver.h); each step leaves a picture in
// build/ci/screenshots/journey/, in order.
//
// The settings page's Log out is walked in journey C; the unsynced dialog
// and the deletion with its re-authentication in the settings page's
// in-app tests (tests/features/settings/).

#include "journey/journey_steps.h"

#include "domain/enums.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "l10n/supported_locales.h"
#include "l10n/translations.h"
#include "services/user/user_service.h"
#include "shell/registry/service_locator.h"
#include "shell/root/app_root.h"
#include "shell/state/app_cubit.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace korvella::test::journey_settings_test {
namespace {

using namespace journey;

bool rightToLeft(JourneyDriver &driver) { return driver.appRoot() && driver.appRoot()->appCubit()->rightToLeft(); }

std::vector<TrackedValuePtr> weighIns() {
    auto users = di::ServiceLocator::instance().get<UserService>();
    auto user = users ? users->currentUser() : nullptr;
    return user && user->bodyMetrics ? user->bodyMetrics->weightHistory : std::vector<TrackedValuePtr>{};
}

}  // namespace

TEST(Journeys, JSettings) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("J"));
    ASSERT_NO_FATAL_FAILURE(
        seedAndOpenHome(driver, {QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--weights"),
                                 QStringLiteral("5"), QStringLiteral("--random-seed"), QStringLiteral("1")}));

    // Home's gear: the settings page.
    ASSERT_TRUE(driver.click(QStringLiteral("settingsButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("settingsPage"), 30000), "the settings page");
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.textOf(QStringLiteral("settingsRowTitle_language")).isEmpty(); }),
                 "the settings' language row");
    const QString english = driver.textOf(QStringLiteral("settingsRowTitle_language"));
    EXPECT_EQ(english, QStringLiteral("Language"));
    driver.shot(QStringLiteral("settings"));

    // Arabic: right to left at once, the page's texts in Arabic.
    ASSERT_NO_FATAL_FAILURE(chooseLanguage(driver, QStringLiteral("ar")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return rightToLeft(driver); }), "the app right to left");
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        const QString title = driver.textOf(QStringLiteral("settingsRowTitle_language"));
        return !title.isEmpty() && title != english && title.front().script() == QChar::Script_Arabic;
    }),
                 "the settings in Arabic");
    driver.shot(QStringLiteral("settings-arabic"));

    // Japanese: left to right again, the texts in Japanese.
    ASSERT_NO_FATAL_FAILURE(chooseLanguage(driver, QStringLiteral("ja")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        const QString title = driver.textOf(QStringLiteral("settingsRowTitle_language"));
        return !rightToLeft(driver) && !title.isEmpty() && title != english &&
               (title.front().script() == QChar::Script_Han || title.front().script() == QChar::Script_Katakana ||
                title.front().script() == QChar::Script_Hiragana);
    }),
                 "the settings in Japanese");
    driver.shot(QStringLiteral("settings-japanese"));

    // And back to English.
    ASSERT_NO_FATAL_FAILURE(chooseLanguage(driver, QStringLiteral("en")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return !rightToLeft(driver) && driver.textOf(QStringLiteral("settingsRowTitle_language")) == english;
    }),
                 "the settings in English again");
    driver.shot(QStringLiteral("settings-english"));

    // Imperial units: the sheet offers the other system; the row says so.
    JOURNEY_STEP(driver, driver.waitUntil([&] { return weighIns().size() == 5; }), "the seeded weigh-ins");
    const double storedBefore = weighIns().back()->measurement->value;
    ASSERT_NO_FATAL_FAILURE(tapSettingsRow(driver, QStringLiteral("unit_system")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("settingsChoice_0")), "the unit sheet");
    driver.shot(QStringLiteral("units-sheet"));
    ASSERT_TRUE(driver.click(QStringLiteral("settingsChoice_0")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.textOf(QStringLiteral("settingsRowTrailing_unit_system")) ==
               UnitSystemExtension::translatedString(UnitSystem::imperial);
    }),
                 "the units imperial");
    driver.shot(QStringLiteral("units-imperial"));

    // The coach's personality: the picker, another card.
    const QString personality = driver.textOf(QStringLiteral("settingsRowTrailing_coach_personality"));
    ASSERT_NO_FATAL_FAILURE(tapSettingsRow(driver, QStringLiteral("coach_personality")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("coachPersonalityPickerPage")), "the personality picker");
    driver.shot(QStringLiteral("personality-picker"));
    ASSERT_TRUE(driver.click(QStringLiteral("personalityCardArea_0")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("coachPersonalityPickerPage")); }),
                 "the personality picker closed");
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        const QString now = driver.textOf(QStringLiteral("settingsRowTrailing_coach_personality"));
        return !now.isEmpty() && now != personality;
    }),
                 "another personality");
    driver.shot(QStringLiteral("personality-changed"));

    // The weight page in lb; the stored weight is still in kg.
    ASSERT_NO_FATAL_FAILURE(leaveToHome(driver));
    ASSERT_NO_FATAL_FAILURE(openHomeCard(driver, 3));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("bodyWeightPage"), 30000), "the weight page");
    JOURNEY_STEP(driver, driver.waitUntil([&] { return driver.textOf(QStringLiteral("heroUnit")).contains(QStringLiteral("lb")); }),
                 "the weight page in lb");
    driver.shot(QStringLiteral("weight-in-lb"));
    EXPECT_EQ(weighIns().back()->measurement->value, storedBefore);
    EXPECT_EQ(&weighIns().back()->measurement->unit(), &UnitKilograms::instance()) << "the stored weight was converted";
}

}  // namespace korvella::test::journey_settings_test
