// The settings page in the running app: a seeded, signed-in user opens it
// with home's gear, switches the language to German and then to Arabic
// through the language sheet (the page, home under it and the frame
// follow), and opens the coach personality picker; the account's roads (log
// out, the unsynced dialog, the deletion) and the video cache page. Pictures of each step go to the screenshots folder.

#include "core/async.h"
#include "features/settings/cubit/settings_account_dialogs.h"
#include "features/settings/cubit/settings_page_model.h"
#include "features/settings/cubit/video_cache_settings_model.h"
#include "platform/device/shared_prefs.h"
#include "services/database/data_service.h"
#include "services/gamification/gamification_service.h"
#include "services/user/user_service.h"
#include "features/settings/cubit/settings_sheets.h"
#include "l10n/supported_locales.h"
#include "l10n/translations.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "shell/state/app_cubit.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace korvella::test::settings_in_the_app_test {
namespace {

class SettingsInTheApp : public StartupTest {
protected:
    bool waitFor(const std::function<bool()> &condition, int ms = 10000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QString topName() const { return rootRouter()->top() ? rootRouter()->top()->name() : QString(); }
    QQuickItem *item(const QString &name) const {
        return ViewHarness::findIn(startup->window()->contentItem(), name);
    }
    // A visible item of that name: the page on top, not one under it.
    QQuickItem *visibleItem(const QString &name) const {
        QList<QQuickItem *> stack{startup->window()->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeLast();
            if (!i->isVisible()) continue;
            if (i->objectName() == name) return i;
            stack.append(i->childItems());
        }
        return nullptr;
    }
    void tapItem(QQuickItem *i) {
        ASSERT_NE(i, nullptr);
        const QPointF p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, p.toPoint());
    }
    void picture(const char *name) {
        spin(400);
        startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QString::fromLatin1(name)));
    }
    SettingsPageModel *pageModel() const {
        QQuickItem *page = item(QStringLiteral("settingsPage"));
        return page ? page->property("model").value<SettingsPageModel *>() : nullptr;
    }
    // Opens the language sheet from the page and picks the entry of `code`.
    void chooseLanguage(const QString &code, const char *sheetPicture = nullptr) {
        SettingsPageModel *model = pageModel();
        ASSERT_NE(model, nullptr);
        model->tap(QStringLiteral("language"));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("languageSheet")) != nullptr; }));
        if (sheetPicture) picture(sheetPicture);
        QQuickItem *sheetItem = visibleItem(QStringLiteral("languageSheet"));
        auto *sheet = sheetItem->property("sheet").value<SettingsChoiceSheetModel *>();
        ASSERT_NE(sheet, nullptr);
        int index = -1;
        for (int i = 0; i < int(supportedLanguages().size()); ++i)
            if (supportedLanguages()[size_t(i)].code == code) index = i;
        ASSERT_GE(index, 0);
        sheet->choose(index);
        QMetaObject::invokeMethod(sheetItem->property("navigator").value<QObject *>(), "pop");
        ASSERT_TRUE(waitFor([&] { return !visibleItem(QStringLiteral("languageSheet")); }));
    }
    // A seeded, signed-in folder, started again, on the settings page.
    void startSeededOnSettings() {
        start();
        ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()));
        shutDown();
        start();
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); }));
        ASSERT_NO_FATAL_FAILURE(openSettings());
    }
    // The one-time welcome of the points a history has earned, closed once it
    // comes over home after the start.
    void closeGamificationWelcome() {
        auto gamification = di::ServiceLocator::instance().get<GamificationService>();
        ASSERT_TRUE(waitFor([&] { return gamification->migrationChecked(); }, 45000));
        if (waitFor([&] { return visibleItem(QStringLiteral("gamificationWelcomeCelebration")) != nullptr; }, 8000)) {
            tapItem(visibleItem(QStringLiteral("welcomeContinueArea")));
            ASSERT_TRUE(waitFor([&] { return !visibleItem(QStringLiteral("gamificationWelcomeCelebration")); }));
        }
    }
    // The landing page on top, its "Already have an account?" shown.
    void expectLanding(const char *pictureName) {
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("LandingRoute"); }, 60000)) << topName().toStdString();
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("landingAlreadyHaveAnAccount")) != nullptr; }));
        spin(1200);  // its entrance
        picture(pictureName);
    }
    // Home's gear, then the settings page.
    void openSettings() {
        QQuickItem *gear = nullptr;
        ASSERT_TRUE(waitFor([&] { return (gear = visibleItem(QStringLiteral("settingsButton"))) && gear->isEnabled(); }));
        tapItem(gear);
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("SettingsRoute") && pageModel(); }));
    }
    // Chooses the action of the adaptive dialog on screen.
    // The dialog's entrance is waited for: the action stands still inside the
    // window before it is tapped.
    void chooseInDialog(int action) {
        const QString name = QStringLiteral("adaptiveDialogAction:%1").arg(action);
        const auto centre = [&] {
            QQuickItem *i = visibleItem(name);
            return i ? i->mapToScene(QPointF(i->width() / 2, i->height() / 2)) : QPointF(-1, -1);
        };
        QPointF last(-1, -1);
        ASSERT_TRUE(waitFor([&] {
            const QPointF now = centre();
            const bool still = now == last && startup->window()->contentItem()->contains(now);
            last = now;
            if (!still) spin(50);
            return still;
        }));
        tapItem(visibleItem(name));
    }
    void switchTo(const QString &code) {
        chooseLanguage(code);
        ASSERT_TRUE(waitFor([&] { return Translations().localeName() == code; }));
    }
};

