#include "features/settings/cubit/settings_account_dialogs.h"

#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "ui/adaptive_dialog.h"

namespace korvella {

SettingsAccountDialogModel::SettingsAccountDialogModel(Operation operation, QObject *parent)
    : QObject(parent), operation_(std::move(operation)) {}

void SettingsAccountDialogModel::attach(QObject *dialog) {
    dialog_ = qobject_cast<AdaptiveDialogController *>(dialog);
    if (dialog_ && result_) dialog_->dismiss();
}

void SettingsAccountDialogModel::close() {
    if (!busy_) finish(false);
}

void SettingsAccountDialogModel::run(const QString &text) {
    if (busy_ || result_ || !operation_) return;
    busy_ = true;
    Q_EMIT busyChanged();
    runGuarded(this, QStringLiteral("settings account dialog"), &SettingsAccountDialogModel::runOperation, text);
}

GuardedTask SettingsAccountDialogModel::runOperation(QString text) {
    std::optional<bool> answer;
    try {
        answer = co_await operation_(text);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[SettingsAccountDialogModel.run] ") + describeCurrentException(),
                            EKorvellaLoggerLevels::error);
    }
    busy_ = false;
    Q_EMIT busyChanged();
    if (answer) finish(*answer);
}

void SettingsAccountDialogModel::finish(bool answer) {
    if (result_) return;
    result_ = answer;
    if (dialog_) dialog_->dismiss();
}

ReauthenticationDialogModel::ReauthenticationDialogModel(QString provider, Operation operation, QObject *parent)
    : SettingsAccountDialogModel(std::move(operation), parent), provider_(std::move(provider)) {}

QString ReauthenticationDialogModel::description() const { return Translations().reauthenticate_description(); }
QString ReauthenticationDialogModel::passwordHint() const { return Translations().password(); }
QString ReauthenticationDialogModel::closeLabel() const { return Translations().close(); }
QString ReauthenticationDialogModel::continueLabel() const { return Translations().continue_text(); }

void ReauthenticationDialogModel::submit(const QString &password) {
    if (showsPassword() && password.isEmpty()) return;
    // The password goes on as typed.
    run(showsPassword() ? password : QString());
}

ChangeEmailDialogModel::ChangeEmailDialogModel(QString startText, Operation operation, QObject *parent)
    : SettingsAccountDialogModel(std::move(operation), parent), text_(std::move(startText)) {}

QString ChangeEmailDialogModel::validationMessage(const QString &text) {
    if (text.isEmpty()) return Translations().please_enter_your_email();
    if (!text.contains(QLatin1Char('@')) && !text.contains(QLatin1Char('.')))
        return Translations().please_enter_a_valid_email();
    return {};
}

QString ChangeEmailDialogModel::cancelLabel() const { return Translations().cancel(); }
QString ChangeEmailDialogModel::saveLabel() const { return Translations().save(); }

void ChangeEmailDialogModel::setText(const QString &text) {
    if (text == text_) return;
    const QString before = errorText();
    text_ = text;
    checked_ = true;
    Q_EMIT textChanged();
    if (errorText() != before) Q_EMIT errorTextChanged();
}

void ChangeEmailDialogModel::setChecked() {
    if (checked_) return;
    checked_ = true;
    if (!errorText().isEmpty()) Q_EMIT errorTextChanged();
}

void ChangeEmailDialogModel::save() {
    setChecked();
    if (!validationMessage(text_).isEmpty()) return;
    run(text_);
}

}  // namespace korvella
