#pragma once

#include "core/clock.h"
#include "core/id_generator.h"
#include "platform/cloud/auth_backend.h"
#include "platform/cloud/auth_state_listeners.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>
#include <vector>

namespace korvella {

class SqliteConnection;

struct EmbeddedAuthBackendOptions {
    // When the stored session is restored: zero restores it during
    // construction (its first state event still comes on the next turn of
    // the event loop); a longer delay leaves nobody signed in until then.
    std::chrono::milliseconds restoreDelay{0};
    // PBKDF2-HMAC-SHA256 rounds for new password hashes; each hash keeps its own count.
    int passwordIterations = 210000;
    std::chrono::seconds tokenLifetime{std::chrono::hours(1)};
    std::chrono::seconds codeLifetime{std::chrono::hours(24)};
    Clock *clock = nullptr;          // appClock() when null
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    IdGenerator *ids = nullptr;      // appIdGenerator() when null
    // Asks for the provider account; without one, provider sign-in is refused.
    ProviderSignInPrompt *prompt = nullptr;
};

// The authentication backend of the embedded cloud, kept in the data folder:
// accounts and the signed-in session in "auth.sqlite" (mode 0600), the
// verification and password-reset messages in "auth_outbox/" (mode 0700), one
// JSON file each with its one-time code. Passwords are stored only as salted
// PBKDF2 hashes; codes only as their SHA-256. Nothing it handles that proves
// an identity (password, code, token) is written to a log.
class EmbeddedAuthBackend : public AuthBackend {
public:
    using Options = EmbeddedAuthBackendOptions;

    // Throws StorageError when the database cannot be opened.
    EmbeddedAuthBackend(const QString &dataDir, Options options = {});
    ~EmbeddedAuthBackend() override;

    // CloudIdentity: tokens are HMAC-SHA256-signed with a key kept in the
    // database, and name the account and its session.
    std::optional<QString> currentUserId() const override;
    std::optional<QString> idToken() const override;
    std::optional<QString> verifiedUserId(const QString &token) const override;
    std::optional<VerifiedToken> verifiedToken(const QString &token) const override;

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

    void setLanguageCode(QString code) override;
    QString languageCode() const override;

    // The folder of sent messages.
    QString outboxPath() const;
    bool isRestored() const { return restored_; }

private:
    using Entry = AuthStateListenerEntry;
    using Registration = AuthStateListenerRegistration;
    struct StoredAccount;

    Clock &clock() const;
    Scheduler &scheduler() const;
    void restore();
    void announce();
    std::optional<StoredAccount> accountById(const QString &uid) const;
    std::optional<StoredAccount> accountByEmail(const QString &email) const;
    void startSession(const QString &uid);
    // The salted hash, computed on a worker thread (hundreds of milliseconds
    // of CPU at the stored iteration counts): the UI thread keeps drawing.
    // Throws AuthError when the backend went away meanwhile.
    QCoro::Task<QByteArray> hashPassword(QString password, QByteArray salt, int iterations) const;
    void checkPassword(const QString &password) const;
    QCoro::Task<bool> passwordMatches(StoredAccount stored, QString password) const;
    StoredAccount requireSignedIn() const;
    void sendMessage(const QString &kind, const QString &to, const QString &uid,
                     const std::optional<QString> &newEmail);
    QString sign(const QByteArray &payload) const;

    Options options_;
    QString dataDir_;
    std::unique_ptr<SqliteConnection> db_;
    QByteArray signingKey_;
    QString language_ = QStringLiteral("en");
    bool restored_ = false;
    std::optional<QString> sessionUid_;
    QString sessionId_;
    std::unique_ptr<ScheduledTask> restoreTask_;
    std::shared_ptr<AuthStateListenerList> listeners_;
    // The last token given out, reused until it nears its expiry.
    mutable QString cachedToken_;
    mutable qint64 cachedTokenExpiry_ = 0;
    // Gone with the backend: a hash finishing on its worker after the
    // backend is destroyed touches nothing.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace korvella