// Log out from the page: the confirmation, then the landing page with
// nobody signed in; the reauthentication dialog of the delete row, left to
// right and right to left.
TEST_F(SettingsInTheApp, LogOutLandsOnTheLandingPage) {
    ASSERT_NO_FATAL_FAILURE(startSeededOnSettings());

    for (const char *language : {"en", "ar"}) {
        if (QLatin1String(language) == QLatin1String("ar")) {
            ASSERT_NO_FATAL_FAILURE(switchTo(QStringLiteral("ar")));
        }
        pageModel()->tap(QStringLiteral("delete_account"));
        ASSERT_NO_FATAL_FAILURE(chooseInDialog(1));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("reauthenticationDialog")) != nullptr; }));
        EXPECT_TRUE(visibleItem(QStringLiteral("reauthenticationPassword")));
        picture(QLatin1String(language) == QLatin1String("ar") ? "settings_reauthenticate_rtl.png"
                                                               : "settings_reauthenticate.png");
        tapItem(visibleItem(QStringLiteral("reauthenticationClose")));
        ASSERT_TRUE(waitFor([&] { return !visibleItem(QStringLiteral("reauthenticationDialog")); }));
    }
    ASSERT_NO_FATAL_FAILURE(switchTo(QStringLiteral("en")));
    EXPECT_TRUE(di::ServiceLocator::instance().get<UserService>()->isUserLoggedIn());

    pageModel()->tap(QStringLiteral("log_out"));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("adaptiveDialogCard")) != nullptr; }));
    picture("settings_log_out_confirmation.png");
    ASSERT_NO_FATAL_FAILURE(chooseInDialog(1));
    ASSERT_NO_FATAL_FAILURE(expectLanding("settings_after_log_out.png"));
    EXPECT_FALSE(di::ServiceLocator::instance().get<UserService>()->isUserLoggedIn());
    EXPECT_EQ(di::ServiceLocator::instance().get<SharedPrefs>()->getBool(QStringLiteral("post_onboarding_completed")),
              false);
}

