#pragma once

// The authentication backend: accounts, the signed-in session, provider
// sign-in, verification and password-reset messages, and the signed ID token
// that the cloud stores accept as proof of who is signed in.

#include "core/json.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/document_database.h"

#include <qcoro/qcorotask.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace korvella {

// A failure of the authentication backend, with its error code
// ("email-already-in-use", "invalid-login-credentials", "invalid-email",
// "weak-password", ...). The message never carries a password or a token.
class AuthError : public std::runtime_error {
public:
    // The code of a provider prompt the person cancelled.
    static inline const char *const cancelledCode = "web-context-cancelled";
    // The code of a re-authentication whose credential names another account.
    static inline const char *const userMismatchCode = "user-mismatch";

    AuthError(QString code, const QString &message);
    const QString &code() const { return code_; }

private:
    QString code_;
};

// The signed-in account as callers read it.
struct AuthAccount {
    QString uid;
    std::optional<QString> email;
    std::optional<QString> displayName;
    bool emailVerified = false;
    friend bool operator==(const AuthAccount &, const AuthAccount &) = default;
};

enum class AuthProvider { google, apple };
QString providerId(AuthProvider provider);  // "google.com", "apple.com"

// What a sign-in gives: the account, the provider ("password", "google.com",
// "apple.com") and the provider's own profile ("email", "name").
struct AuthCredential {
    AuthAccount account;
    QString providerId;
    Json additionalProfile = Json::object();
};

// What the person answered when a provider asked who they are.
struct ProviderProfile {
    QString email;
    QString name;
};

// Asks the person for the provider account to sign in with. On the desktop
// a small dialog asks for the e-mail and the name; tests script the answer.
class ProviderSignInPrompt {
public:
    virtual ~ProviderSignInPrompt() = default;
    // None when the person cancelled.
    virtual QCoro::Task<std::optional<ProviderProfile>> ask(AuthProvider provider, QStringList scopes) = 0;
};

class AuthBackend : public CloudIdentity {
public:
    using AuthStateListener = std::function<void(const std::optional<AuthAccount> &)>;

    // None until the stored session is restored, and while nobody is signed in.
    virtual std::optional<AuthAccount> currentAccount() const = 0;
    // The stream of authentication states: the first event comes once the
    // stored session is restored (at once for a listener added after that),
    // then one per sign-in and sign-out. Destroying the registration stops it.
    virtual std::unique_ptr<ListenerRegistration> listenAuthState(AuthStateListener listener) = 0;

    virtual QCoro::Task<AuthCredential> createUserWithEmailAndPassword(QString email, QString password) = 0;
    virtual QCoro::Task<AuthCredential> signInWithEmailAndPassword(QString email, QString password) = 0;
    // None when the person cancelled the provider's prompt.
    virtual QCoro::Task<std::optional<AuthCredential>> signInWithProvider(AuthProvider provider, QStringList scopes) = 0;
    virtual QCoro::Task<void> signOut() = 0;

    // These act on the signed-in account and fail without one.
    virtual QCoro::Task<void> updateDisplayName(QString name) = 0;
    virtual QCoro::Task<void> sendEmailVerification() = 0;
    // Sends a verification to `newEmail`; the account's e-mail changes once
    // that code is applied.
    virtual QCoro::Task<void> verifyBeforeUpdateEmail(QString newEmail) = 0;

    // Proves again who the signed-in account is. The session never changes:
    // a credential of another account, or of none, fails with "user-mismatch";
    // a wrong password with "invalid-login-credentials"; a cancelled prompt
    // with the cancel code; nobody signed in with "no-current-user".
    virtual QCoro::Task<void> reauthenticateWithEmailAndPassword(QString email, QString password) = 0;
    virtual QCoro::Task<void> reauthenticateWithProvider(AuthProvider provider, QStringList scopes) = 0;
    // Deletes the signed-in account with its session and its open codes;
    // nobody is signed in afterwards and the state stream announces none.
    virtual QCoro::Task<void> deleteCurrentUser() = 0;

    // Sends a reset code to the account of `email`; says nothing about
    // whether such an account exists.
    virtual QCoro::Task<void> sendPasswordResetEmail(QString email) = 0;
    // Completes an e-mail verification or an e-mail change; each code works once.
    virtual QCoro::Task<void> applyActionCode(QString code) = 0;
    virtual QCoro::Task<void> confirmPasswordReset(QString code, QString newPassword) = 0;

    // Whether sign-in with `provider` exists here (its button is offered).
    virtual bool offersProviderSignIn(AuthProvider provider) const {
        (void)provider;
        return true;
    }

    // The language of the messages the backend sends.
    virtual void setLanguageCode(QString code) = 0;
    virtual QString languageCode() const = 0;
};

}  // namespace korvella
