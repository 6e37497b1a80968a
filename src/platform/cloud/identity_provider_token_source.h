#pragma once

// Where a provider sign-in's identity token comes from: on phones the
// native sign-in hands it over; on the desktop Google's installed-app OAuth
// flow gives it (rest/google_desktop_token_source.h), and Apple has none.
// Tests script it.

#include "platform/cloud/auth_backend.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

#include <optional>

namespace korvella {

struct ProviderToken {
    QString idToken;
    // The raw nonce the token was asked with (Apple); empty for none.
    QString rawNonce;
};

class IdentityProviderTokenSource {
public:
    virtual ~IdentityProviderTokenSource() = default;
    // The provider's identity token; none when the person cancelled. Throws
    // AuthError ("operation-not-allowed") when the provider is not available
    // here.
    virtual QCoro::Task<std::optional<ProviderToken>> token(AuthProvider provider, QStringList scopes) = 0;
    // Whether `provider` has a sign-in here at all (a button for it is
    // offered); token() still decides each time.
    virtual bool offers(AuthProvider provider) const {
        (void)provider;
        return true;
    }
};

}  // namespace korvella
