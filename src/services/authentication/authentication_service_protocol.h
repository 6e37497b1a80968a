#pragma once

// What the app asks of the authentication service. Every failure that reaches
// a caller is a KorvellaAuthException with a message ready to show.

#include "platform/cloud/auth_backend.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace korvella {

// What an e-mail sign-in gives: the account id and its display name.
struct EmailSignInResult {
    std::optional<QString> uid;
    std::optional<QString> displayName;
};

class AuthenticationServiceProtocol {
public:
    virtual ~AuthenticationServiceProtocol() = default;

    virtual bool isUserLoggedIn() const = 0;
    virtual std::optional<QString> currentUserEmail() const = 0;
    virtual std::optional<QString> currentUserFirstName() const = 0;
    // The signed-in account as the backend holds it now (id, e-mail, name).
    virtual std::optional<AuthAccount> currentAccount() const = 0;
    // The backend's stream of authentication states, passed on unchanged.
    virtual std::unique_ptr<ListenerRegistration> authStateChanges(AuthBackend::AuthStateListener listener) = 0;

    // The new account's id, or none.
    virtual QCoro::Task<std::optional<QString>> createUser(QString email, QString name, QString password) = 0;
    virtual QCoro::Task<std::optional<EmailSignInResult>> signInWithEmailAndPassword(QString email,
                                                                                    QString password) = 0;
    // None when the person cancelled.
    virtual QCoro::Task<std::optional<AuthCredential>> signInWithGoogle() = 0;
    virtual QCoro::Task<std::optional<AuthCredential>> signInWithApple() = 0;
    // A failure is logged and raised (KorvellaAuthException), the account
    // still signed in: the app never shows signed out what the backend keeps.
    virtual QCoro::Task<void> signOut() = 0;
    virtual QCoro::Task<void> sendPasswordResetEmail(QString email) = 0;
    // False when no account is signed in (no verification is sent).
    virtual QCoro::Task<bool> updateUserEmail(QString newEmail) = 0;
    // Deletes the signed-in account; nothing when none is signed in.
    virtual QCoro::Task<void> deleteUser() = 0;
    // Prove again that the person is the signed-in account, before a
    // sensitive change; true on success. The signed-in account never
    // changes: another account's credential fails ("user-mismatch").
    virtual QCoro::Task<bool> reauthenticateWithGoogle() = 0;
    virtual QCoro::Task<bool> reauthenticateWithApple() = 0;
    // False at once without an e-mail on the account, false for a refused
    // password; never an exception for a backend error.
    virtual QCoro::Task<bool> reauthenticateWithEmailAndPassword(QString password) = 0;
    virtual void setLanguage(QString languageCode) = 0;
    // Whether sign-in with `provider` exists here; its button is shown
    // disabled when not.
    virtual bool offersProviderSignIn(AuthProvider provider) const {
        (void)provider;
        return true;
    }
};

}  // namespace korvella
