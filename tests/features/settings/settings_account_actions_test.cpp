// The settings page's account actions over the embedded backends in a
// temporary data folder: the re-authentication dialog, the e-mail change,
// log out (asking before records that exist only here are lost) and the
// deletion, with fakes of the dialogs, the overlay, the haptics and the coach.

#include "accounts/accounts_fixture.h"
#include "accounts/sign_out_fakes.h"

#include "domain/user/korvella_user.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/settings/cubit/settings_account_actions.h"
#include "features/settings/cubit/settings_account_dialogs.h"
#include "features/settings/cubit/settings_sheets.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/cloud/file_storage.h"
#include "platform/cloud/sqlite_connection.h"
#include "services/auth/sign_out_service.h"
#include "ui/adaptive_dialog.h"
#include "ui/modal_sheet_presenter.h"
#include "ui/progress_overlay_protocol.h"

#include <QFile>
#include <QPointer>

#include <qcoro/qcorosignal.h>

#include <deque>

namespace korvella::test::settings_account_actions_test {
namespace {

using namespace std::chrono_literals;

class RecordingOverlay : public ProgressOverlayProtocol {
public:
    void show(ProgressOverlayStyle style, const QString &text) override {
        static const char *names[] = {"loading", "success", "failure", "toast"};
        shown << QString::fromLatin1(names[int(style)]) + QStringLiteral(": ") + text;
    }
    void dismiss() override { shown << QStringLiteral("dismiss"); }
    QStringList shown;
};

// Each dialog is recorded by its title. A message dialog answers the next
// scripted answer (none: dismissed); a dialog with content hands its model
// to the next step, then stays until the model closes it.
class FakeDialogs : public AdaptiveDialogPresenterProtocol {
public:
    QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest request) override {
        titles << request.title;
        if (request.content.isEmpty()) {
            messages << request.message;
            std::optional<QString> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            co_return answer;
        }
        auto controller = std::make_unique<AdaptiveDialogController>(request);
        QObject *model = request.contentProperties.value(QStringLiteral("model")).value<QObject *>();
        current = model;
        QMetaObject::invokeMethod(model, "attach", Q_ARG(QObject *, controller.get()));
        if (!steps.empty()) {
            auto step = std::move(steps.front());
            steps.pop_front();
            step(model);
        }
        if (!controller->isFinished()) co_await qCoro(controller.get(), &AdaptiveDialogController::finished);
        co_return controller->answer();
    }
    std::deque<std::optional<QString>> answers;
    std::deque<std::function<void(QObject *)>> steps;
    QStringList titles, messages;
    QPointer<QObject> current;
};

// The e-mail action sheet: its one action chosen, or the sheet cancelled.
class FakeSheets : public ModalSheetPresenterProtocol {
public:
    QCoro::Task<void> showModalSheet(QUrl, QVariantMap properties) override {
        auto *sheet = qobject_cast<SettingsChoiceSheetModel *>(properties.value(QStringLiteral("sheet")).value<QObject *>());
        ++shown;
        if (sheet && choose) sheet->choose(0);
        co_return;
    }
    bool choose = true;
    int shown = 0;
};

class FakeCoach : public CoachPresenceProtocol {
public:
    explicit FakeCoach(CallLog &log) : log_(log) {}
    AssistantStatus status() const override { return AssistantStatus::inactive; }
    void showHiddenAssistant() override {}
    void hideAssistant() override { log_.calls << QStringLiteral("coach.hide"); }
    void onTapAssistant() override {}
    bool canOpen(AssistantMode) const override { return false; }
    void invalidateGeminiService() override {}
    CallLog &log_;
};

class SettingsAccountActionsTest : public AccountsTest {
protected:
    UserService &signedIn(const QString &email = QStringLiteral("ann@example.com")) {
        auth = makeAuthentication();
        UserService &users = makeUserService(auth);
        uid = signUp(email, password);
        EXPECT_TRUE(awaitTask(users.signInUser(email, password)));
        return users;
    }

