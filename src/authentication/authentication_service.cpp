#include "authentication/authentication_service.h"

#include "authentication/korvella_auth_exception.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "platform/device/shared_prefs.h"

#include <stdexcept>

namespace korvella {

namespace {

// The app's base language ("en" of "en_US").
QString currentBaseLanguage() { return Translations().localeName().section(QLatin1Char('_'), 0, 0); }

void logFailure(const char *operation, const QString &error) {
    KorvellaLogger::log(QStringLiteral("[AuthenticationService.%1] - %2").arg(QLatin1String(operation), error),
                        EKorvellaLoggerLevels::error);
}

KorvellaAuthException genericFailure(const char *operation) {
    logFailure(operation, describeCurrentException());
    return KorvellaAuthException(Translations().authentication_error_description());
}

}  // namespace

AuthenticationService::AuthenticationService(SharedPrefs &prefs, AuthBackend &backend)
    : prefs_(prefs), backend_(backend) {}

bool AuthenticationService::isUserLoggedIn() const {
    const auto account = backend_.currentAccount();
    return account && !account->uid.isEmpty();
}

std::optional<QString> AuthenticationService::currentUserEmail() const {
    const auto account = backend_.currentAccount();
    return account ? account->email : std::nullopt;
}

std::optional<QString> AuthenticationService::currentUserFirstName() const {
    const auto account = backend_.currentAccount();
    return account ? account->displayName : std::nullopt;
}

std::optional<AuthAccount> AuthenticationService::currentAccount() const { return backend_.currentAccount(); }

std::unique_ptr<ListenerRegistration> AuthenticationService::authStateChanges(AuthBackend::AuthStateListener listener) {
    return backend_.listenAuthState(std::move(listener));
}

QCoro::Task<std::optional<QString>> AuthenticationService::createUser(QString email, QString name, QString password) {
    std::optional<KorvellaAuthException> failure;
    try {
        const AuthCredential credential = co_await backend_.createUserWithEmailAndPassword(email, password);
        // The name and the verification message follow without holding up
        // the answer; their failures are not reported.
        AuthBackend *backend = &backend_;
        runDetached([backend, name]() -> QCoro::Task<void> {
            try {
                co_await backend->updateDisplayName(name);
                co_await backend->sendEmailVerification();
            } catch (...) {
                logFailure("createUser", QStringLiteral("setting the name or sending the verification failed: ") +
                                             describeCurrentException());
            }
        });
        prefs_.setString(userEmailPreference, email);
        if (credential.account.uid.isEmpty()) co_return std::nullopt;
        co_return credential.account.uid;
    } catch (const AuthError &error) {
        failure = KorvellaAuthException::fromFirebaseAuthCode(error.code());
    } catch (const std::logic_error &) {
        throw;
    } catch (...) {
        failure = genericFailure("createUser");
    }
    throw *failure;
}

QCoro::Task<std::optional<EmailSignInResult>> AuthenticationService::signInWithEmailAndPassword(QString email,
                                                                                               QString password) {
    std::optional<KorvellaAuthException> failure;
    try {
        const AuthCredential credential = co_await backend_.signInWithEmailAndPassword(email, password);
        prefs_.setString(userEmailPreference, email);
        co_return EmailSignInResult{credential.account.uid.isEmpty() ? std::nullopt
                                                                     : std::optional<QString>(credential.account.uid),
                                    credential.account.displayName};
    } catch (const AuthError &error) {
        failure = KorvellaAuthException::fromFirebaseAuthCode(error.code());
    } catch (...) {
        // Here every other failure, programming errors included, becomes the
        // generic message.
        failure = genericFailure("signInWithEmailAndPassword");
    }
    throw *failure;
}

QCoro::Task<std::optional<AuthCredential>> AuthenticationService::signInWithGoogle() {
    std::optional<KorvellaAuthException> failure;
    try {
        const QStringList scopes{QStringLiteral("email")};
        auto credential = co_await backend_.signInWithProvider(AuthProvider::google, scopes);
        std::optional<QString> email = credential ? credential->account.email : std::nullopt;
        if (!email) email = currentUserEmail();
        if (email && !email->isEmpty()) prefs_.setString(userEmailPreference, *email);
        co_return credential;
    } catch (const AuthError &error) {
        failure = KorvellaAuthException::fromFirebaseAuthCode(error.code());
    } catch (const std::logic_error &) {
        throw;
    } catch (...) {
        failure = genericFailure("signInWithGoogle");
    }
    throw *failure;
}

QCoro::Task<std::optional<AuthCredential>> AuthenticationService::signInWithApple() {
    std::optional<KorvellaAuthException> failure;
    try {
        const QStringList scopes{QStringLiteral("email"), QStringLiteral("name")};
        co_return co_await backend_.signInWithProvider(AuthProvider::apple, scopes);
    } catch (const AuthError &error) {
        failure = KorvellaAuthException::fromFirebaseAuthCode(error.code());
    } catch (const std::logic_error &) {
        throw;
    } catch (...) {
        failure = genericFailure("signInWithApple");
    }
    throw *failure;
}

QCoro::Task<void> AuthenticationService::signOut() {
    try {
        co_await backend_.signOut();
    } catch (const std::logic_error &) {
        throw;
    } catch (...) {
        logFailure("signOut", describeCurrentException());
    }
}

QCoro::Task<void> AuthenticationService::sendPasswordResetEmail(QString email) {
    std::optional<KorvellaAuthException> failure;
    try {
        backend_.setLanguageCode(currentBaseLanguage());
        co_await backend_.sendPasswordResetEmail(normalisedResetAddress(email));
        co_return;
    } catch (const AuthError &error) {
        failure = KorvellaAuthException::fromFirebaseAuthCode(error.code());
    } catch (const std::logic_error &) {
        throw;
    } catch (...) {
        logFailure("sendPasswordResetEmail", describeCurrentException());
        failure = KorvellaAuthException();
    }
    throw *failure;
}

QCoro::Task<bool> AuthenticationService::updateUserEmail(QString newEmail) {
    std::optional<KorvellaAuthException> failure;
    try {
        // Without a signed-in account there is nothing to change.
        if (backend_.currentAccount()) co_await backend_.verifyBeforeUpdateEmail(newEmail);
        co_return true;
    } catch (const AuthError &error) {
        failure = KorvellaAuthException::fromFirebaseAuthCode(error.code());
    } catch (const std::logic_error &) {
        throw;
    } catch (...) {
        failure = genericFailure("updateUserEmail");
    }
    throw *failure;
}

void AuthenticationService::setLanguage(QString languageCode) { backend_.setLanguageCode(std::move(languageCode)); }

QString AuthenticationService::normalisedResetAddress(const QString &email) { return email.trimmed().toLower(); }

}  // namespace korvella
