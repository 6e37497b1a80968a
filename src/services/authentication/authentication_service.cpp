#include "services/authentication/authentication_service.h"

#include "services/authentication/korvella_auth_exception.h"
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

// How an operation turns the failure in flight into what its caller sees.
// Backend errors take the code table's message everywhere but where `swallow`
// logs and drops them; a programming error (std::logic_error) passes
// unchanged except under `catchAll`.
enum class FailureRule {
    standard,  // another failure: logged, the generic authentication text
    catchAll,  // as standard, and a programming error too gives the generic text
    reset,     // another failure: logged, the plain "Error"
    swallow,   // every failure logged and dropped
};

// Called inside a catch block: answers the exception to raise, none when the
// rule drops the failure, or rethrows a programming error that passes.
std::optional<KorvellaAuthException> translateCurrentFailure(const char *operation, FailureRule rule) {
    try {
        throw;
    } catch (const AuthError &error) {
        if (rule != FailureRule::swallow) return KorvellaAuthException::fromFirebaseAuthCode(error.code());
    } catch (const std::logic_error &) {
        if (rule != FailureRule::catchAll) throw;
    } catch (...) {
    }
    logFailure(operation, describeCurrentException());
    switch (rule) {
    case FailureRule::swallow:
        return std::nullopt;
    case FailureRule::reset:
        return KorvellaAuthException();
    case FailureRule::standard:
    case FailureRule::catchAll:
        break;
    }
    return KorvellaAuthException(Translations().authentication_error_description());
}

// Awaits `task`, the backend's part of `operation`, translating its failure
// by `rule`.
template <typename T>
QCoro::Task<T> translated(const char *operation, FailureRule rule, QCoro::Task<T> task) {
    std::optional<KorvellaAuthException> failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            co_return;
        } else {
            co_return co_await std::move(task);
        }
    } catch (...) {
        failure = translateCurrentFailure(operation, rule);
    }
    if (failure) throw *failure;
    if constexpr (!std::is_void_v<T>) co_return T{};
}

// Without a signed-in account no verification is sent, and the answer says so.
QCoro::Task<bool> changeEmailIfSignedIn(AuthBackend &backend, QString newEmail) {
    if (!backend.currentAccount()) co_return false;
    co_await backend.verifyBeforeUpdateEmail(newEmail);
    co_return true;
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
        co_await translated("createUser", FailureRule::standard, backend_.createUserWithEmailAndPassword(email, password));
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
    // Here every other failure, programming errors included, becomes the
    // generic message.
    const AuthCredential credential = co_await translated("signInWithEmailAndPassword", FailureRule::catchAll,
                                                          backend_.signInWithEmailAndPassword(email, password));
    prefs_.setString(userEmailPreference, email);
    EmailSignInResult result;
    if (!credential.account.uid.isEmpty()) result.uid = credential.account.uid;
    result.displayName = credential.account.displayName;
    co_return result;
}

QCoro::Task<std::optional<AuthCredential>> AuthenticationService::signInWithGoogle() {
    const QStringList scopes{QStringLiteral("email")};
    auto credential = co_await translated("signInWithGoogle", FailureRule::standard, backend_.signInWithProvider(AuthProvider::google, scopes));
    std::optional<QString> email = credential ? credential->account.email : std::nullopt;
    if (!email) email = currentUserEmail();
    if (email && !email->isEmpty()) prefs_.setString(userEmailPreference, *email);
    co_return credential;
}

QCoro::Task<std::optional<AuthCredential>> AuthenticationService::signInWithApple() {
    const QStringList scopes{QStringLiteral("email"), QStringLiteral("name")};
    co_return co_await translated("signInWithApple", FailureRule::standard, backend_.signInWithProvider(AuthProvider::apple, scopes));
}

QCoro::Task<void> AuthenticationService::signOut() {
    co_await translated("signOut", FailureRule::standard, backend_.signOut());
}

QCoro::Task<void> AuthenticationService::sendPasswordResetEmail(QString email) {
    backend_.setLanguageCode(currentBaseLanguage());
    co_await translated("sendPasswordResetEmail", FailureRule::reset,
                        backend_.sendPasswordResetEmail(normalisedResetAddress(email)));
}

QCoro::Task<bool> AuthenticationService::updateUserEmail(QString newEmail) {
    co_return co_await translated("updateUserEmail", FailureRule::standard, changeEmailIfSignedIn(backend_, newEmail));
}

QCoro::Task<void> AuthenticationService::deleteUser() {
    std::optional<KorvellaAuthException> failure;
    try {
        // Reading the account is part of the operation: a damaged store fails
        // it like any other backend failure.
        if (!backend_.currentAccount()) co_return;
        co_await backend_.deleteCurrentUser();
        co_return;
    } catch (const AuthError &) {
        KorvellaLogger::log(QStringLiteral("[FirebaseAuthException AuthenticationService.deleteUser] - ") +
                                describeCurrentException(),
                            EKorvellaLoggerLevels::error);
        failure = translateCurrentFailure("deleteUser", FailureRule::standard);
    } catch (...) {
        failure = translateCurrentFailure("deleteUser", FailureRule::standard);
    }
    if (failure) throw *failure;
}

QCoro::Task<bool> AuthenticationService::reauthenticateWithGoogle() {
    const QStringList scopes{QStringLiteral("email")};
    co_await translated("reauthenticateWithGoogle", FailureRule::standard,
                        backend_.reauthenticateWithProvider(AuthProvider::google, scopes));
    co_return true;
}

QCoro::Task<bool> AuthenticationService::reauthenticateWithApple() {
    const QStringList scopes{QStringLiteral("email"), QStringLiteral("name")};
    co_await translated("reauthenticateWithApple", FailureRule::standard,
                        backend_.reauthenticateWithProvider(AuthProvider::apple, scopes));
    co_return true;
}

QCoro::Task<bool> AuthenticationService::reauthenticateWithEmailAndPassword(QString password) {
    std::optional<KorvellaAuthException> failure;
    try {
        const std::optional<QString> email = currentUserEmail();
        if (!email || email->isEmpty()) co_return false;
        co_await backend_.reauthenticateWithEmailAndPassword(*email, password);
        co_return true;
    } catch (const AuthError &) {
        // A refused password (or any other backend refusal) is an answer,
        // not a failure. The error carries its code and a fixed text only.
        logFailure("reauthenticateWithEmailAndPassword", describeCurrentException());
        co_return false;
    } catch (...) {
        failure = translateCurrentFailure("reauthenticateWithEmailAndPassword", FailureRule::catchAll);
    }
    throw *failure;
}

void AuthenticationService::setLanguage(QString languageCode) { backend_.setLanguageCode(std::move(languageCode)); }

QString AuthenticationService::normalisedResetAddress(const QString &email) { return email.trimmed().toLower(); }

}  // namespace korvella