    // Signed in as the app starts after a sign-in (the account's server data
    // loaded), with one performed workout whose cloud write failed.
    void signedInWithAnOwedWorkout() {
        auth = makeAuthentication();
        uid = signUp(QStringLiteral("ann@example.com"), password);
        UserService &users = makeUserService(auth);
        ASSERT_TRUE(waitUntil([&] { return users.isServerUserDataLoaded(); }));
        realTime->faults().failAll();
        auto session = std::make_shared<WorkoutSessionItem>(
            Json{{"start_time", "2024-05-01 10:00:00 "}, {"workout_name", "Push"}, {"workout_duration", 3600}},
            QStringLiteral("s-1"));
        awaitTask(dataService->saveWorkoutSessionsLocally({session}));
        awaitTask(dataService->saveWorkoutSessionToDatabase(uid, session));
        turnEventLoop();
        ASSERT_EQ(awaitTask(dataService->pendingUploads()).size(), 1u);
    }

    SettingsAccountTools tools() {
        return SettingsAccountTools{
            .users = userService.get(),
            .authentication = auth,
            .analytics = &fakes.analytics,
            .data = dataService.get(),
            .feedback = &fakes.feedback,
            .plans = &fakes.plans,
            .equipmentProfiles = &fakes.equipment,
            .nutrition = &nutrition,
            .logs = &fakes.logs,
            .notifications = &fakes.notificationService,
            .progress = &overlay,
            .haptics = &haptics,
            .dialogs = &dialogs,
            .sheets = sheets,
            .coach = &coach,
            .returnToStart = [this] { calls.calls << QStringLiteral("start"); },
            .signOutAndReset = [this](bool discard) -> QCoro::Task<void> {
                SignOutOptions options;
                options.discardLocalOnly = discard;
                options.scheduler = &time;
                options.retryLimit = 50ms;
                return performSignOutAndReset(fakes.services(*userService, nutrition), *dataService, prefs, options);
            },
            .scheduler = &time,
            .successDuration = 2000ms,
            .deletionPause = 2000ms,
        };
    }

    // Runs an action to its end, moving the virtual clock on while it waits.
    template <typename Action>
    bool run(Action action) {
        bool done = false;
        runDetached([&done, action]() mutable -> QCoro::Task<void> {
            co_await action();
            done = true;
        });
        QElapsedTimer timer;
        timer.start();
        while (!done && timer.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            time.advance(100ms);
        }
        return done;
    }
    bool reauthenticate() {
        bool result = true;
        EXPECT_TRUE(run([this, &result]() -> QCoro::Task<void> { result = co_await showReauthenticationDialog(tools()); }));
        return result;
    }

