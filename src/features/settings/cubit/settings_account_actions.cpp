#include "features/settings/cubit/settings_account_actions.h"

#include "core/async.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "domain/user/korvella_user.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "features/settings/cubit/settings_account_dialogs.h"
#include "features/settings/cubit/settings_sheets.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/auth/sign_out_service.h"
#include "services/authentication/authentication_service_protocol.h"
#include "services/authentication/korvella_auth_exception.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/database/data_service_protocol.h"
#include "services/feedback/feedback_service_protocol.h"
#include "services/notifications/notification_service_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/workout_plan_service_protocol.h"
#include "ui/adaptive_dialog.h"
#include "ui/modal_sheet_presenter.h"
#include "ui/progress_overlay_protocol.h"

#include <QUrl>

namespace korvella {

namespace {

void logAction(const QString &method, const QString &message, EKorvellaLoggerLevels level) {
    KorvellaLogger::log(QStringLiteral("[SettingsAccountActions.") + method + QStringLiteral("] ") + message, level);
}

Scheduler &schedulerOf(const SettingsAccountTools &tools) {
    return tools.scheduler ? *tools.scheduler : appScheduler();
}

QString providerOf(const std::shared_ptr<KorvellaUser> &user) {
    return user && user->accountDetails ? user->accountDetails->provider : QStringLiteral("email");
}

// A confirmation with Cancel and one red action; true when that was chosen.
QCoro::Task<bool> confirm(AdaptiveDialogPresenterProtocol *dialogs, QString title, QString message, QString action) {
    if (!dialogs) co_return false;
    AdaptiveDialogRequest request;
    request.title = std::move(title);
    request.message = std::move(message);
    request.actions = {{.label = Translations().cancel(), .value = kAccountCancel},
                       {.label = std::move(action), .value = kAccountConfirm, .isDestructive = true}};
    const std::optional<QString> answer = co_await dialogs->showAdaptiveDialog(std::move(request));
    co_return answer == kAccountConfirm;
}

// Continue in the re-authentication dialog: the overlay, then the provider's
// sign-in. An answer closes the dialog; none keeps it open (the error shown).
// A refused password is no answer: the person is told and may type it again
// (closing the dialog without a word would leave them guessing why the
// deletion or the change did not go on).
QCoro::Task<std::optional<bool>> reauthenticate(SettingsAccountTools tools, QString provider, QString password) {
    ProgressOverlayProtocol &progress = *tools.progress;
    progress.show(ProgressOverlayStyle::loading, Translations().loading());
    std::optional<QString> failure;
    bool result = false;
    try {
        AuthenticationServiceProtocol &auth = *tools.authentication;
        if (provider == QLatin1String("email")) {
            result = co_await auth.reauthenticateWithEmailAndPassword(password);
            if (!result) failure = Translations().wrong_password();
        } else if (provider == QLatin1String("apple")) result = co_await auth.reauthenticateWithApple();
        else if (provider == QLatin1String("google")) result = co_await auth.reauthenticateWithGoogle();
    } catch (const KorvellaAuthException &e) {
        failure = e.message();
    } catch (...) {
        logAction(QStringLiteral("reauthenticate"), describeCurrentException(), EKorvellaLoggerLevels::warning);
        failure = Translations().authentication_error_description();
    }
    progress.dismiss();
    if (failure) {
        progress.show(ProgressOverlayStyle::failure, *failure);
        co_return std::nullopt;
    }
    co_return result;
}

// Save in the change-e-mail dialog.
QCoro::Task<std::optional<bool>> updateEmail(SettingsAccountTools tools, QString address) {
    ProgressOverlayProtocol &progress = *tools.progress;
    UserService &users = *tools.users;
    progress.show(ProgressOverlayStyle::loading, Translations().updating());
    bool updated = false;
    try {
        updated = co_await users.updateUserEmail(address);
    } catch (...) {
        // An authentication error on the way counts as a refusal.
        logAction(QStringLiteral("updateEmail"), describeCurrentException(), EKorvellaLoggerLevels::warning);
    }
    if (const auto user = users.currentUser(); user && tools.analytics) tools.analytics->identify(*user);
    progress.dismiss();
    users.notifyListeners();
    if (!updated) {
        progress.show(ProgressOverlayStyle::failure, Translations().error());
        co_return false;
    }
    tools.haptics->mediumImpact();
    progress.show(ProgressOverlayStyle::success, Translations().email_update_verification_sent());
    co_await sleepFor(tools.successDuration, schedulerOf(tools));
    co_return true;
}

QCoro::Task<bool> showChangeEmailDialog(SettingsAccountTools tools) {
    const auto user = tools.users->currentUser();
    const QString start = user && user->accountDetails ? user->accountDetails->email.value_or(QString()) : QString();
    auto model = std::make_unique<ChangeEmailDialogModel>(
        start, [tools](QString address) { return updateEmail(tools, std::move(address)); });
    AdaptiveDialogRequest request;
    request.title = Translations().change_email_address();
    request.content = QUrl(kChangeEmailDialogView);
    request.contentProperties = {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())}};
    co_await tools.dialogs->showAdaptiveDialog(std::move(request));
    co_return model->result().value_or(false);
}