// Log out with a workout that the cloud refused (another account's record
// holds its id): the unsynced dialog, left to right and right to left; "Stay
// signed in" keeps the user and the record; "Log out anyway" lands on the
// landing page.
TEST_F(SettingsInTheApp, LogOutAsksBeforeAnUnsyncedWorkoutIsLost) {
    using namespace std::chrono_literals;
    start();
    {
        auto &locator = di::ServiceLocator::instance();
        auto users = locator.get<UserService>();
        auto data = locator.get<DataService>();
        const auto clash = [] {
            return std::make_shared<WorkoutSessionItem>(
                Json{{"start_time", "2024-05-01 10:00:00 "}, {"workout_name", "Push"}, {"workout_duration", 3600}},
                QStringLiteral("clash"));
        };
        blockingWait(users->createLocalUser(QStringLiteral("Bob")), 60s);
        ASSERT_TRUE(blockingWait(users->createUser(QStringLiteral("bob@seeded.invalid"), QStringLiteral("Bob"),
                                                   QStringLiteral("Bob-pass-1")),
                                 60s));
        EXPECT_TRUE(blockingWait(data->saveWorkoutSessionToDatabase(*users->currentUser()->userId, clash()), 60s));
        blockingWait(users->signOutUser(), 60s);
        ASSERT_TRUE(seedLocalUserWithGeneratedPlan(locator));
        const auto mine = clash();
        blockingWait(data->saveWorkoutSessionsLocally({mine}), 60s);
        try {
            blockingWait(data->saveWorkoutSessionToDatabase(*users->currentUser()->userId, mine), 60s);
        } catch (...) {
        }
        ASSERT_EQ(blockingWait(data->pendingUploads(), 60s).size(), 1u);
    }
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); }));
    ASSERT_NO_FATAL_FAILURE(closeGamificationWelcome());
    ASSERT_NO_FATAL_FAILURE(openSettings());

    for (const char *language : {"en", "ar"}) {
        if (QLatin1String(language) == QLatin1String("ar")) {
            ASSERT_NO_FATAL_FAILURE(switchTo(QStringLiteral("ar")));
        }
        pageModel()->tap(QStringLiteral("log_out"));
        ASSERT_NO_FATAL_FAILURE(chooseInDialog(1));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("adaptiveDialogCard")) &&
                                         visibleItem(QStringLiteral("adaptiveDialogAction:1")) &&
                                         visibleItem(QStringLiteral("adaptiveDialogTitle")) &&
                                         visibleItem(QStringLiteral("adaptiveDialogTitle"))->property("text") ==
                                             Translations().log_out_unsynced_title(); },
                            60000));
        picture(QLatin1String(language) == QLatin1String("ar") ? "settings_unsynced_rtl.png" : "settings_unsynced.png");
        ASSERT_NO_FATAL_FAILURE(chooseInDialog(0));  // Stay signed in
        ASSERT_TRUE(waitFor([&] { return !visibleItem(QStringLiteral("adaptiveDialogCard")); }));
        EXPECT_EQ(topName(), QStringLiteral("SettingsRoute"));
        EXPECT_TRUE(di::ServiceLocator::instance().get<UserService>()->isUserLoggedIn());
    }
    ASSERT_NO_FATAL_FAILURE(switchTo(QStringLiteral("en")));
    auto again = di::ServiceLocator::instance().get<DataService>();
    EXPECT_EQ(blockingWait(again->loadWorkoutSessionsLocally(), 60s).size(), 1u);

    pageModel()->tap(QStringLiteral("log_out"));
    ASSERT_NO_FATAL_FAILURE(chooseInDialog(1));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("adaptiveDialogTitle")) &&
                                     visibleItem(QStringLiteral("adaptiveDialogTitle"))->property("text") ==
                                         Translations().log_out_unsynced_title(); },
                        60000));
    ASSERT_NO_FATAL_FAILURE(chooseInDialog(1));  // Log out anyway
    ASSERT_NO_FATAL_FAILURE(expectLanding("settings_after_log_out_anyway.png"));
    EXPECT_FALSE(di::ServiceLocator::instance().get<UserService>()->isUserLoggedIn());
    EXPECT_TRUE(blockingWait(again->loadWorkoutSessionsLocally(), 60s).empty());
}

// Delete from the page on an account whose password is known: the
// confirmation, the re-authentication with the password, then the landing
// page; the account no longer signs in.
TEST_F(SettingsInTheApp, DeleteAccountLandsOnTheLandingPage) {
    const QString email = QStringLiteral("del@seeded.invalid");
    const QString password = QStringLiteral("Delete-me-1");
    start();
    ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance(), SeedAccount::none));
    ASSERT_TRUE(blockingWait(di::ServiceLocator::instance().get<UserService>()->createUser(email, QStringLiteral("Del"),
                                                                                         password),
                             std::chrono::seconds(60)));
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); }));
    ASSERT_NO_FATAL_FAILURE(openSettings());

    for (const char *language : {"en", "ar"}) {
        if (QLatin1String(language) == QLatin1String("ar")) {
            ASSERT_NO_FATAL_FAILURE(switchTo(QStringLiteral("ar")));
        }
        pageModel()->tap(QStringLiteral("delete_account"));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("adaptiveDialogCard")) != nullptr; }));
        picture(QLatin1String(language) == QLatin1String("ar") ? "settings_delete_confirmation_rtl.png"
                                                               : "settings_delete_confirmation.png");
        ASSERT_NO_FATAL_FAILURE(chooseInDialog(0));  // Cancel
        ASSERT_TRUE(waitFor([&] { return !visibleItem(QStringLiteral("adaptiveDialogCard")); }));
    }
    ASSERT_NO_FATAL_FAILURE(switchTo(QStringLiteral("en")));

    pageModel()->tap(QStringLiteral("delete_account"));
    ASSERT_NO_FATAL_FAILURE(chooseInDialog(1));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("reauthenticationPassword")) != nullptr; }));
    visibleItem(QStringLiteral("reauthenticationPassword"))->setProperty("text", password);
    tapItem(visibleItem(QStringLiteral("reauthenticationContinue")));
    ASSERT_NO_FATAL_FAILURE(expectLanding("settings_after_delete.png"));
    auto users = di::ServiceLocator::instance().get<UserService>();
    EXPECT_FALSE(users->isUserLoggedIn());
    EXPECT_EQ(di::ServiceLocator::instance().get<SharedPrefs>()->getBool(QStringLiteral("post_onboarding_completed")),
              true);
    bool signedIn = false;
    try {
        signedIn = blockingWait(users->signInUser(email, password), std::chrono::seconds(60)).has_value();
    } catch (...) {
    }
    EXPECT_FALSE(signedIn);
    // The password reached neither the log nor any file of the data folder.
    for (const QString &line : log) EXPECT_FALSE(line.contains(password)) << line.toStdString();
    QDirIterator files(options.dataDir, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        EXPECT_FALSE(file.readAll().contains(password.toUtf8())) << file.fileName().toStdString();
    }
}