    const QString password = QStringLiteral("secret-1");
    std::shared_ptr<AuthenticationService> auth;
    QString uid;
    SignOutFakes fakes;
    CallLog &calls = fakes.calls;
    FakeNutrition nutrition{fakes.calls};
    RecordingOverlay overlay;
    RecordingHaptics haptics;
    FakeDialogs dialogs;
    std::shared_ptr<FakeSheets> sheets = std::make_shared<FakeSheets>();
    FakeCoach coach{fakes.calls};
};

ReauthenticationDialogModel *reauth(QObject *model) { return qobject_cast<ReauthenticationDialogModel *>(model); }

TEST_F(SettingsAccountActionsTest, ReauthenticationByPassword) {
    signedIn();
    // An empty password does nothing; Close then answers false.
    dialogs.steps.push_back([](QObject *m) {
        reauth(m)->submit(QString());
        EXPECT_FALSE(reauth(m)->busy());
        reauth(m)->close();
    });
    EXPECT_FALSE(reauthenticate());
    EXPECT_TRUE(overlay.shown.isEmpty());

    // The dialog shows the password field; a wrong password is refused with
    // its message and the dialog stays open; the right one then answers true.
    bool result = false, done = false;
    dialogs.steps.push_back([](QObject *m) {
        EXPECT_TRUE(reauth(m)->showsPassword());
        reauth(m)->submit(QStringLiteral("wrong"));
    });
    runDetached([&]() -> QCoro::Task<void> {
        result = co_await showReauthenticationDialog(tools());
        done = true;
    });
    ASSERT_TRUE(waitUntil([&] { return overlay.shown.size() >= 3; }));
    EXPECT_EQ(overlay.shown, (QStringList{QStringLiteral("loading: Loading"), QStringLiteral("dismiss"),
                                          QStringLiteral("failure: ") + Translations().wrong_password()}));
    EXPECT_FALSE(done);
    ASSERT_TRUE(dialogs.current);
    EXPECT_FALSE(reauth(dialogs.current)->busy());
    reauth(dialogs.current)->submit(password);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_TRUE(result);
    EXPECT_EQ(dialogs.titles.last(), QStringLiteral("Reauthenticate"));
}

TEST_F(SettingsAccountActionsTest, ReauthenticationByProvider) {
    auth = makeAuthentication();
    UserService &users = makeUserService(auth);
    prompt.answers.push_back(ProviderProfile{QStringLiteral("gina@example.com"), QStringLiteral("Gina")});
    ASSERT_TRUE(awaitTask(users.signInWithGoogle()));
    ASSERT_EQ(users.currentUser()->accountDetails->provider, QStringLiteral("google"));

    // Another account: its message shows and the dialog stays open.
    prompt.answers.push_back(ProviderProfile{QStringLiteral("other@example.com"), QStringLiteral("O")});
    bool result = true, done = false;
    dialogs.steps.push_back([](QObject *m) {
        EXPECT_FALSE(reauth(m)->showsPassword());
        reauth(m)->submit(QString());
    });
    runDetached([&]() -> QCoro::Task<void> {
        result = co_await showReauthenticationDialog(tools());
        done = true;
    });
    ASSERT_TRUE(waitUntil([&] { return overlay.shown.size() >= 3; }));
    EXPECT_TRUE(overlay.shown[2].startsWith(QStringLiteral("failure: "))) << overlay.shown.join('|').toStdString();
    EXPECT_FALSE(done);
    ASSERT_TRUE(dialogs.current);
    // The same account goes on.
    prompt.answers.push_back(ProviderProfile{QStringLiteral("gina@example.com"), QStringLiteral("Gina")});
    reauth(dialogs.current)->submit(QString());
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_TRUE(result);
    EXPECT_EQ(users.currentUser()->accountDetails->email, QStringLiteral("gina@example.com"));

    // An account of an unknown provider: false without asking the provider.
    users.currentUser()->accountDetails->provider = QStringLiteral("github");
    const std::size_t asked = prompt.asked.size();
    dialogs.steps.push_back([](QObject *m) { reauth(m)->submit(QString()); });
    EXPECT_FALSE(reauthenticate());
    EXPECT_EQ(prompt.asked.size(), asked);
}

TEST(ChangeEmailField, ChecksAsWritten) {
    const std::pair<const char *, const char *> cases[] = {
        {"", "Please enter your email"}, {"ab", "Please enter a valid email"}, {"a.b", ""}, {"a@b", ""}};
    for (const auto &[text, message] : cases)
        EXPECT_EQ(ChangeEmailDialogModel::validationMessage(QString::fromUtf8(text)), QString::fromUtf8(message)) << text;
    // Save with a refused text runs nothing.
    int runs = 0;
    ChangeEmailDialogModel model(QStringLiteral("ab"), [&runs](QString) -> QCoro::Task<std::optional<bool>> {
        ++runs;
        co_return true;
    });
    EXPECT_EQ(model.errorText(), QString());
    model.save();
    EXPECT_EQ(model.errorText(), QStringLiteral("Please enter a valid email"));
    EXPECT_EQ(runs, 0);
}

TEST_F(SettingsAccountActionsTest, ChangeEmail) {
    signedIn();
    userService->currentUser()->accountDetails->email = QStringLiteral("ann@example.com");
    dialogs.steps.push_back([this](QObject *m) { reauth(m)->submit(password); });
    dialogs.steps.push_back([](QObject *m) {
        auto *email = qobject_cast<ChangeEmailDialogModel *>(m);
        EXPECT_EQ(email->text(), QStringLiteral("ann@example.com"));
        email->setText(QStringLiteral("new@example.com"));
        email->save();
    });
    ASSERT_TRUE(run([this] { return changeEmail(tools()); }));
    EXPECT_EQ(dialogs.titles, (QStringList{QStringLiteral("Reauthenticate"), QStringLiteral("Change Email Address")}));
    EXPECT_TRUE(overlay.shown.contains(QStringLiteral("loading: Updating...")));
    EXPECT_EQ(overlay.shown.last(),
              QStringLiteral("success: Verification email sent. Open the link in your inbox to finish changing your "
                             "email address."));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    // The link went to the new address; the row keeps the old one until then.
    const std::vector<Json> mail = outbox();
    ASSERT_FALSE(mail.empty());
    EXPECT_NE(mail.back().dump().find("new@example.com"), std::string::npos);
    EXPECT_EQ(userService->currentUser()->accountDetails->email, QStringLiteral("ann@example.com"));

    // A refused change: "Error", and the dialog closes.
    overlay.shown.clear();
    dialogs.steps.push_back([this](QObject *m) { reauth(m)->submit(password); });
    dialogs.steps.push_back([](QObject *m) {
        auto *email = qobject_cast<ChangeEmailDialogModel *>(m);
        email->setText(QStringLiteral("a.b"));  // passes the field, refused by the backend
        email->save();
    });
    ASSERT_TRUE(run([this] { return changeEmail(tools()); }));
    EXPECT_EQ(overlay.shown.last(), QStringLiteral("failure: Error"));

    // Cancel in the sheet changes nothing.
    sheets->choose = false;
    const int shownDialogs = int(dialogs.titles.size());
    ASSERT_TRUE(run([this] { return changeEmail(tools()); }));
    EXPECT_EQ(dialogs.titles.size(), shownDialogs);
}

TEST_F(SettingsAccountActionsTest, LogOutWithEverythingUploaded) {
    signedIn();
    prefs.setBool(QStringLiteral("post_onboarding_completed"), true);
    dialogs.answers.push_back(kAccountCancel);
    ASSERT_TRUE(run([this] { return logOut(tools()); }));
    EXPECT_TRUE(userService->isUserLoggedIn());
    EXPECT_TRUE(calls.calls.isEmpty());

    dialogs.answers.push_back(kAccountConfirm);
    ASSERT_TRUE(run([this] { return logOut(tools()); }));
    EXPECT_FALSE(userService->isUserLoggedIn());
    EXPECT_EQ(prefs.getBool(QStringLiteral("post_onboarding_completed")), false);
    // The resets, then the start, the coach hidden.
    ASSERT_GE(calls.calls.size(), 3);
    EXPECT_EQ(calls.calls.mid(calls.calls.size() - 2), (QStringList{QStringLiteral("start"), QStringLiteral("coach.hide")}));
    EXPECT_TRUE(calls.calls.contains(QStringLiteral("plans.reset")));
    EXPECT_EQ(overlay.shown, (QStringList{QStringLiteral("loading: Loading"), QStringLiteral("dismiss")}));
    EXPECT_EQ(dialogs.titles, (QStringList{QStringLiteral("Log out"), QStringLiteral("Log out")}));
}

// A workout in progress stops the sign-out: the person is told why and stays
// signed in on the page.
TEST_F(SettingsAccountActionsTest, LogOutDuringAWorkoutSaysWhy) {
    signedIn();
    fakes.session.running = true;
    dialogs.answers.push_back(kAccountConfirm);
    ASSERT_TRUE(run([this] { return logOut(tools()); }));
    EXPECT_EQ(overlay.shown.last(),
              QStringLiteral("failure: You can't perform this action during an active workout session"));
    EXPECT_TRUE(userService->isUserLoggedIn());
    EXPECT_FALSE(calls.calls.contains(QStringLiteral("start")));
}

// Log out with a workout whose cloud write failed: the unsynced dialog names
// it; "Stay signed in" keeps everything, and once the cloud answers again the
// retry uploads it and log out asks nothing.
TEST_F(SettingsAccountActionsTest, LogOutAsksBeforeAnUnsyncedRecordIsLost) {
    ASSERT_NO_FATAL_FAILURE(signedInWithAnOwedWorkout());

    dialogs.answers = {kAccountConfirm, kAccountCancel};  // Stay signed in
    ASSERT_TRUE(run([this] { return logOut(tools()); }));
    ASSERT_EQ(dialogs.titles.size(), 2) << overlay.shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(dialogs.titles[1], QStringLiteral("Unsynced data"));
    EXPECT_EQ(dialogs.messages[1],
              QStringLiteral("1 record exists only on this device and will be deleted if you log out now."));
    EXPECT_TRUE(userService->isUserLoggedIn());
    EXPECT_EQ(awaitTask(dataService->loadWorkoutSessionsLocally()).size(), 1u);
    EXPECT_FALSE(calls.calls.contains(QStringLiteral("start")));

    realTime->faults().clear();
    dialogs.titles.clear();
    dialogs.answers = {kAccountConfirm};
    ASSERT_TRUE(run([this] { return logOut(tools()); }));
    EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("Log out")});
    EXPECT_FALSE(userService->isUserLoggedIn());
    EXPECT_TRUE(calls.calls.contains(QStringLiteral("start")));
    awaitTask(backend->signInWithEmailAndPassword(QStringLiteral("ann@example.com"), password));
    EXPECT_EQ(awaitTask(realTimeBackend->get(QStringLiteral("workout_sessions/s-1")))["workout_name"], "Push");
}

