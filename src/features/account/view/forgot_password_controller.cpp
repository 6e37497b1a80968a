#include "features/account/view/forgot_password_controller.h"

#include "services/authentication/korvella_auth_exception.h"
#include "services/authentication/model/form_input.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "ui/adaptive_dialog.h"
#include "ui/progress_overlay_protocol.h"

namespace korvella {

ForgotPasswordController::ForgotPasswordController(QString emailAddress, ForgotPasswordServices services,
                                                   QObject *parent)
    : QObject(parent), services_(std::move(services)), email_(std::move(emailAddress)) {
    requiredHaptics(services_.haptics, "ForgotPasswordController");
}

QString ForgotPasswordController::initialAddress(const QString &typed) {
    return authentication::Email::validate(typed) ? QString() : typed;
}

QString ForgotPasswordController::normalised(const QString &address) { return address.trimmed().toLower(); }

void ForgotPasswordController::setEmail(const QString &email) {
    if (email == email_) return;
    email_ = email;
    Q_EMIT emailChanged();
}

void ForgotPasswordController::resetPassword() {
    if (sending_ || !shown_) return;
    // The rule is applied to the trimmed text before any lower-casing: a
    // Unicode lower-casing would turn the Kelvin sign into "k" and let an
    // address through that the rule refuses.
    if (const auto error = authentication::Email::validate(email_)) {
        setErrorText(authentication::text(*error));
        haptics().impact(HapticImpact::Heavy);
        return;
    }
    setErrorText(QString());
    const QString address = normalised(email_);
    Q_EMIT focusRemoved();
    setSending(true);
    runGuarded(this, QStringLiteral("ForgotPasswordController.resetPassword"), &ForgotPasswordController::send,
               address);
}

GuardedTask ForgotPasswordController::send(QString address) {
    ProgressOverlayProtocol *overlay = services_.overlay;
    overlay->show(ProgressOverlayStyle::loading, Translations().loading());
    std::optional<QString> failure;
    try {
        co_await withTimeout(services_.sendPasswordReset(address), requestLimit, scheduler());
    } catch (const TimeoutError &) {
        // Reported as failed even if the mail goes out later.
        failure = Translations().authentication_error_description();
    } catch (const KorvellaAuthException &e) {
        failure = e.message();
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[ForgotPasswordScreen] - ") + describeCurrentException(),
                            EKorvellaLoggerLevels::verbose);
        failure = Translations().error();
    }
    if (!failure) {
        overlay->dismiss();
        if (shown_ && services_.dialogs) {
            AdaptiveDialogRequest request;
            request.title = Translations().success();
            request.message = Translations().password_reset_sent();
            request.actions = {{Translations().close(), QStringLiteral("close"), false, true}};
            request.navigator = DialogNavigator::root;
            co_await services_.dialogs->showAdaptiveDialog(request);
            // The dialog has closed; its close then takes the sheet away.
            if (shown_ && services_.popSheet) services_.popSheet();
        }
    } else {
        overlay->show(ProgressOverlayStyle::failure, *failure);
        haptics().impact(HapticImpact::Heavy);
    }
    if (shown_) {
        setSending(false);
    } else {
        deleteLater();
    }
}

void ForgotPasswordController::pop() {
    if (shown_ && services_.popSheet) services_.popSheet();
}

void ForgotPasswordController::sheetClosed() {
    if (!shown_) return;
    shown_ = false;
    if (!sending_) deleteLater();
}

void ForgotPasswordController::setErrorText(const QString &text) {
    if (text == errorText_) return;
    errorText_ = text;
    Q_EMIT errorTextChanged();
}

void ForgotPasswordController::setSending(bool sending) {
    if (sending == sending_) return;
    sending_ = sending;
    Q_EMIT isSendingChanged();
}

Haptics &ForgotPasswordController::haptics() const { return *services_.haptics; }
Scheduler &ForgotPasswordController::scheduler() const {
    return services_.scheduler ? *services_.scheduler : appScheduler();
}

}  // namespace korvella
