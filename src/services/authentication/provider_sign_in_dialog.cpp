#include "services/authentication/provider_sign_in_dialog.h"

#include "l10n/translations.h"

#include <qcoro/qcorosignal.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace korvella {

ProviderSignInDialogController::ProviderSignInDialogController(AuthProvider provider, const QStringList &scopes,
                                                               QObject *parent)
    : QObject(parent), provider_(provider), asksName_(scopes.contains(QStringLiteral("name"))) {}

QString ProviderSignInDialogController::title() const {
    return provider_ == AuthProvider::google ? Translations().continue_with_google() : Translations().sign_in_with_apple();
}
QString ProviderSignInDialogController::emailLabel() const { return Translations().email_address(); }
QString ProviderSignInDialogController::nameLabel() const { return Translations().name(); }
QString ProviderSignInDialogController::acceptLabel() const { return Translations().log_in(); }
QString ProviderSignInDialogController::cancelLabel() const { return Translations().cancel(); }

void ProviderSignInDialogController::setEmail(const QString &email) {
    if (email == email_) return;
    const bool could = canAccept();
    email_ = email;
    Q_EMIT emailChanged();
    if (could != canAccept()) Q_EMIT canAcceptChanged();
}

void ProviderSignInDialogController::setName(const QString &name) {
    if (name == name_) return;
    name_ = name;
    Q_EMIT nameChanged();
}

void ProviderSignInDialogController::accept() {
    if (!canAccept()) return;
    finish(ProviderProfile{email_.trimmed(), asksName_ ? name_.trimmed() : QString()});
}

void ProviderSignInDialogController::cancel() { finish(std::nullopt); }

void ProviderSignInDialogController::finish(std::optional<ProviderProfile> answer) {
    if (finished_) return;
    finished_ = true;
    answer_ = std::move(answer);
    Q_EMIT finished();
}

QCoro::Task<std::optional<ProviderProfile>> DialogProviderSignInPrompt::ask(AuthProvider provider, QStringList scopes) {
    auto controller = std::make_unique<ProviderSignInDialogController>(provider, scopes);
    QQmlComponent component(&engine_, QUrl(dialogUrl()));
    std::unique_ptr<QObject> window(
        component.createWithInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(controller.get())}}));
    if (!window) {
        throw AuthError(QStringLiteral("internal-error"),
                        QStringLiteral("The sign-in dialog could not be shown: ") + component.errorString());
    }
    if (!controller->isFinished()) co_await qCoro(controller.get(), &ProviderSignInDialogController::finished);
    const std::optional<ProviderProfile> answer = controller->answer();
    // The window may still be inside its own handler: both go on the next turn.
    window.release()->deleteLater();
    controller.release()->deleteLater();
    co_return answer;
}

}  // namespace korvella
