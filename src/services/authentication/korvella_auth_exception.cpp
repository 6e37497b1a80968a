#include "services/authentication/korvella_auth_exception.h"

#include "l10n/translations.h"

#include <array>
#include <vector>

namespace korvella {

KorvellaAuthException::KorvellaAuthException(std::optional<QString> message)
    : message_(message ? *message : Translations().error()), what_(message_.toStdString()) {}

namespace {

using MessageOf = QString (AppLocalizations::*)() const;

struct CodeRow {
    std::vector<const char *> codes;
    MessageOf message;
};

}  // namespace

KorvellaAuthException KorvellaAuthException::fromFirebaseAuthCode(const QString &code) {
    // Older upper-case codes and current lower-case ones, row by row.
    static const std::array<CodeRow, 8> rows{{
        {{"ERROR_EMAIL_ALREADY_IN_USE", "account-exists-with-different-credential", "email-already-in-use"},
         &AppLocalizations::email_address_used},
        {{"ERROR_WRONG_PASSWORD", "wrong-password", "ERROR_INVALID_CREDENTIAL", "invalid-credential",
          "invalid-login-credentials"},
         &AppLocalizations::wrong_password},
        {{"ERROR_USER_NOT_FOUND", "user-not-found"}, &AppLocalizations::user_not_found},
        {{"ERROR_USER_DISABLED", "user-disabled"}, &AppLocalizations::user_disabled},
        {{"ERROR_TOO_MANY_REQUESTS", "too-many-requests"}, &AppLocalizations::too_many_requests},
        {{"operation-not-allowed"}, &AppLocalizations::operation_not_allowed},
        {{"ERROR_INVALID_EMAIL", "invalid-email"}, &AppLocalizations::invalid_email},
        {{"ERROR_WEAK_PASSWORD", "weak-password"}, &AppLocalizations::password_too_short},
    }};
    for (const CodeRow &row : rows) {
        for (const char *candidate : row.codes) {
            if (code == QLatin1String(candidate)) return KorvellaAuthException((Translations().*row.message)());
        }
    }
    // "requires-recent-login", "network-request-failed" and every other code.
    return KorvellaAuthException(Translations().authentication_error_description());
}

}  // namespace korvella
