#include "platform/cloud/embedded_auth_backend.h"

#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/sqlite_connection.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <algorithm>

namespace korvella {

AuthError::AuthError(QString code, const QString &message)
    : std::runtime_error(QStringLiteral("[%1] %2").arg(code, message).toStdString()), code_(std::move(code)) {}

QString providerId(AuthProvider provider) {
    return provider == AuthProvider::google ? QStringLiteral("google.com") : QStringLiteral("apple.com");
}

namespace {

const QString passwordProvider = QStringLiteral("password");
constexpr int minimumPasswordLength = 6;
constexpr int hashBytes = 32;

QByteArray randomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

QString normalisedEmail(const QString &email) { return email.trimmed().toLower(); }

bool isValidEmail(const QString &email) {
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return pattern.match(email).hasMatch();
}

QByteArray base64Url(const QByteArray &bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QString codeHash(const QString &code) {
    return QString::fromLatin1(QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool sameBytes(const QByteArray &a, const QByteArray &b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

struct EmbeddedAuthBackend::StoredAccount {
    QString uid;
    QString email;
    std::optional<QString> displayName;
    QByteArray hash;
    QByteArray salt;
    int iterations = 0;
    bool emailVerified = false;
    QString provider;

    AuthAccount account() const {
        return AuthAccount{uid, email.isEmpty() ? std::nullopt : std::optional<QString>(email), displayName,
                           emailVerified};
    }
};

EmbeddedAuthBackend::EmbeddedAuthBackend(const QString &dataDir, Options options)
    : options_(options), dataDir_(dataDir),
      listeners_(std::make_shared<AuthStateListenerList>()) {
    QDir().mkpath(dataDir);
    const QString file = QDir(dataDir).filePath(QStringLiteral("auth.sqlite"));
    db_ = std::make_unique<SqliteConnection>(file);
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, email TEXT UNIQUE, "
                             "display_name TEXT, password_hash BLOB, salt BLOB, iterations INTEGER NOT NULL DEFAULT 0, "
                             "email_verified INTEGER NOT NULL DEFAULT 0, provider TEXT NOT NULL)"));
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS session (slot INTEGER PRIMARY KEY CHECK (slot = 1), "
                             "uid TEXT NOT NULL, session_id TEXT NOT NULL)"));
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS action_codes (code_hash TEXT PRIMARY KEY, uid TEXT NOT NULL, "
                             "kind TEXT NOT NULL, new_email TEXT, expires_ms INTEGER NOT NULL)"));
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value BLOB NOT NULL)"));

    const auto key = db_->select(QStringLiteral("SELECT value FROM settings WHERE key = 'signing_key'"));
    if (key.isEmpty() || key[0][0].toByteArray().size() < hashBytes) {
        signingKey_ = randomBytes(hashBytes);
        db_->exec(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES ('signing_key', ?)"),
                  {signingKey_});
    } else {
        signingKey_ = key[0][0].toByteArray();
    }

