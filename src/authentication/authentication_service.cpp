#include "authentication/authentication_service.h"

#include "authentication/korvella_auth_exception.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "platform/device/shared_prefs.h"

#include <stdexcept>
#include <type_traits>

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

// Awaits `task`, the backend's part of `operation`: a backend error becomes
// the code table's exception, a programming error passes unchanged, and any
// other failure is logged and becomes the generic authentication error.
template <typename T>
QCoro::Task<T> translated(const char *operation, QCoro::Task<T> task) {
    std::optional<KorvellaAuthException> failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            co_return;
        } else {
            co_return co_await std::move(task);
        }
    } catch (const AuthError &error) {
        failure = KorvellaAuthException::fromFirebaseAuthCode(error.code());
    } catch (const std::logic_error &) {
        throw;
    } catch (...) {
        failure = genericFailure(operation);
    }
    throw *failure;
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
    const AuthCredential credential =
        co_await translated("createUser", backend_.createUserWithEmailAndPassword(email, password));
    // The name and the verification message follow without holding up the
    // answer; their failures are not reported.
    AuthBackend *backend = &backend_;
    runDetached([backend, name]() -> QCoro::Task<void> {
        try {
            co_await backend->updateDisplayName(name);
            co_await backend->sendEmailVerification();
        } catch (...) {
            logFailure("createUser",
                       QStringLiteral("setting the name or sending the verification failed: ") + describeCurrentException());
        }
    });
    prefs_.setString(userEmailPreference, email);
    if (credential.account.uid.isEmpty()) co_return std::nullopt;
    co_return credential.account.uid;
}

QCoro::Task<std::optional<EmailSignInResult>> AuthenticationService::signInWithEmailAndPassword(QString email,
                                                                                               QString password) {
    std::optional<KorvellaAuthException> failure;
    std::optional<AuthCredential> credential;
    try {
        credential = co_await backend_.signInWithEmailAndPassword(email, password);
    } catch (const AuthError &error) {
        failure = KorvellaAuthException::fromFirebaseAuthCode(error.code());
    } catch (...) {
        // Here every other failure, programming errors included, becomes the
        // generic message.
        failure = genericFailure("signInWithEmailAndPassword");
    }
    if (failure) throw *failure;
    prefs_.setString(userEmailPreference, email);
    EmailSignInResult result;
    if (!credential->account.uid.isEmpty()) result.uid = credential->account.uid;
    result.displayName = credential->account.displayName;
    co_return result;
}

QCoro::Task<std::optional<AuthCredential>> AuthenticationService::signInWithGoogle() {
    const QStringList scopes{QStringLiteral("email")};
    auto credential = co_await translated("signInWithGoogle", backend_.signInWithProvider(AuthProvider::google, scopes));
    std::optional<QString> email = credential ? credential->account.email : std::nullopt;
    if (!email) email = currentUserEmail();
    if (email && !email->isEmpty()) prefs_.setString(userEmailPreference, *email);
    co_return credential;
}

QCoro::Task<std::optional<AuthCredential>> AuthenticationService::signInWithApple() {
    const QStringList scopes{QStringLiteral("email"), QStringLiteral("name")};
    co_return co_await translated("signInWithApple", backend_.signInWithProvider(AuthProvider::apple, scopes));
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
    // Without a signed-in account there is nothing to change.
    if (backend_.currentAccount()) co_await translated("updateUserEmail", backend_.verifyBeforeUpdateEmail(newEmail));
    co_return true;
}

void AuthenticationService::setLanguage(QString languageCode) { backend_.setLanguageCode(std::move(languageCode)); }

QString AuthenticationService::normalisedResetAddress(const QString &email) { return email.trimmed().toLower(); }

}  // namespace korvella
