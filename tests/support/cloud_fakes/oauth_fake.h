#pragma once

// Google's OAuth token endpoint on loopback, for the desktop sign-in's tests
// (there is no emulator of it): a code the test grants as the browser would
// is exchanged once, only with the redirect address it was granted for and
// the PKCE verifier of the challenge it was granted with, for an identity
// token the authentication emulator takes (a JSON object of claims).
//
// GET .../authorize stands in for the consent page: it grants at once, for
// the account `login_hint` names (else "consent@fake.invalid"), and
// redirects to the request's loopback redirect address with the code and
// the state. It redirects nowhere else.

#include "core/json.h"
#include "support/cloud_fakes/loopback_fake.h"

#include <QString>
#include <QUrlQuery>

#include <map>
#include <vector>

namespace korvella::test {

class OAuthFake : public LoopbackFake {
public:
    // Listens on 127.0.0.1 on a free port (unless mounted); throws when it cannot.
    explicit OAuthFake(Listening listening = Listening::OwnPort);
    ~OAuthFake() override;

    // The token endpoint's address, and the consent page's.
    QString tokenUrl() const { return url() + QStringLiteral("/token"); }
    QString authorizeUrl() const { return url() + QStringLiteral("/authorize"); }

    // A code for the consent page's `challenge` and `redirectUri`, whose
    // exchange answers `claims` as the identity token.
    QString grant(const QString &challenge, const QString &redirectUri, const Json &claims);

    // The exchanges, their form bodies with the code and verifier as
    // "<present>".
    const std::vector<QUrlQuery> &exchanges() const { return exchanges_; }

private:
    void serve(const QHttpServerRequest &request, QHttpServerResponder &&responder) override;
    void consent(const QHttpServerRequest &request, QHttpServerResponder &responder);

    struct Granted {
        QString challenge;
        QString redirectUri;
        Json claims;
    };
    std::map<QString, Granted> codes_;
    std::vector<QUrlQuery> exchanges_;
    int next_ = 1;
};

}  // namespace korvella::test