    if (options_.restoreDelay.count() <= 0) {
        restore();
        // The first event still comes after the constructor, as from a stream.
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

EmbeddedAuthBackend::~EmbeddedAuthBackend() = default;

Clock &EmbeddedAuthBackend::clock() const { return options_.clock ? *options_.clock : appClock(); }
Scheduler &EmbeddedAuthBackend::scheduler() const {
    return options_.scheduler ? *options_.scheduler : appScheduler();
}

void EmbeddedAuthBackend::restore() {
    restored_ = true;
    const auto rows = db_->select(QStringLiteral("SELECT uid, session_id FROM session WHERE slot = 1"));
    if (rows.isEmpty() || !accountById(rows[0][0].toString())) return;
    sessionUid_ = rows[0][0].toString();
    sessionId_ = rows[0][1].toString();
}

namespace {

// The signed-in account as a state announcement reads it, on a turn of the
// event loop: an account store that cannot be read is logged, and nothing
// is announced, rather than an error escaping into the loop.
std::optional<std::optional<AuthAccount>> readForAnnouncement(const EmbeddedAuthBackend &backend) {
    try {
        return backend.currentAccount();
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("[EmbeddedAuthBackend] the signed-in account could not be read: ") +
                                QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::error);
        return std::nullopt;
    }
}

}  // namespace

void EmbeddedAuthBackend::announce() {
    const auto read = readForAnnouncement(*this);
    if (!read) return;
    const std::optional<AuthAccount> &account = *read;
    const auto entries = *listeners_;
    for (const auto &entry : entries) {
        if (entry->alive) entry->listener(account);
    }
}

std::optional<QString> EmbeddedAuthBackend::currentUserId() const {
    if (!restored_) return std::nullopt;
    return sessionUid_;
}

std::optional<AuthAccount> EmbeddedAuthBackend::currentAccount() const {
    if (!restored_ || !sessionUid_) return std::nullopt;
    const auto stored = accountById(*sessionUid_);
    if (!stored) return std::nullopt;
    return stored->account();
}

std::unique_ptr<ListenerRegistration> EmbeddedAuthBackend::listenAuthState(AuthStateListener listener) {
    auto entry = std::make_shared<Entry>(Entry{std::move(listener)});
    listeners_->push_back(entry);
    if (restored_) {
        // A listener that comes after the restore hears the state at once,
        // on the next turn of the loop.
        QTimer::singleShot(0, [weak = std::weak_ptr(entry), list = std::weak_ptr(listeners_), this] {
            auto e = weak.lock();
            if (!e || !e->alive || !list.lock()) return;
            if (const auto read = readForAnnouncement(*this)) e->listener(*read);
        });
    }
    return std::make_unique<Registration>(listeners_, entry);
}

std::optional<EmbeddedAuthBackend::StoredAccount> EmbeddedAuthBackend::accountById(const QString &uid) const {
    const auto rows = db_->select(QStringLiteral("SELECT uid, email, display_name, password_hash, salt, iterations, "
                                                 "email_verified, provider FROM accounts WHERE uid = ?"),
                                  {uid});
    if (rows.isEmpty()) return std::nullopt;
    const auto &r = rows[0];
    return StoredAccount{r[0].toString(),
                         r[1].toString(),
                         r[2].isNull() ? std::nullopt : std::optional<QString>(r[2].toString()),
                         r[3].toByteArray(),
                         r[4].toByteArray(),
                         r[5].toInt(),
                         r[6].toInt() != 0,
                         r[7].toString()};
}

std::optional<EmbeddedAuthBackend::StoredAccount> EmbeddedAuthBackend::accountByEmail(const QString &email) const {
    const auto rows = db_->select(QStringLiteral("SELECT uid FROM accounts WHERE email = ?"), {normalisedEmail(email)});
    if (rows.isEmpty()) return std::nullopt;
    return accountById(rows[0][0].toString());
}

void EmbeddedAuthBackend::startSession(const QString &uid) {
    restored_ = true;
    restoreTask_.reset();
    sessionUid_ = uid;
    sessionId_ = QString::fromLatin1(randomBytes(16).toHex());
    cachedToken_.clear();
    db_->exec(QStringLiteral("INSERT OR REPLACE INTO session (slot, uid, session_id) VALUES (1, ?, ?)"),
              {uid, sessionId_});
    announce();
}

QCoro::Task<QByteArray> EmbeddedAuthBackend::hashPassword(QString password, QByteArray salt, int iterations) const {
    const std::weak_ptr<int> alive = alive_;
    QFuture<QByteArray> running = QtConcurrent::run([password = std::move(password), salt = std::move(salt), iterations] {
        return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                                  hashBytes);
    });
    QByteArray hash = co_await running;
    if (alive.expired()) {
        throw AuthError(QStringLiteral("internal-error"), QStringLiteral("The authentication store was closed."));
    }
    co_return hash;
}

void EmbeddedAuthBackend::checkPassword(const QString &password) const {
    if (password.size() < minimumPasswordLength) {
        throw AuthError(QStringLiteral("weak-password"), QStringLiteral("The password must be 6 characters long or more."));
    }
}

QCoro::Task<bool> EmbeddedAuthBackend::passwordMatches(StoredAccount stored, QString password) const {
    if (stored.iterations <= 0 || stored.hash.isEmpty()) co_return false;
    const QByteArray hash = co_await hashPassword(std::move(password), stored.salt, stored.iterations);
    co_return sameBytes(hash, stored.hash);
}

EmbeddedAuthBackend::StoredAccount EmbeddedAuthBackend::requireSignedIn() const {
    if (restored_ && sessionUid_) {
        if (auto stored = accountById(*sessionUid_)) return *stored;
    }
    throw AuthError(QStringLiteral("no-current-user"), QStringLiteral("No account is signed in."));
}

QCoro::Task<AuthCredential> EmbeddedAuthBackend::createUserWithEmailAndPassword(QString email, QString password) {
    const QString address = normalisedEmail(email);
    if (!isValidEmail(address)) {
        throw AuthError(QStringLiteral("invalid-email"), QStringLiteral("The email address is badly formatted."));
    }
    checkPassword(password);
    if (accountByEmail(address)) {
        throw AuthError(QStringLiteral("email-already-in-use"),
                        QStringLiteral("The email address is already in use by another account."));
    }
    const QString uid = (options_.ids ? *options_.ids : appIdGenerator()).newId();
    const QByteArray salt = randomBytes(16);
    const int iterations = std::max(1, options_.passwordIterations);
    const QByteArray hash = co_await hashPassword(password, salt, iterations);
    // Another sign-up may have taken the address while the hash was made.
    if (accountByEmail(address)) {
        throw AuthError(QStringLiteral("email-already-in-use"),
                        QStringLiteral("The email address is already in use by another account."));
    }
    db_->exec(QStringLiteral("INSERT INTO accounts (uid, email, display_name, password_hash, salt, iterations, "
                             "email_verified, provider) VALUES (?, ?, NULL, ?, ?, ?, 0, ?)"),
              {uid, address, hash, salt, iterations, passwordProvider});
    startSession(uid);
    co_return AuthCredential{accountById(uid)->account(), passwordProvider, Json::object()};
}

QCoro::Task<AuthCredential> EmbeddedAuthBackend::signInWithEmailAndPassword(QString email, QString password) {
    const QString address = normalisedEmail(email);
    if (!isValidEmail(address)) {
        throw AuthError(QStringLiteral("invalid-email"), QStringLiteral("The email address is badly formatted."));
    }
    const auto stored = accountByEmail(address);
    // One answer for an unknown address and a wrong password: the reply does
    // not tell which addresses have accounts.
    bool matches = false;
    if (stored) matches = co_await passwordMatches(*stored, password);
    if (!matches) {
        throw AuthError(QStringLiteral("invalid-login-credentials"),
                        QStringLiteral("The supplied auth credential is incorrect."));
    }
    startSession(stored->uid);
    co_return AuthCredential{stored->account(), passwordProvider, Json::object()};
}

QCoro::Task<std::optional<AuthCredential>> EmbeddedAuthBackend::signInWithProvider(AuthProvider provider,
                                                                                    QStringList scopes) {
    if (!options_.prompt) {
        throw AuthError(QStringLiteral("operation-not-allowed"),
                        QStringLiteral("Provider sign-in is not available here."));
    }
    const std::optional<ProviderProfile> answer = co_await options_.prompt->ask(provider, scopes);
    if (!answer) co_return std::nullopt;
    const QString address = normalisedEmail(answer->email);
    if (!isValidEmail(address)) {
        throw AuthError(QStringLiteral("invalid-email"), QStringLiteral("The email address is badly formatted."));
    }
    const QString pid = providerId(provider);
    QString uid;
    if (const auto stored = accountByEmail(address)) {
        if (stored->provider != pid) {
            throw AuthError(QStringLiteral("account-exists-with-different-credential"),
                            QStringLiteral("An account already exists with the same email address."));
        }
        uid = stored->uid;
    } else {
        uid = (options_.ids ? *options_.ids : appIdGenerator()).newId();
        const QString name = answer->name.trimmed();
        db_->exec(QStringLiteral("INSERT INTO accounts (uid, email, display_name, iterations, email_verified, provider) "
                                 "VALUES (?, ?, ?, 0, 1, ?)"),
                  {uid, address, name.isEmpty() ? QVariant() : QVariant(name), pid});
    }
    startSession(uid);
    Json profile = Json::object();
    profile["email"] = address.toStdString();
    if (!answer->name.trimmed().isEmpty()) profile["name"] = answer->name.trimmed().toStdString();
    co_return AuthCredential{accountById(uid)->account(), pid, std::move(profile)};
}

QCoro::Task<void> EmbeddedAuthBackend::signOut() {
    restored_ = true;
    restoreTask_.reset();
    db_->exec(QStringLiteral("DELETE FROM session"));
    const bool wasSignedIn = sessionUid_.has_value();
    sessionUid_.reset();
    sessionId_.clear();
    cachedToken_.clear();
    if (wasSignedIn) announce();
    co_return;
}

QCoro::Task<void> EmbeddedAuthBackend::updateDisplayName(QString name) {
    const StoredAccount account = requireSignedIn();
    db_->exec(QStringLiteral("UPDATE accounts SET display_name = ? WHERE uid = ?"),
              {name.isNull() ? QVariant() : QVariant(name), account.uid});
    co_return;
}

QCoro::Task<void> EmbeddedAuthBackend::sendEmailVerification() {
    const StoredAccount account = requireSignedIn();
    sendMessage(QStringLiteral("verifyEmail"), account.email, account.uid, std::nullopt);
    co_return;
}

QCoro::Task<void> EmbeddedAuthBackend::verifyBeforeUpdateEmail(QString newEmail) {
    const StoredAccount account = requireSignedIn();
    const QString address = normalisedEmail(newEmail);
    if (!isValidEmail(address)) {
        throw AuthError(QStringLiteral("invalid-email"), QStringLiteral("The email address is badly formatted."));
    }
    if (const auto other = accountByEmail(address); other && other->uid != account.uid) {
        throw AuthError(QStringLiteral("email-already-in-use"),
                        QStringLiteral("The email address is already in use by another account."));
    }
    sendMessage(QStringLiteral("verifyAndChangeEmail"), address, account.uid, address);
    co_return;
}

QCoro::Task<void> EmbeddedAuthBackend::reauthenticateWithEmailAndPassword(QString email, QString password) {
    const StoredAccount current = requireSignedIn();
    const auto stored = accountByEmail(email);
    bool matches = false;
    if (stored) matches = co_await passwordMatches(*stored, password);
    if (!matches) {
        throw AuthError(QStringLiteral("invalid-login-credentials"),
                        QStringLiteral("The supplied auth credential is incorrect."));
    }
    if (stored->uid != current.uid) {
        throw AuthError(QString::fromLatin1(AuthError::userMismatchCode),
                        QStringLiteral("The credential belongs to another account."));
    }
    co_return;
}

QCoro::Task<void> EmbeddedAuthBackend::reauthenticateWithProvider(AuthProvider provider, QStringList scopes) {
    const QString signedInUid = requireSignedIn().uid;
    if (!options_.prompt) {
        throw AuthError(QStringLiteral("operation-not-allowed"),
                        QStringLiteral("Provider sign-in is not available here."));
    }
    const std::optional<ProviderProfile> answer = co_await options_.prompt->ask(provider, scopes);
    if (!answer) {
        throw AuthError(QString::fromLatin1(AuthError::cancelledCode), QStringLiteral("The sign-in was cancelled."));
    }
    // Only the signed-in account, through the provider it signed up with,
    // proves the identity; another account, or an identity without one, is
    // refused and nothing is created or switched.
    const auto stored = accountByEmail(answer->email);
    const auto current = currentAccount();
    if (!stored || stored->provider != providerId(provider) || !current || current->uid != signedInUid ||
        stored->uid != signedInUid) {
        throw AuthError(QString::fromLatin1(AuthError::userMismatchCode),
                        QStringLiteral("The credential belongs to another account."));
    }
}

QCoro::Task<void> EmbeddedAuthBackend::deleteCurrentUser() {
    const StoredAccount account = requireSignedIn();
    db_->transaction([&] {
        db_->exec(QStringLiteral("DELETE FROM action_codes WHERE uid = ?"), {account.uid});
        db_->exec(QStringLiteral("DELETE FROM session"));
        db_->exec(QStringLiteral("DELETE FROM accounts WHERE uid = ?"), {account.uid});
    });
    sessionUid_.reset();
    sessionId_.clear();
    cachedToken_.clear();
    announce();
    co_return;
}

QCoro::Task<void> EmbeddedAuthBackend::sendPasswordResetEmail(QString email) {
    const QString address = normalisedEmail(email);
    if (!isValidEmail(address)) {
        throw AuthError(QStringLiteral("invalid-email"), QStringLiteral("The email address is badly formatted."));
    }
    // Only password accounts can reset a password; the answer is the same
    // whether or not the address has one.
    if (const auto stored = accountByEmail(address); stored && stored->provider == passwordProvider) {
        sendMessage(QStringLiteral("resetPassword"), address, stored->uid, std::nullopt);
    }
    co_return;
}

QCoro::Task<void> EmbeddedAuthBackend::applyActionCode(QString code) {
    const auto rows = db_->select(
        QStringLiteral("SELECT uid, kind, new_email, expires_ms FROM action_codes WHERE code_hash = ?"), {codeHash(code)});
    if (rows.isEmpty() || rows[0][1].toString() == QLatin1String("resetPassword")) {
        throw AuthError(QStringLiteral("invalid-action-code"), QStringLiteral("The action code is invalid."));
    }
    db_->exec(QStringLiteral("DELETE FROM action_codes WHERE code_hash = ?"), {codeHash(code)});
    if (rows[0][3].toLongLong() < clock().nowMs()) {
        throw AuthError(QStringLiteral("expired-action-code"), QStringLiteral("The action code has expired."));
    }
    const QString uid = rows[0][0].toString();
    if (rows[0][1].toString() == QLatin1String("verifyAndChangeEmail")) {
        const QString address = rows[0][2].toString();
        if (const auto other = accountByEmail(address); other && other->uid != uid) {
            throw AuthError(QStringLiteral("email-already-in-use"),
                            QStringLiteral("The email address is already in use by another account."));
        }
        db_->exec(QStringLiteral("UPDATE accounts SET email = ?, email_verified = 1 WHERE uid = ?"), {address, uid});
        cachedToken_.clear();
        if (sessionUid_ == uid) announce();
    } else {
        db_->exec(QStringLiteral("UPDATE accounts SET email_verified = 1 WHERE uid = ?"), {uid});
    }
    co_return;
}

QCoro::Task<void> EmbeddedAuthBackend::confirmPasswordReset(QString code, QString newPassword) {
    const auto rows = db_->select(QStringLiteral("SELECT uid, kind, expires_ms FROM action_codes WHERE code_hash = ?"),
                                  {codeHash(code)});
    if (rows.isEmpty() || rows[0][1].toString() != QLatin1String("resetPassword")) {
        throw AuthError(QStringLiteral("invalid-action-code"), QStringLiteral("The action code is invalid."));
    }
    if (rows[0][2].toLongLong() < clock().nowMs()) {
        db_->exec(QStringLiteral("DELETE FROM action_codes WHERE code_hash = ?"), {codeHash(code)});
        throw AuthError(QStringLiteral("expired-action-code"), QStringLiteral("The action code has expired."));
    }
    checkPassword(newPassword);  // a weak password keeps the code usable
    const QByteArray salt = randomBytes(16);
    const int iterations = std::max(1, options_.passwordIterations);
    const QByteArray hash = co_await hashPassword(newPassword, salt, iterations);
    db_->transaction([&] {
        db_->exec(QStringLiteral("UPDATE accounts SET password_hash = ?, salt = ?, iterations = ? WHERE uid = ?"),
                  {hash, salt, iterations, rows[0][0].toString()});
        db_->exec(QStringLiteral("DELETE FROM action_codes WHERE code_hash = ?"), {codeHash(code)});
    });
    co_return;
}

void EmbeddedAuthBackend::sendMessage(const QString &kind, const QString &to, const QString &uid,
                                      const std::optional<QString> &newEmail) {
    const QString code = QString::fromLatin1(base64Url(randomBytes(18)));
    const qint64 now = clock().nowMs();
    const qint64 expires = now + std::chrono::duration_cast<std::chrono::milliseconds>(options_.codeLifetime).count();
    db_->exec(QStringLiteral("INSERT INTO action_codes (code_hash, uid, kind, new_email, expires_ms) VALUES (?, ?, ?, ?, ?)"),
              {codeHash(code), uid, kind, newEmail ? QVariant(*newEmail) : QVariant(), expires});

    const QString folder = outboxPath();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Json message = Json::object();
    message["kind"] = kind.toStdString();
    message["to"] = to.toStdString();
    message["language"] = language_.toStdString();
    message["code"] = code.toStdString();
    message["sent_ms"] = now;
    message["expires_ms"] = expires;
    const QString name = QStringLiteral("%1-%2-%3.json")
                             .arg(now)
                             .arg(kind, QString::fromLatin1(randomBytes(4).toHex()));
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        throw StorageError(QStringLiteral("Cannot write to the outbox \"%1\"").arg(folder));
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QByteArray::fromStdString(message.dump(2)));
    file.close();
    // The line names the kind of message only: the code stays in the outbox.
    KorvellaLogger::log(QStringLiteral("Authentication message \"%1\" placed in the outbox").arg(kind),
                        EKorvellaLoggerLevels::info);
}

