#pragma once

// The authentication backend of a cloud project, over the identity
// service's REST interface ({identity}/v1/accounts:<method>) and its token
// service ({secure_token}/v1/token).
//
// The session (account id, e-mail, name, verified flag, provider and the
// refresh token) is kept in the SecretStore; the ID token and its expiry
// only in memory. The stored session is announced at start without waiting
// for the network; the first request that needs a token refreshes it.
// Passwords, tokens and codes never reach a log line or an exception text.
// The backend outlives the calls made on it (the registry keeps it for the
// app's life).

#include "core/clock.h"
#include "core/single_flight.h"
#include "platform/cloud/auth_backend.h"
#include "platform/cloud/auth_state_listeners.h"
#include "platform/cloud/rest/rest_cloud_options.h"

#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class IdentityProviderTokenSource;
class RestHttp;
class SecretStore;

struct RestAuthBackendOptions {
    // When the stored session is restored: zero restores it during
    // construction (its first state event still comes on the next turn of
    // the event loop).
    std::chrono::milliseconds restoreDelay{0};
    std::chrono::milliseconds timeout{30000};
    Clock *clock = nullptr;          // appClock() when null
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    // The provider tokens; without one, provider sign-in is "operation-not-allowed".
    IdentityProviderTokenSource *tokens = nullptr;
};

class RestAuthBackend : public AuthBackend {
public:
    using Options = RestAuthBackendOptions;

    // The session refreshes when its ID token has less than this left.
    static constexpr qint64 refreshMarginMs = 5 * 60 * 1000;

    RestAuthBackend(RestCloudOptions project, const QString &dataDir, Options options = {});
    ~RestAuthBackend() override;

    std::optional<QString> currentUserId() const override;
    std::optional<QString> idToken() const override;
    std::optional<QString> verifiedUserId(const QString &token) const override;
    std::optional<VerifiedToken> verifiedToken(const QString &token) const override;
    QCoro::Task<std::optional<QString>> freshIdToken(bool forceRefresh = false) const override;

    std::optional<AuthAccount> currentAccount() const override;
    std::unique_ptr<ListenerRegistration> listenAuthState(AuthStateListener listener) override;

    QCoro::Task<AuthCredential> createUserWithEmailAndPassword(QString email, QString password) override;
    QCoro::Task<AuthCredential> signInWithEmailAndPassword(QString email, QString password) override;
    QCoro::Task<std::optional<AuthCredential>> signInWithProvider(AuthProvider provider, QStringList scopes) override;
    QCoro::Task<void> signOut() override;

    QCoro::Task<void> updateDisplayName(QString name) override;
    QCoro::Task<void> sendEmailVerification() override;
    QCoro::Task<void> verifyBeforeUpdateEmail(QString newEmail) override;
    QCoro::Task<void> reauthenticateWithEmailAndPassword(QString email, QString password) override;
    QCoro::Task<void> reauthenticateWithProvider(AuthProvider provider, QStringList scopes) override;
    QCoro::Task<void> deleteCurrentUser() override;
    QCoro::Task<void> sendPasswordResetEmail(QString email) override;
    QCoro::Task<void> applyActionCode(QString code) override;
    QCoro::Task<void> confirmPasswordReset(QString code, QString newPassword) override;

    // Where the token source has a sign-in for the provider.
    bool offersProviderSignIn(AuthProvider provider) const override;
    void setLanguageCode(QString code) override;
    QString languageCode() const override;

    bool isRestored() const { return restored_; }
    // The ID token's expiry on the client's clock (ms since the epoch); 0 with none.
    qint64 idTokenExpiryMs() const { return idTokenExpiryMs_; }

    // The code an identity service's error message stands for (the table of
    // the backend's error codes): `message` is the service's
    // "error.message", "CODE" or "CODE : detail".
    static QString authCodeOf(const QString &message);

private:
    struct Session {
        QString uid;
        std::optional<QString> email;
        std::optional<QString> displayName;
        bool emailVerified = false;
        QString provider;
        QString refreshToken;
    };
    struct SignIn;
    using Entry = AuthStateListenerEntry;
    using Registration = AuthStateListenerRegistration;
    struct RefreshOutcome {
        std::optional<QString> idToken;
        QString errorCode;  // the AuthError code when there is no token
    };

    Clock &clock() const;
    Scheduler &scheduler() const;
    void restore();
    void announce();
    void storeSession();
    void endSession();
    void adopt(const SignIn &signIn, const QString &provider);

    // POST {identity}/v1/accounts:<method>; throws AuthError.
    QCoro::Task<Json> identityCall(QString method, Json body, bool retryWithRefresh);
    QCoro::Task<Json> postIdentity(QString method, Json body);
    // A token good for five minutes more, refreshed first where needed.
    QCoro::Task<QString> validIdToken(bool force);
    QCoro::Task<RefreshOutcome> refresh();
    QCoro::Task<void> renewProfile();
    QCoro::Task<SignIn> providerSignIn(AuthProvider provider, QStringList scopes);
    QCoro::Task<void> sendCode(Json body, bool emailNotFoundIsSent);
    AuthCredential credentialOf(const SignIn &signIn, const QString &provider) const;

    RestCloudOptions project_;
    Options options_;
    std::unique_ptr<RestHttp> http_;
    std::unique_ptr<SecretStore> secrets_;
    QString language_;
    bool restored_ = false;
    bool renewProfileAfterRefresh_ = false;
    std::optional<Session> session_;
    QString idToken_;
    qint64 idTokenExpiryMs_ = 0;
    SingleFlight<RefreshOutcome> refreshFlight_;
    std::unique_ptr<ScheduledTask> restoreTask_;
    std::shared_ptr<AuthStateListenerList> listeners_;
};

}  // namespace korvella