// The common end of log out and delete. The page may be gone once
// returnToStart has run: only the tools are used after it.
void navigateToStart(const SettingsAccountTools &tools) {
    if (tools.returnToStart) tools.returnToStart();
    if (tools.coach) tools.coach->hideAssistant();
    tools.haptics->mediumImpact();
}

// The account's progress photo files (the cloud never held the pictures);
// a file that cannot be deleted is logged and the deletion goes on.
QCoro::Task<void> deletePhotoFiles(SettingsAccountTools tools) {
    if (!tools.bodyTracking) co_return;
    try {
        co_await tools.bodyTracking->deleteAllPhotos();
    } catch (...) {
        logAction(QStringLiteral("deleteAccount"), QStringLiteral("photos: ") + describeCurrentException(),
                  EKorvellaLoggerLevels::warning);
    }
}

// The resets after a deletion, started in order without waiting.
void resetServices(const SettingsAccountTools &tools) {
    const auto guarded = [](const QString &name, const std::function<void()> &reset) {
        try {
            reset();
        } catch (...) {
            logAction(QStringLiteral("deleteAccount"), name + QStringLiteral(": ") + describeCurrentException(),
                      EKorvellaLoggerLevels::warning);
        }
    };
    guarded(QStringLiteral("plans"), [&] { tools.plans->reset(); });
    guarded(QStringLiteral("equipment profiles"), [&] {
        if (tools.equipmentProfiles) tools.equipmentProfiles->reset();
    });
    guarded(QStringLiteral("nutrition"), [&] { tools.nutrition->reset(); });
    guarded(QStringLiteral("feedback"), [&] { tools.feedback->logOut(); });
    guarded(QStringLiteral("exercise log"), [&] {
        if (tools.logs) tools.logs->reset();
    });
    guarded(QStringLiteral("body tracking"), [&] {
        if (tools.bodyTracking) tools.bodyTracking->reset();
    });
    NotificationServiceProtocol *notifications = tools.notifications;
    runDetached([notifications]() -> QCoro::Task<void> { co_await notifications->reset(); },
                QStringLiteral("SettingsAccountActions.resetNotifications"));
    guarded(QStringLiteral("analytics"), [&] { tools.analytics->logOut(); });
}

// The sign-out with the overlay; the start once signed out, the page and
// a clear error when it stopped.
QCoro::Task<void> signOut(SettingsAccountTools tools, bool discardLocalOnly) {
    ProgressOverlayProtocol &progress = *tools.progress;
    progress.show(ProgressOverlayStyle::loading, Translations().loading());
    std::optional<int> unsynced;
    std::optional<QString> failure;
    try {
        co_await tools.signOutAndReset(discardLocalOnly);
    } catch (const SignOutWouldLoseData &e) {
        unsynced = e.records();
    } catch (const SignOutWouldEndWorkout &) {
        // Nothing was signed out: the workout in progress is finished first.
        failure = Translations().cant_perform_action_during_workout_message();
    } catch (...) {
        // Nothing was signed out or the account's sign-out failed: the user
        // stays on the page, told.
        logAction(QStringLiteral("logOut"), describeCurrentException(), EKorvellaLoggerLevels::error);
        failure = Translations().error();
    }
    progress.dismiss();
    if (failure) {
        progress.show(ProgressOverlayStyle::failure, *failure);
        co_return;
    }
    if (!unsynced) {
        navigateToStart(tools);
        co_return;
    }
    // Records exist only here: the person decides.
    AdaptiveDialogRequest request;
    request.title = Translations().log_out_unsynced_title();
    request.message = Translations().log_out_unsynced_message(*unsynced);
    request.actions = {{.label = Translations().stay_signed_in(), .value = kAccountCancel},
                       {.label = Translations().log_out_anyway(), .value = kLogOutAnyway, .isDestructive = true}};
    const std::optional<QString> answer = co_await tools.dialogs->showAdaptiveDialog(std::move(request));
    if (answer != kLogOutAnyway || discardLocalOnly) co_return;
    co_await signOut(tools, true);
}

}  // namespace

