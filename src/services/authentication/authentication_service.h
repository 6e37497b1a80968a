#pragma once

#include "services/authentication/authentication_service_protocol.h"

namespace korvella {

class SharedPrefs;

// The one gateway between the app and the authentication backend. It keeps
// no state of its own: any number of these over the one backend see the same
// account. Backend errors become KorvellaAuthException through the code
// table; other failures are logged and become the generic authentication
// error (the plain "Error" for a password reset); a programming error
// (std::logic_error) passes unchanged, except out of the e-mail sign-in and
// the password re-authentication, where it too gives the generic error.
// Sign-out logs and drops every failure but a programming error.
class AuthenticationService : public AuthenticationServiceProtocol {
public:
    // The preference that remembers the address of the last e-mail sign-in,
    // registration or Google sign-in.
    static inline const QString userEmailPreference = QStringLiteral("UserEmail");

    AuthenticationService(SharedPrefs &prefs, AuthBackend &backend);

    bool isUserLoggedIn() const override;
    std::optional<QString> currentUserEmail() const override;
    std::optional<QString> currentUserFirstName() const override;
    std::optional<AuthAccount> currentAccount() const override;
    std::unique_ptr<ListenerRegistration> authStateChanges(AuthBackend::AuthStateListener listener) override;

    QCoro::Task<std::optional<QString>> createUser(QString email, QString name, QString password) override;
    QCoro::Task<std::optional<EmailSignInResult>> signInWithEmailAndPassword(QString email, QString password) override;
    QCoro::Task<std::optional<AuthCredential>> signInWithGoogle() override;
    QCoro::Task<std::optional<AuthCredential>> signInWithApple() override;
    QCoro::Task<void> signOut() override;
    QCoro::Task<void> sendPasswordResetEmail(QString email) override;
    QCoro::Task<bool> updateUserEmail(QString newEmail) override;
    QCoro::Task<void> deleteUser() override;
    QCoro::Task<bool> reauthenticateWithGoogle() override;
    QCoro::Task<bool> reauthenticateWithApple() override;
    QCoro::Task<bool> reauthenticateWithEmailAndPassword(QString password) override;
    void setLanguage(QString languageCode) override;
    bool offersProviderSignIn(AuthProvider provider) const override { return backend_.offersProviderSignIn(provider); }

    // Leading and trailing blanks removed, then lower case.
    static QString normalisedResetAddress(const QString &email);

    AuthBackend &backend() const { return backend_; }

private:
    SharedPrefs &prefs_;
    AuthBackend &backend_;
};

}  // namespace korvella