// The video cache row opens its page; left to right and right to left.
TEST_F(SettingsInTheApp, VideoCachePage) {
    ASSERT_NO_FATAL_FAILURE(startSeededOnSettings());
    for (const char *language : {"en", "ar"}) {
        if (QLatin1String(language) == QLatin1String("ar")) {
            ASSERT_NO_FATAL_FAILURE(switchTo(QStringLiteral("ar")));
        }
        ASSERT_TRUE(pageModel()->rows()->find(QStringLiteral("video_cache"))->enabled);
        pageModel()->tap(QStringLiteral("video_cache"));
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("VideoCacheSettingsRoute"); }));
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("videoCacheSettingsPage")) != nullptr; }));
        auto *model = visibleItem(QStringLiteral("videoCacheSettingsPage"))->property("model").value<VideoCacheSettingsModel *>();
        ASSERT_NE(model, nullptr);
        EXPECT_FALSE(model->showsAuthentication());
        picture(QLatin1String(language) == QLatin1String("ar") ? "video_cache_rtl.png" : "video_cache.png");
        model->back();
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("SettingsRoute"); }));
    }
}

TEST_F(SettingsInTheApp, GearLanguageAndPersonality) {
    start();
    ASSERT_TRUE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance()));
    shutDown();
    start();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); }));

    // Home's gear is enabled now that the route has a page, and opens it.
    QQuickItem *gear = nullptr;
    ASSERT_TRUE(waitFor([&] { return (gear = visibleItem(QStringLiteral("settingsButton"))) && gear->isEnabled(); }));
    tapItem(gear);
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("SettingsRoute") && pageModel(); }));
    SettingsPageModel *model = pageModel();
    EXPECT_FALSE(model->showCreateAccount());
    ASSERT_NE(model->rows()->find(QStringLiteral("email_address")), nullptr);
    EXPECT_EQ(model->rows()->find(QStringLiteral("email_address"))->subtitle, QStringLiteral("ada@seeded.invalid"));
    picture("settings_signed_in.png");
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("settingsList")) != nullptr; }));
    QQuickItem *list = visibleItem(QStringLiteral("settingsList"));
    const QVariant top = list->property("contentY");
    list->setProperty("contentY", top.toDouble() + 900);
    picture("settings_signed_in_scrolled.png");
    list->setProperty("contentY", top);

    // German: the page at once, home under it after the back button.
    chooseLanguage(QStringLiteral("de"), "settings_language_sheet.png");
    ASSERT_TRUE(waitFor([&] { return Translations().localeName() == QLatin1String("de"); }));
    EXPECT_EQ(model->rows()->find(QStringLiteral("first_name"))->sectionTitle, Translations().profile());
    EXPECT_EQ(model->rows()->find(QStringLiteral("first_name"))->title, QStringLiteral("Vorname"));
    picture("settings_german.png");
    rootRouter()->pop();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); }));
    QQuickItem *cardTitle = nullptr;
    ASSERT_TRUE(waitFor([&] { return (cardTitle = visibleItem(QStringLiteral("homeCardTitle"))) != nullptr; }));
    const QString germanTitle = cardTitle->property("text").toString();
    picture("home_german.png");

    // Arabic: right to left.
    tapItem(visibleItem(QStringLiteral("settingsButton")));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("SettingsRoute") && pageModel(); }));
    chooseLanguage(QStringLiteral("ar"));
    ASSERT_TRUE(waitFor([&] { return Translations().localeName() == QLatin1String("ar"); }));
    EXPECT_TRUE(startup->root()->appCubit()->rightToLeft());
    // The row lays out mirrored: its title stands right of its value.
    spin(300);
    QQuickItem *title = visibleItem(QStringLiteral("settingsRowTitle_unit_system"));
    QQuickItem *value = visibleItem(QStringLiteral("settingsRowTrailing_unit_system"));
    ASSERT_TRUE(title && value);
    EXPECT_GT(title->mapToScene(QPointF(0, 0)).x(), value->mapToScene(QPointF(0, 0)).x());
    picture("settings_arabic_rtl.png");

    // The personality row opens the picker.
    pageModel()->tap(QStringLiteral("coach_personality"));
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("CoachPersonalityPickerRoute"); }));
    ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("coachPersonalityPickerPage")) != nullptr; }));
    picture("coach_personality_picker_rtl.png");
    EXPECT_FALSE(germanTitle.isEmpty());
}

}  // namespace
}  // namespace korvella::test::settings_in_the_app_test
