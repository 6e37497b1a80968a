#include "platform/cloud/rest/rest_auth_backend.h"

#include "core/async.h"
#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/identity_provider_token_source.h"
#include "platform/cloud/rest/rest_http.h"
#include "platform/cloud/rest/rest_url.h"
#include "platform/cloud/rest/secret_store.h"

#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>

namespace korvella {

namespace {

const QString kLog = QStringLiteral("[RestAuthBackend] ");

QString textOf(const Json &object, const char *key) {
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

std::optional<QString> optionalTextOf(const Json &object, const char *key) {
    const QString text = textOf(object, key);
    if (text.isEmpty()) return std::nullopt;
    return text;
}

bool flagOf(const Json &object, const char *key) {
    if (!object.is_object()) return false;
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// "3600" or 3600: seconds.
qint64 secondsOf(const Json &object, const char *key) {
    if (!object.is_object()) return 0;
    const auto it = object.find(key);
    if (it == object.end()) return 0;
    if (it->is_number_integer()) return it->get<qint64>();
    if (it->is_string()) return QString::fromStdString(it->get<std::string>()).toLongLong();
    return 0;
}

// The service code of an error message: the text before " : ".
QString serviceCodeOf(const QString &message) {
    const qsizetype at = message.indexOf(QLatin1String(" : "));
    return (at < 0 ? message : message.left(at)).trimmed();
}

bool isServiceCode(const QString &code) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    return pattern.match(code).hasMatch();
}

// What an identity request ended in, before the backend turns it into an
// AuthError: the status and the service's code, or a transport failure.
class IdentityFailure : public std::runtime_error {
public:
    IdentityFailure(int status, QString code, QString url, bool transport)
        : std::runtime_error("identity request failed"), status(status), code(std::move(code)), url(std::move(url)),
          transport(transport) {}
    int status;
    QString code;  // the service's code ("EMAIL_EXISTS"), or the whole message when it is none
    QString url;   // redacted
    bool transport;
};

AuthError authErrorOf(const IdentityFailure &failure) {
    if (failure.transport) {
        return AuthError(QStringLiteral("network-request-failed"),
                         QStringLiteral("The identity service cannot be reached: %1").arg(failure.url));
    }
    const QString code = RestAuthBackend::authCodeOf(failure.code);
    if (code == QLatin1String("internal-error")) {
        KorvellaLogger::log(kLog + QStringLiteral("an identity answer with status %1 and no error code: %2")
                                       .arg(failure.status)
                                       .arg(failure.url),
                            EKorvellaLoggerLevels::warning);
    }
    return AuthError(code, QStringLiteral("The identity service refused the request (%1).").arg(code));
}

bool endsSession(const QString &serviceCode) {
    for (const char *c : {"TOKEN_EXPIRED", "USER_DISABLED", "USER_NOT_FOUND", "INVALID_REFRESH_TOKEN",
                          "INVALID_GRANT_TYPE", "MISSING_REFRESH_TOKEN"})
        if (serviceCode == QLatin1String(c)) return true;
    return false;
}

}  // namespace

// What a sign-in answer gives.
struct RestAuthBackend::SignIn {
    QString uid;
    std::optional<QString> email;
    std::optional<QString> displayName;
    bool emailVerified = false;
    QString idToken;
    QString refreshToken;
    qint64 expiresInSeconds = 3600;
    Json profile = Json::object();
};

QString RestAuthBackend::authCodeOf(const QString &message) {
    const QString code = serviceCodeOf(message);
    if (!isServiceCode(code)) return QStringLiteral("internal-error");
    static const std::pair<const char *, const char *> table[] = {
        {"EMAIL_EXISTS", "email-already-in-use"},
        {"INVALID_PASSWORD", "wrong-password"},
        {"INVALID_LOGIN_CREDENTIALS", "invalid-login-credentials"},
        {"INVALID_IDP_RESPONSE", "invalid-credential"},
        {"INVALID_PENDING_TOKEN", "invalid-credential"},
        {"EMAIL_NOT_FOUND", "user-not-found"},
        {"USER_DISABLED", "user-disabled"},
        {"TOO_MANY_ATTEMPTS_TRY_LATER", "too-many-requests"},
        {"RESET_PASSWORD_EXCEED_LIMIT", "too-many-requests"},
        {"OPERATION_NOT_ALLOWED", "operation-not-allowed"},
        {"PASSWORD_LOGIN_DISABLED", "operation-not-allowed"},
        {"INVALID_EMAIL", "invalid-email"},
        {"WEAK_PASSWORD", "weak-password"},
        {"CREDENTIAL_TOO_OLD_LOGIN_AGAIN", "requires-recent-login"},
        {"TOKEN_EXPIRED", "user-token-expired"},
        {"USER_NOT_FOUND", "user-token-expired"},
        {"INVALID_ID_TOKEN", "invalid-user-token"},
        {"INVALID_OOB_CODE", "invalid-action-code"},
        {"EXPIRED_OOB_CODE", "expired-action-code"},
        {"FEDERATED_USER_ID_ALREADY_LINKED", "credential-already-in-use"},
    };
    for (const auto &[service, ours] : table)
        if (code == QLatin1String(service)) return QString::fromLatin1(ours);
    return code.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

RestAuthBackend::RestAuthBackend(RestCloudOptions project, const QString &dataDir, Options options)
    : project_(std::move(project)), options_(options),
      http_(std::make_unique<RestHttp>(RestHttpOptions{options.timeout, identityAnswerCap, options.scheduler})),
      secrets_(std::make_unique<SecretStore>(dataDir)),
      listeners_(std::make_shared<AuthStateListenerList>()) {
    if (options_.restoreDelay.count() <= 0) {
        restore();
        QTimer::singleShot(0, [list = std::weak_ptr(listeners_), this] {
            if (list.lock()) announce();
        });
    } else {
        restoreTask_ = scheduler().schedule(options_.restoreDelay, [this] {
            restore();
            announce();
        });
    }
}

RestAuthBackend::~RestAuthBackend() = default;

Clock &RestAuthBackend::clock() const { return options_.clock ? *options_.clock : appClock(); }
Scheduler &RestAuthBackend::scheduler() const { return options_.scheduler ? *options_.scheduler : appScheduler(); }

void RestAuthBackend::restore() {
    restored_ = true;
    const std::optional<Json> stored = secrets_->read(project_.projectId);
    if (!stored) return;
    const Json &session = stored->value("session", Json());
    Session s;
    s.uid = textOf(session, "uid");
    s.email = optionalTextOf(session, "email");
    s.displayName = optionalTextOf(session, "display_name");
    s.emailVerified = flagOf(session, "email_verified");
    s.provider = textOf(session, "provider");
    s.refreshToken = textOf(session, "refresh_token");
    if (s.uid.isEmpty() || s.refreshToken.isEmpty()) {
        KorvellaLogger::log(kLog + QStringLiteral("the stored session is incomplete; nobody is signed in"),
                            EKorvellaLoggerLevels::warning);
        return;
    }
    session_ = std::move(s);
    // Online, the account's e-mail, name and verified flag are read again
    // with the first renewal of the token: a call someone awaits, so that
    // nothing runs on after the backend is gone.
    renewProfileAfterRefresh_ = true;
}

void RestAuthBackend::announce() {
    const std::optional<AuthAccount> account = currentAccount();
    const auto entries = *listeners_;
    for (const auto &entry : entries)
        if (entry->alive) entry->listener(account);
}

void RestAuthBackend::storeSession() {
    if (!session_) {
        secrets_->remove(project_.projectId);
        return;
    }
    Json session = Json::object();
    session["uid"] = session_->uid.toStdString();
    if (session_->email) session["email"] = session_->email->toStdString();
    if (session_->displayName) session["display_name"] = session_->displayName->toStdString();
    session["email_verified"] = session_->emailVerified;
    session["provider"] = session_->provider.toStdString();
    session["refresh_token"] = session_->refreshToken.toStdString();
    Json stored = secrets_->read(project_.projectId).value_or(Json::object());
    stored["session"] = std::move(session);
    secrets_->write(project_.projectId, stored);
}

void RestAuthBackend::endSession() {
    const bool was = session_.has_value();
    session_.reset();
    idToken_.clear();
    idTokenExpiryMs_ = 0;
    Json stored = secrets_->read(project_.projectId).value_or(Json::object());
    if (stored.contains("session")) {
        stored.erase("session");
        if (stored.empty()) secrets_->remove(project_.projectId);
        else secrets_->write(project_.projectId, stored);
    }
    if (was) announce();
}

void RestAuthBackend::adopt(const SignIn &signIn, const QString &provider) {
    Session s;
    s.uid = signIn.uid;
    s.email = signIn.email;
    s.displayName = signIn.displayName;
    s.emailVerified = signIn.emailVerified;
    s.provider = provider;
    s.refreshToken = signIn.refreshToken;
    session_ = std::move(s);
    idToken_ = signIn.idToken;
    idTokenExpiryMs_ = clock().nowMs() + signIn.expiresInSeconds * 1000;
    storeSession();
}

std::optional<QString> RestAuthBackend::currentUserId() const {
    if (!restored_ || !session_) return std::nullopt;
    return session_->uid;
}

std::optional<QString> RestAuthBackend::idToken() const {
    if (!session_ || idToken_.isEmpty() || clock().nowMs() >= idTokenExpiryMs_) return std::nullopt;
    return idToken_;
}

std::optional<QString> RestAuthBackend::verifiedUserId(const QString &token) const {
    const std::optional<QString> held = idToken();
    if (!held || token != *held) return std::nullopt;
    return session_->uid;
}

std::optional<VerifiedToken> RestAuthBackend::verifiedToken(const QString &token) const {
    std::optional<QString> uid = verifiedUserId(token);
    if (!uid) return std::nullopt;
    return VerifiedToken{std::move(*uid), idTokenExpiryMs_};
}

QCoro::Task<std::optional<QString>> RestAuthBackend::freshIdToken(bool forceRefresh) const {
    std::optional<QString> token;
    if (session_) {
        try {
            QString fresh = co_await const_cast<RestAuthBackend *>(this)->validIdToken(forceRefresh);
            token = fresh;
        } catch (const AuthError &) {
            token = idToken();
        }
    }
    co_return token;
}

std::optional<AuthAccount> RestAuthBackend::currentAccount() const {
    if (!restored_ || !session_) return std::nullopt;
    return AuthAccount{session_->uid, session_->email, session_->displayName, session_->emailVerified};
}

std::unique_ptr<ListenerRegistration> RestAuthBackend::listenAuthState(AuthStateListener listener) {
    auto entry = std::make_shared<Entry>(Entry{std::move(listener)});
    listeners_->push_back(entry);
    if (restored_) {
        QTimer::singleShot(0, [weak = std::weak_ptr(entry), list = std::weak_ptr(listeners_), this] {
            auto e = weak.lock();
            if (!e || !e->alive || !list.lock()) return;
            e->listener(currentAccount());
        });
    }
    return std::make_unique<Registration>(listeners_, entry);
}

QCoro::Task<Json> RestAuthBackend::postIdentity(QString method, Json body) {
    RestRequest request;
    request.method = QByteArrayLiteral("POST");
    request.url = QUrl(project_.endpoint(QStringLiteral("identity")) + QStringLiteral("/v1/accounts:") + method);
    request.headers = {{"Content-Type", "application/json"}, {"X-Goog-Api-Key", project_.apiKey.toUtf8()}};
    if (!language_.isEmpty()) request.headers.emplace_back("X-Firebase-Locale", language_.toUtf8());
    request.body = QByteArray::fromStdString(jsonText(body));
    const QString shown = redactedUrl(request.url);
    RestAnswer answer;
    try {
        answer = co_await http_->send(std::move(request));
    } catch (const RestTransportError &e) {
        throw IdentityFailure(0, {}, e.url(), true);
    }
    if (const std::optional<RestServiceError> error = readServiceError(answer.body)) {
        throw IdentityFailure(answer.status, serviceCodeOf(error->message), shown, false);
    }
    if (answer.status < 200 || answer.status >= 300) throw IdentityFailure(answer.status, {}, shown, false);
    std::optional<Json> json = readJsonBody(answer.body);
    if (!json || !json->is_object()) throw IdentityFailure(answer.status, {}, shown, false);
    co_return std::move(*json);
}

QCoro::Task<Json> RestAuthBackend::identityCall(QString method, Json body, bool withToken) {
    // A call on the account: its token is fresh, and an answer that the
    // token is invalid or expired gets one forced refresh and one retry.
    for (int attempt = 0;; ++attempt) {
        if (withToken) body["idToken"] = (co_await validIdToken(attempt > 0)).toStdString();
        try {
            co_return co_await postIdentity(method, body);
        } catch (const IdentityFailure &failure) {
                        const bool stale = failure.code == QLatin1String("INVALID_ID_TOKEN") ||
                               failure.code == QLatin1String("TOKEN_EXPIRED") || failure.status == 401;
            if (withToken && attempt == 0 && stale && session_) continue;
            throw authErrorOf(failure);
        }
    }
}

QCoro::Task<QString> RestAuthBackend::validIdToken(bool force) {
    if (!session_) throw AuthError(QStringLiteral("no-current-user"), QStringLiteral("Nobody is signed in."));
    if (!force && !idToken_.isEmpty() && idTokenExpiryMs_ - clock().nowMs() > refreshMarginMs) {
        QString held = idToken_;
        co_return held;
    }
    const RefreshOutcome outcome = co_await refreshFlight_.run([this] { return refresh(); });
    if (!outcome.idToken) {
        throw AuthError(outcome.errorCode, QStringLiteral("The session could not be renewed (%1).").arg(outcome.errorCode));
    }
    if (renewProfileAfterRefresh_) {
        renewProfileAfterRefresh_ = false;
        try {
            co_await renewProfile();
        } catch (const AuthError &) {
            // The stored profile stands.
        }
    }
    QString token = *outcome.idToken;
    if (!idToken_.isEmpty()) token = idToken_;
    co_return token;
}

QCoro::Task<RestAuthBackend::RefreshOutcome> RestAuthBackend::refresh() {
    if (!session_) co_return RefreshOutcome{std::nullopt, QStringLiteral("no-current-user")};
    const QString uid = session_->uid;
    RestRequest request;
    request.method = QByteArrayLiteral("POST");
    request.url = QUrl(project_.endpoint(QStringLiteral("secure_token")) + QStringLiteral("/v1/token"));
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                       {"X-Goog-Api-Key", project_.apiKey.toUtf8()}};
    request.body = "grant_type=refresh_token&refresh_token=" + QUrl::toPercentEncoding(session_->refreshToken);
    const QString shown = redactedUrl(request.url);
    RestAnswer answer;
    try {
        answer = co_await http_->send(std::move(request));
    } catch (const RestTransportError &e) {
        // Offline: the account lives on; the call fails.
        KorvellaLogger::log(kLog + QStringLiteral("the session could not be renewed: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::info);
        co_return RefreshOutcome{std::nullopt, QStringLiteral("network-request-failed")};
    }
    if (!session_ || session_->uid != uid) {
        co_return RefreshOutcome{std::nullopt, QStringLiteral("no-current-user")};
    }
    const std::optional<RestServiceError> error = readServiceError(answer.body);
    const std::optional<Json> json = error ? std::nullopt : readJsonBody(answer.body);
    const QString token = json ? textOf(*json, "id_token") : QString();
    if (error || answer.status != 200 || token.isEmpty()) {
        const QString code = error ? serviceCodeOf(error->message) : QString();
        if (endsSession(code)) {
            KorvellaLogger::log(kLog + QStringLiteral("the session ended at its renewal (%1)").arg(code),
                                EKorvellaLoggerLevels::info);
            endSession();
            co_return RefreshOutcome{std::nullopt, authCodeOf(code)};
        }
        co_return RefreshOutcome{std::nullopt,
                                 authErrorOf(IdentityFailure(answer.status, code, shown, false)).code()};
    }
    idToken_ = token;
    const qint64 seconds = secondsOf(*json, "expires_in");
    idTokenExpiryMs_ = clock().nowMs() + (seconds > 0 ? seconds : 3600) * 1000;
    if (const QString next = textOf(*json, "refresh_token"); !next.isEmpty() && next != session_->refreshToken) {
        session_->refreshToken = next;
        storeSession();
    }
    co_return RefreshOutcome{token, {}};
}

QCoro::Task<void> RestAuthBackend::renewProfile() {
    const Json answer = co_await identityCall(QStringLiteral("lookup"), Json::object(), true);
    if (!session_) co_return;
    const Json users = answer.value("users", Json::array());
    if (!users.is_array() || users.empty()) co_return;
    const Json &user = users[0];
    if (textOf(user, "localId") != session_->uid) co_return;
    const Session before = *session_;
    session_->email = optionalTextOf(user, "email");
    session_->displayName = optionalTextOf(user, "displayName");
    session_->emailVerified = flagOf(user, "emailVerified");
    if (before.email != session_->email || before.displayName != session_->displayName ||
        before.emailVerified != session_->emailVerified) {
        storeSession();
    }
}

namespace {

// The sign-in of a sign-up, a password or a provider answer.
template <typename SignIn>
SignIn signInOf(const Json &answer, const QString &url) {
    SignIn s;
    s.uid = textOf(answer, "localId");
    s.email = optionalTextOf(answer, "email");
    s.displayName = optionalTextOf(answer, "displayName");
    s.emailVerified = flagOf(answer, "emailVerified");
    s.idToken = textOf(answer, "idToken");
    s.refreshToken = textOf(answer, "refreshToken");
    if (const qint64 seconds = secondsOf(answer, "expiresIn"); seconds > 0) s.expiresInSeconds = seconds;
    if (s.uid.isEmpty() || s.idToken.isEmpty() || s.refreshToken.isEmpty()) {
        throw AuthError(QStringLiteral("internal-error"),
                        QStringLiteral("The sign-in answer lacks the account or its tokens: %1").arg(url));
    }
    if (const QString raw = textOf(answer, "rawUserInfo"); !raw.isEmpty()) {
        const QByteArray bytes = raw.toUtf8();
        if (std::optional<Json> profile = parseJsonObject(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
            s.profile = std::move(*profile);
    }
    return s;
}

QString identityUrl(const RestCloudOptions &project, const char *method) {
    return redactedUrl(project.endpoint(QStringLiteral("identity")) + QStringLiteral("/v1/accounts:") +
                       QLatin1String(method));
}

}  // namespace

AuthCredential RestAuthBackend::credentialOf(const SignIn &signIn, const QString &provider) const {
    AuthCredential credential;
    credential.account = AuthAccount{signIn.uid, signIn.email, signIn.displayName, signIn.emailVerified};
    credential.providerId = provider;
    credential.additionalProfile = signIn.profile;
    return credential;
}

QCoro::Task<AuthCredential> RestAuthBackend::createUserWithEmailAndPassword(QString email, QString password) {
    Json body = {{"email", email.toStdString()}, {"password", password.toStdString()}, {"returnSecureToken", true}};
    const Json answer = co_await identityCall(QStringLiteral("signUp"), std::move(body), false);
        SignIn signIn = signInOf<SignIn>(answer, identityUrl(project_, "signUp"));
    if (!signIn.email) signIn.email = email;
    adopt(signIn, QStringLiteral("password"));
    announce();
    co_return credentialOf(signIn, QStringLiteral("password"));
}

QCoro::Task<AuthCredential> RestAuthBackend::signInWithEmailAndPassword(QString email, QString password) {
    Json body = {{"email", email.toStdString()}, {"password", password.toStdString()}, {"returnSecureToken", true}};
    const Json answer = co_await identityCall(QStringLiteral("signInWithPassword"), std::move(body), false);
    SignIn signIn = signInOf<SignIn>(answer, identityUrl(project_, "signInWithPassword"));
    adopt(signIn, QStringLiteral("password"));
    announce();
    // The verified flag and the name come with the account's record.
    try {
        co_await renewProfile();
    } catch (const AuthError &) {
    }
    AuthCredential credential = credentialOf(signIn, QStringLiteral("password"));
    if (session_ && session_->uid == signIn.uid) {
        credential.account.email = session_->email;
        credential.account.displayName = session_->displayName;
        credential.account.emailVerified = session_->emailVerified;
    }
    co_return credential;
}

bool RestAuthBackend::offersProviderSignIn(AuthProvider provider) const {
    return options_.tokens && options_.tokens->offers(provider);
}

QCoro::Task<RestAuthBackend::SignIn> RestAuthBackend::providerSignIn(AuthProvider provider, QStringList scopes) {
    if (!options_.tokens) {
        KorvellaLogger::log(kLog + QStringLiteral("no token source for %1 sign-in here").arg(providerId(provider)),
                            EKorvellaLoggerLevels::info);
        throw AuthError(QStringLiteral("operation-not-allowed"), QStringLiteral("This sign-in is not available here."));
    }
    IdentityProviderTokenSource *source = options_.tokens;
    const std::optional<ProviderToken> token = co_await source->token(provider, scopes);
    if (!token) throw AuthError(QString::fromLatin1(AuthError::cancelledCode), QStringLiteral("The sign-in was cancelled."));
        QUrlQuery post;
    post.addQueryItem(QStringLiteral("id_token"), token->idToken);
    post.addQueryItem(QStringLiteral("providerId"), providerId(provider));
    if (!token->rawNonce.isEmpty()) post.addQueryItem(QStringLiteral("nonce"), token->rawNonce);
    Json body = {{"requestUri", "http://localhost"},
                 {"postBody", post.query(QUrl::FullyEncoded).toStdString()},
                 {"returnSecureToken", true},
                 {"returnIdpCredential", true}};
    const Json answer = co_await identityCall(QStringLiteral("signInWithIdp"), std::move(body), false);
    if (flagOf(answer, "needConfirmation")) {
        throw AuthError(QStringLiteral("account-exists-with-different-credential"),
                        QStringLiteral("An account with this e-mail signs in another way."));
    }
    co_return signInOf<SignIn>(answer, identityUrl(project_, "signInWithIdp"));
}

QCoro::Task<std::optional<AuthCredential>> RestAuthBackend::signInWithProvider(AuthProvider provider, QStringList scopes) {
    std::optional<SignIn> signIn;
    bool cancelled = false;
    try {
        signIn = co_await providerSignIn(provider, scopes);
    } catch (const AuthError &e) {
        if (e.code() != QLatin1String(AuthError::cancelledCode)) throw;
        cancelled = true;
    }
    std::optional<AuthCredential> credential;
    if (!cancelled && signIn) {
        adopt(*signIn, providerId(provider));
        announce();
        credential = credentialOf(*signIn, providerId(provider));
    }
    co_return credential;
}

QCoro::Task<void> RestAuthBackend::signOut() {
    restoreTask_.reset();
    if (!restored_) restored_ = true;
    endSession();
    co_return;
}

QCoro::Task<void> RestAuthBackend::updateDisplayName(QString name) {
    const QString uid = session_ ? session_->uid : QString();
    Json body = {{"displayName", name.toStdString()}, {"returnSecureToken", true}};
    const Json answer = co_await identityCall(QStringLiteral("update"), std::move(body), true);
    if (!session_ || session_->uid != uid) co_return;
    session_->displayName = name.isEmpty() ? std::nullopt : std::optional<QString>(name);
    if (const QString token = textOf(answer, "idToken"); !token.isEmpty()) {
        idToken_ = token;
        const qint64 seconds = secondsOf(answer, "expiresIn");
        idTokenExpiryMs_ = clock().nowMs() + (seconds > 0 ? seconds : 3600) * 1000;
    }
    if (const QString refresh = textOf(answer, "refreshToken"); !refresh.isEmpty()) session_->refreshToken = refresh;
    storeSession();
}

QCoro::Task<void> RestAuthBackend::sendCode(Json body, bool emailNotFoundIsSent) {
    const bool withToken = !body.contains("email");
    try {
        co_await identityCall(QStringLiteral("sendOobCode"), std::move(body), withToken);
    } catch (const AuthError &e) {
        // The interface says nothing about whether an account exists.
        if (emailNotFoundIsSent && e.code() == QLatin1String("user-not-found")) co_return;
        throw;
    }
}

QCoro::Task<void> RestAuthBackend::sendEmailVerification() {
    Json body = Json::object();
    body["requestType"] = "VERIFY_EMAIL";
    co_await sendCode(std::move(body), false);
}

QCoro::Task<void> RestAuthBackend::verifyBeforeUpdateEmail(QString newEmail) {
    Json body = Json::object();
    body["requestType"] = "VERIFY_AND_CHANGE_EMAIL";
    body["newEmail"] = newEmail.toStdString();
    co_await sendCode(std::move(body), false);
}

QCoro::Task<void> RestAuthBackend::reauthenticateWithEmailAndPassword(QString email, QString password) {
    if (!session_) throw AuthError(QStringLiteral("no-current-user"), QStringLiteral("Nobody is signed in."));
    const QString uid = session_->uid;
    Json body = {{"email", email.toStdString()}, {"password", password.toStdString()}, {"returnSecureToken", true}};
    const Json answer = co_await identityCall(QStringLiteral("signInWithPassword"), std::move(body), false);
    if (!session_ || session_->uid != uid)
        throw AuthError(QStringLiteral("no-current-user"), QStringLiteral("Nobody is signed in."));
    SignIn signIn = signInOf<SignIn>(answer, identityUrl(project_, "signInWithPassword"));
    if (signIn.uid != uid) {
        throw AuthError(QString::fromLatin1(AuthError::userMismatchCode),
                        QStringLiteral("The credential belongs to another account."));
    }
    adopt(signIn, session_->provider);
    try {
        co_await renewProfile();
    } catch (const AuthError &) {
    }
}

QCoro::Task<void> RestAuthBackend::reauthenticateWithProvider(AuthProvider provider, QStringList scopes) {
    if (!session_) throw AuthError(QStringLiteral("no-current-user"), QStringLiteral("Nobody is signed in."));
    const QString uid = session_->uid;
    SignIn signIn = co_await providerSignIn(provider, scopes);
    if (!session_ || session_->uid != uid)
        throw AuthError(QStringLiteral("no-current-user"), QStringLiteral("Nobody is signed in."));
    if (signIn.uid != uid) {
        throw AuthError(QString::fromLatin1(AuthError::userMismatchCode),
                        QStringLiteral("The credential belongs to another account."));
    }
    adopt(signIn, session_->provider);
    try {
        co_await renewProfile();
    } catch (const AuthError &) {
    }
}

QCoro::Task<void> RestAuthBackend::deleteCurrentUser() {
    co_await identityCall(QStringLiteral("delete"), Json::object(), true);
    endSession();
}

QCoro::Task<void> RestAuthBackend::sendPasswordResetEmail(QString email) {
    Json body = Json::object();
    body["requestType"] = "PASSWORD_RESET";
    body["email"] = email.toStdString();
    co_await sendCode(std::move(body), true);
}

QCoro::Task<void> RestAuthBackend::applyActionCode(QString code) {
    Json body = Json::object();
    body["oobCode"] = code.toStdString();
    co_await identityCall(QStringLiteral("update"), std::move(body), false);
    if (!session_) co_return;
    try {
        co_await renewProfile();
    } catch (const AuthError &) {
    }
}

QCoro::Task<void> RestAuthBackend::confirmPasswordReset(QString code, QString newPassword) {
    Json body = Json::object();
    body["oobCode"] = code.toStdString();
    body["newPassword"] = newPassword.toStdString();
    co_await identityCall(QStringLiteral("resetPassword"), std::move(body), false);
}

void RestAuthBackend::setLanguageCode(QString code) { language_ = std::move(code); }
QString RestAuthBackend::languageCode() const { return language_.isEmpty() ? QStringLiteral("en") : language_; }

}  // namespace korvella