TEST_F(SettingsAccountActionsTest, LogOutAnywayDeletesTheUnsyncedRecord) {
    ASSERT_NO_FATAL_FAILURE(signedInWithAnOwedWorkout());
    dialogs.answers = {kAccountConfirm, kLogOutAnyway};
    ASSERT_TRUE(run([this] { return logOut(tools()); }));
    EXPECT_EQ(dialogs.titles.size(), 2);
    EXPECT_FALSE(userService->isUserLoggedIn());
    EXPECT_TRUE(awaitTask(dataService->loadWorkoutSessionsLocally()).empty());
    EXPECT_TRUE(awaitTask(dataService->pendingUploads()).empty());
    EXPECT_TRUE(calls.calls.contains(QStringLiteral("start")));
}

TEST_F(SettingsAccountActionsTest, DeletingALocalUser) {
    UserService &users = makeUserService();
    awaitTask(users.createLocalUser(QStringLiteral("Lou")));
    prefs.setBool(QStringLiteral("post_onboarding_completed"), true);
    dialogs.answers.push_back(kAccountConfirm);
    const QDateTime start = time.now();
    ASSERT_TRUE(run([this] { return deleteAccount(tools()); }));
    // No re-authentication, at least 2 s of "Deleting Data", then the start.
    EXPECT_EQ(dialogs.titles, QStringList{QStringLiteral("Delete Account & Data")});
    EXPECT_GE(start.msecsTo(time.now()), 2000);
    EXPECT_EQ(overlay.shown.first(), QStringLiteral("loading: Deleting Data"));
    EXPECT_TRUE(calls.calls.contains(QStringLiteral("start")));
    EXPECT_FALSE(prefs.getString(QStringLiteral("UnauthenticatedUserId")).has_value());
    EXPECT_EQ(prefs.getBool(QStringLiteral("post_onboarding_completed")), true);
}