void EmbeddedAuthBackend::setLanguageCode(QString code) { language_ = code.isEmpty() ? QStringLiteral("en") : code; }
QString EmbeddedAuthBackend::languageCode() const { return language_; }
QString EmbeddedAuthBackend::outboxPath() const { return QDir(dataDir_).filePath(QStringLiteral("auth_outbox")); }

QString EmbeddedAuthBackend::sign(const QByteArray &signingInput) const {
    return QString::fromLatin1(
        base64Url(QMessageAuthenticationCode::hash(signingInput, signingKey_, QCryptographicHash::Sha256)));
}

std::optional<QString> EmbeddedAuthBackend::idToken() const {
    if (!restored_ || !sessionUid_) return std::nullopt;
    const qint64 now = clock().nowMs() / 1000;
    // A token is reused while it has more than five minutes left.
    if (!cachedToken_.isEmpty() && cachedTokenExpiry_ - now > 300) return cachedToken_;
    const auto account = currentAccount();
    if (!account) return std::nullopt;
    Json payload = Json::object();
    payload["sub"] = account->uid.toStdString();
    payload["sid"] = sessionId_.toStdString();
    if (account->email) payload["email"] = account->email->toStdString();
    payload["iat"] = now;
    payload["exp"] = now + options_.tokenLifetime.count();
    const QByteArray signingInput =
        base64Url(R"({"alg":"HS256","typ":"JWT"})") + '.' + base64Url(QByteArray::fromStdString(payload.dump()));
    cachedToken_ = QString::fromLatin1(signingInput) + QLatin1Char('.') + sign(signingInput);
    cachedTokenExpiry_ = now + options_.tokenLifetime.count();
    return cachedToken_;
}

