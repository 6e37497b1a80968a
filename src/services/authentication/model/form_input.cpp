#include "services/authentication/model/form_input.h"

#include "l10n/translations.h"

#include <QRegularExpression>

namespace korvella::authentication {

namespace {

// Lower-cases the basic Latin letters; none when the text holds anything
// outside basic Latin. A case-blind match over all of Unicode would take the
// Kelvin sign for "k" and the long s for "s", which the rule never accepts.
std::optional<QString> asciiLowerCase(const QString &text) {
    QString lower = text;
    for (QChar &c : lower) {
        const char16_t u = c.unicode();
        if (u > 0x7F) return std::nullopt;
        if (u >= u'A' && u <= u'Z') c = QChar(char16_t(u + (u'a' - u'A')));
    }
    return lower;
}

}  // namespace

QString text(EmailValidationError error) {
    return error == EmailValidationError::empty ? Translations().please_enter_your_email()
                                                : Translations().please_enter_a_valid_email();
}

QString text(PasswordValidationError error) {
    return error == PasswordValidationError::empty ? Translations().please_enter_your_password()
                                                   : Translations().password_too_short();
}

std::optional<EmailValidationError> Email::validate(const QString &value) {
    static const QRegularExpression pattern(QStringLiteral(
        "^[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@"
        "(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?$"));
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty()) return EmailValidationError::empty;
    const std::optional<QString> lower = asciiLowerCase(trimmed);
    if (!lower || !pattern.match(*lower).hasMatch()) return EmailValidationError::invalid;
    return std::nullopt;
}

std::optional<PasswordValidationError> Password::validate(const QString &value) {
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty()) return PasswordValidationError::empty;
    if (trimmed.size() < minimumLength) return PasswordValidationError::invalid;
    return std::nullopt;
}

}  // namespace korvella::authentication
