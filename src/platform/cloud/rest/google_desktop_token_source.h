#pragma once

// Google's sign-in on the desktop: OAuth 2.0 for installed apps with a
// loopback redirect and PKCE. A one-shot listener on 127.0.0.1 (a free port)
// takes the redirect; the system browser opens the consent page with the
// client id, that redirect address, a random state and the S256 challenge
// of a random verifier. Only a redirect carrying that state counts (any
// other request is answered 400 and ignored); its code is exchanged at the
// token endpoint, with the verifier, for the account's identity token.
// The person denying access, or no valid redirect within the wait limit, is
// a cancel. Apple has no desktop flow (its web sign-in returns only to a
// registered https address): it is "operation-not-allowed", as is Google
// without a client id.
//
// Codes, verifiers and tokens never reach a log line.

#include "core/clock.h"
#include "platform/cloud/identity_provider_token_source.h"
#include "platform/cloud/rest/rest_http.h"

#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace korvella {

struct GoogleDesktopTokenSourceOptions {
    QString clientId;
    // Sent with the exchange when the client type has one; empty: none.
    QString clientSecret;
    QUrl authorizeUrl{QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth")};
    QUrl tokenUrl{QStringLiteral("https://oauth2.googleapis.com/token")};
    // Opens the address in the system browser; whether the system took it.
    std::function<QCoro::Task<bool>(QUrl)> openBrowser;
    // How long the listener waits for the browser's redirect.
    std::chrono::milliseconds waitLimit{std::chrono::minutes(5)};
    // The token exchange's transfer time-out.
    std::chrono::milliseconds timeout{30000};
    Scheduler *scheduler = nullptr;  // appScheduler() when null
};

class GoogleDesktopTokenSource : public IdentityProviderTokenSource {
public:
    using Options = GoogleDesktopTokenSourceOptions;

    explicit GoogleDesktopTokenSource(Options options);
    ~GoogleDesktopTokenSource() override;

    QCoro::Task<std::optional<ProviderToken>> token(AuthProvider provider, QStringList scopes) override;
    // Google only: Apple has no desktop flow.
    bool offers(AuthProvider provider) const override { return provider == AuthProvider::google; }

    // The PKCE challenge of `verifier`: base64url of its SHA-256, unpadded.
    static QString codeChallenge(const QString &verifier);

private:
    Options options_;
    std::unique_ptr<RestHttp> http_;
};

}  // namespace korvella