std::optional<QString> EmbeddedAuthBackend::verifiedUserId(const QString &token) const {
    std::optional<VerifiedToken> verified = verifiedToken(token);
    if (!verified) return std::nullopt;
    return std::move(verified->userId);
}

std::optional<VerifiedToken> EmbeddedAuthBackend::verifiedToken(const QString &token) const {
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3 || !sessionUid_ || !restored_) return std::nullopt;
    const QByteArray signingInput = (parts[0] + QLatin1Char('.') + parts[1]).toLatin1();
    if (!sameBytes(sign(signingInput).toLatin1(), parts[2].toLatin1())) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(parts[1].toLatin1(),
                                                        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    const std::optional<Json> parsed = parseJsonObject(decoded.decoded.toStdString());
    if (!parsed) return std::nullopt;
    const Json &payload = *parsed;
    if (!payload.contains("sub") || !payload.at("sub").is_string() || !payload.contains("sid") ||
        !payload.at("sid").is_string() || !payload.contains("exp") || !payload.at("exp").is_number_integer()) {
        return std::nullopt;
    }
    const qint64 expiry = payload.at("exp").get<qint64>();
    if (expiry <= clock().nowMs() / 1000) return std::nullopt;
    const QString uid = QString::fromStdString(payload.at("sub").get<std::string>());
    // A token of an earlier session, or of another account, proves nothing now.
    if (uid != *sessionUid_ || QString::fromStdString(payload.at("sid").get<std::string>()) != sessionId_) {
        return std::nullopt;
    }
    // Valid while the clock is before the expiry second (as checked above).
    return VerifiedToken{uid, expiry * 1000};
}

}  // namespace korvella