QCoro::Task<bool> showReauthenticationDialog(SettingsAccountTools tools) {
    if (!tools.dialogs || !tools.authentication || !tools.progress || !tools.users) co_return false;
    const QString provider = providerOf(tools.users->currentUser());
    auto model = std::make_unique<ReauthenticationDialogModel>(
        provider, [tools, provider](QString password) { return reauthenticate(tools, provider, std::move(password)); });
    AdaptiveDialogRequest request;
    request.title = Translations().reauthenticate();
    request.content = QUrl(kReauthenticationDialogView);
    request.contentProperties = {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())}};
    co_await tools.dialogs->showAdaptiveDialog(std::move(request));
    co_return model->result().value_or(false);
}

QCoro::Task<void> changeEmail(SettingsAccountTools tools) {
    if (!tools.sheets || !tools.dialogs) co_return;
    auto sheet = std::make_unique<SettingsChoiceSheetModel>(
        QString(), std::vector<SettingsChoice>{{Translations().change_email_address(), {}}});
    const QVariantMap properties{{QStringLiteral("sheet"), QVariant::fromValue<QObject *>(sheet.get())}};
    // Each awaited call takes named locals and gives a named result: GCC 12
    // destroys temporaries of an awaited call in a condition once too often.
    const QUrl sheetView(QStringLiteral("qrc:/qt/qml/Korvella/features/settings/view/SettingsChoiceSheet.qml"));
    co_await tools.sheets->showModalSheet(sheetView, properties);
    if (!sheet->chosenIndex()) co_return;
    const bool reauthenticated = co_await showReauthenticationDialog(tools);
    if (!reauthenticated) co_return;
    co_await showChangeEmailDialog(tools);
}

QCoro::Task<void> logOut(SettingsAccountTools tools) {
    if (!tools.dialogs || !tools.signOutAndReset) co_return;
    const QString title = Translations().log_out();
    const QString message = Translations().log_out_warning();
    const bool confirmed = co_await confirm(tools.dialogs, title, message, title);
    if (!confirmed) co_return;
    co_await signOut(tools, false);
}

QCoro::Task<void> deleteAccount(SettingsAccountTools tools) {
    if (!tools.dialogs || !tools.data || !tools.users) co_return;
    const QString title = Translations().delete_account();
    const QString message = Translations().delete_account_warning();
    const QString action = Translations().delete_();
    const bool confirmed = co_await confirm(tools.dialogs, title, message, action);
    if (!confirmed) co_return;
    UserService &users = *tools.users;
    const auto user = users.currentUser();
    const std::optional<QString> uid = user ? user->userId : std::nullopt;
    if (uid) {
        const bool reauthenticated = co_await showReauthenticationDialog(tools);
        if (!reauthenticated) co_return;
    }

    ProgressOverlayProtocol &progress = *tools.progress;
    DataServiceProtocol &data = *tools.data;
    Scheduler &scheduler = schedulerOf(tools);
    progress.show(ProgressOverlayStyle::loading, Translations().deleting_data());
    bool accountDeleted = true;
    try {
        if (!uid) {
            co_await deletePhotoFiles(tools);
            co_await data.deleteAllLocalData();
            co_await sleepFor(tools.deletionPause, scheduler);
        } else {
            // The server deletion comes first: when it fails, nothing else is touched.
            const bool deletedOnServer = co_await data.deleteAllUserDataFromServer(*uid);
            if (!deletedOnServer) {
                progress.show(ProgressOverlayStyle::failure, Translations().error());
                co_return;
            }
            co_await deletePhotoFiles(tools);
            co_await users.deleteAllUserData();
            co_await tools.analytics->deleteAllUserData();
            co_await sleepFor(tools.deletionPause, scheduler);
            try {
                co_await tools.authentication->deleteUser();
            } catch (...) {
                // The data are gone: the rest runs, and the person is told at the end.
                accountDeleted = false;
                logAction(QStringLiteral("deleteAccount"),
                          QStringLiteral("the account could not be deleted: ") + describeCurrentException(),
                          EKorvellaLoggerLevels::error);
            }
            co_await users.signOutUser();
            co_await data.deleteAllLocalData();
        }
    } catch (...) {
        logAction(QStringLiteral("deleteAccount"), describeCurrentException(), EKorvellaLoggerLevels::error);
        progress.show(ProgressOverlayStyle::failure, Translations().error());
        co_return;
    }
    resetServices(tools);
    progress.dismiss();
    navigateToStart(tools);
    if (!accountDeleted) progress.show(ProgressOverlayStyle::failure, Translations().error());
}

}  // namespace korvella