TEST_F(SettingsAccountActionsTest, AServerThatDoesNotDeleteStopsTheDeletion) {
    signedIn();
    dialogs.answers.push_back(kAccountConfirm);
    dialogs.steps.push_back([this](QObject *m) { reauth(m)->submit(password); });
    ASSERT_TRUE(run([this] { return deleteAccount(tools()); }));
    // Nothing listens at the test's base URL.
    EXPECT_EQ(overlay.shown.last(), QStringLiteral("failure: Error"));
    EXPECT_TRUE(userService->isUserLoggedIn());
    EXPECT_FALSE(calls.calls.contains(QStringLiteral("start")));
}

// How many rows of `table` in the SQLite file `file` belong to `owner`.
int ownedRows(const QString &file, const char *table, const QString &owner) {
    SqliteConnection db(file);
    int count = -1;
    db.forEachRow(QStringLiteral("SELECT count(*) FROM %1 WHERE owner = ?").arg(QLatin1String(table)), {owner},
                  [&](const SqliteRow &row) { count = int(row.integer(0)); });
    return count;
}

// Without a backend URL the deletion runs on the embedded cloud stores: the
// account's documents, records and files go, those of another account stay;
// an id other than the signed-in account's deletes nothing.
TEST_F(SettingsAccountActionsTest, DeletingARegisteredAccountOnTheEmbeddedBackends) {
    EmbeddedFileStorage files(dir.path(), *backend, time, time);
    dataService.reset();
    DataService::Options options;
    options.clock = &time;
    options.scheduler = &time;
    options.baseApiUrl = [] { return QString(); };
    options.embeddedAccountDeletions = {[this] { return fireStoreBackend->removeAllOfSignedInUser(); },
                                        [this] { return realTimeBackend->removeAllOfSignedInUser(); },
                                        [&files] { return files.removeAllOfSignedInUser(); }};
    dataService = std::make_unique<DataService>(*fireStore, *realTime, *local, *backend, prefs, options);

    // Bob's records, which must stay.
    const QString bob = signUp(QStringLiteral("bob@example.com"), password);
    awaitTask(realTimeBackend->set(QStringLiteral("workout_sessions/b-1"), Json{{"user_id", bob.toStdString()}}));
    awaitTask(backend->signOut());

    auth = makeAuthentication();
    uid = signUp(QStringLiteral("ann@example.com"), password);
    UserService &users = makeUserService(auth);
    ASSERT_TRUE(waitUntil([&] { return users.isServerUserDataLoaded(); }));
    auto session = std::make_shared<WorkoutSessionItem>(
        Json{{"start_time", "2024-05-01 10:00:00 "}, {"workout_name", "Push"}, {"workout_duration", 3600}},
        QStringLiteral("s-1"));
    awaitTask(dataService->saveWorkoutSessionsLocally({session}));
    awaitTask(dataService->saveWorkoutSessionToDatabase(uid, session));
    awaitTask(fireStoreBackend->set(QStringLiteral("users/%1/settings/theme").arg(uid), Json{{"dark", true}}));
    const QString picture = dir.filePath(QStringLiteral("meal.jpg"));
    {
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("jpeg");
    }
    awaitTask(files.putFile(QStringLiteral("food_images/meal-1"), picture));
    const QString documents = dir.filePath(QStringLiteral("documents.sqlite"));
    const QString realtime = dir.filePath(QStringLiteral("realtime.sqlite"));
    ASSERT_GT(ownedRows(documents, "documents", uid), 1);
    ASSERT_EQ(ownedRows(realtime, "nodes", uid), 1);
    ASSERT_EQ(ownedRows(dir.filePath(QStringLiteral("storage.sqlite")), "objects", uid), 1);
    prefs.setBool(QStringLiteral("post_onboarding_completed"), true);

    EXPECT_FALSE(awaitTask(dataService->deleteAllUserDataFromServer(bob)));
    EXPECT_GT(ownedRows(documents, "documents", uid), 1);
    EXPECT_EQ(ownedRows(realtime, "nodes", uid), 1);

    dialogs.answers.push_back(kAccountConfirm);
    dialogs.steps.push_back([this](QObject *m) { reauth(m)->submit(password); });
    ASSERT_TRUE(run([this] { return deleteAccount(tools()); }));
    EXPECT_NE(overlay.shown.last(), QStringLiteral("failure: Error")) << overlay.shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(calls.calls.contains(QStringLiteral("start")));
    EXPECT_TRUE(calls.calls.contains(QStringLiteral("plans.reset")));
    EXPECT_FALSE(users.isUserLoggedIn());
    EXPECT_FALSE(backend->currentAccount());
    EXPECT_EQ(ownedRows(documents, "documents", uid), 0);
    EXPECT_EQ(ownedRows(realtime, "nodes", uid), 0);
    EXPECT_EQ(ownedRows(dir.filePath(QStringLiteral("storage.sqlite")), "objects", uid), 0);
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("storage_objects"))).isEmpty(QDir::Files));
    EXPECT_EQ(ownedRows(realtime, "nodes", bob), 1);
    EXPECT_TRUE(awaitTask(dataService->loadWorkoutSessionsLocally()).empty());
    EXPECT_EQ(prefs.getBool(QStringLiteral("post_onboarding_completed")), true);
    EXPECT_ANY_THROW(awaitTask(backend->signInWithEmailAndPassword(QStringLiteral("ann@example.com"), password)));
}

}  // namespace
}  // namespace korvella::test::settings_account_actions_test
