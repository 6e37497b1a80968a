// The authentication backend over the identity REST interface, against the
// real authentication emulator (the cloud_emulators fixture).

#include "core/korvella_logger.h"
#include "platform/cloud/identity_provider_token_source.h"
#include "platform/cloud/rest/rest_auth_backend.h"
#include "platform/cloud/rest/rest_http.h"
#include "platform/cloud/rest/secret_store.h"
#include "support/await_task.h"
#include "support/cloud_emulator.h"
#include "support/event_loop.h"
#include "support/virtual_time.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace korvella::test::rest_auth_backend_test {

namespace {

// Tokens the test hands out as if a provider's native sign-in gave them:
// the emulator takes a JSON object of claims as the provider's ID token.
class ScriptedTokens : public IdentityProviderTokenSource {
public:
    QCoro::Task<std::optional<ProviderToken>> token(AuthProvider provider, QStringList) override {
        asked.push_back(provider);
        co_return next;
    }
    std::optional<ProviderToken> next;
    std::vector<AuthProvider> asked;
};

ProviderToken claims(const QString &sub, const QString &email, const QString &name, const QString &nonce = {}) {
    Json c = {{"sub", sub.toStdString()}, {"email", email.toStdString()}, {"name", name.toStdString()}};
    if (!nonce.isEmpty()) c["nonce"] = nonce.toStdString();
    return ProviderToken{QString::fromStdString(jsonText(c)), nonce};
}

QString codeOf(const std::function<QCoro::Task<void>()> &work) {
    try {
        awaitTask(work, 20000);
    } catch (const AuthError &e) {
        return e.code();
    }
    return QStringLiteral("(no error)");
}

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int modeOf(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return int(info.st_mode & 0777);
}

}  // namespace

class RestAuthBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            emulator = CloudEmulator::fromEnvironment();
        } catch (const std::exception &e) {
            GTEST_FAIL() << "The authentication emulator is not running: " << e.what();
        }
        apiKey = randomApiKey();
        project = emulator.project(apiKey);
    }

    std::unique_ptr<RestAuthBackend> makeBackend(RestCloudOptions options) {
        RestAuthBackendOptions o;
        o.clock = &time;
        o.scheduler = &time;
        o.tokens = &tokens;
        return std::make_unique<RestAuthBackend>(std::move(options), dir.path(), o);
    }
    std::unique_ptr<RestAuthBackend> makeBackend() { return makeBackend(project); }

    AuthCredential signUp(RestAuthBackend &backend, const QString &email, const QString &password = QStringLiteral("secret-1")) {
        return awaitTask(backend.createUserWithEmailAndPassword(email, password), 20000);
    }

    CloudEmulator emulator;
    QString apiKey;
    RestCloudOptions project;
    QTemporaryDir dir;
    VirtualTime time;
    ScriptedTokens tokens;
};

TEST_F(RestAuthBackendTest, SignUpSignInAndSignOutKeepTheSessionInTheSecretFileOnly) {
    auto backend = makeBackend();
    std::vector<std::optional<AuthAccount>> heard;
    auto registration = backend->listenAuthState([&](const std::optional<AuthAccount> &a) { heard.push_back(a); });
    drainEventLoop();
    ASSERT_FALSE(heard.empty());
    EXPECT_FALSE(heard.back());
    heard.clear();

    const QString email = freshEmail();
    const AuthCredential created = signUp(*backend, email);
    EXPECT_FALSE(created.account.uid.isEmpty());
    EXPECT_EQ(created.account.email, email);
    EXPECT_EQ(created.providerId, QStringLiteral("password"));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->uid, created.account.uid);
    EXPECT_EQ(backend->currentUserId(), created.account.uid);
    const std::optional<QString> token = backend->idToken();
    ASSERT_TRUE(token);
    EXPECT_EQ(backend->verifiedUserId(*token), created.account.uid);
    EXPECT_FALSE(backend->verifiedUserId(*token + QStringLiteral("x")));

    // The account's name and its verification, as the user service asks for them.
    backend->setLanguageCode(QStringLiteral("de"));
    awaitTask(backend->updateDisplayName(QStringLiteral("Ada")), 20000);
    awaitTask(backend->sendEmailVerification(), 20000);
    EXPECT_EQ(emulator.lookup(created.account.uid).value("displayName", std::string()), "Ada");
    EXPECT_FALSE(emulator.lastCode(email, "VERIFY_EMAIL").isEmpty());
    EXPECT_EQ(backend->currentAccount()->displayName, QStringLiteral("Ada"));

    // The refresh token is in the owner-only file; the ID token is not.
    const SecretStore secrets(dir.path());
    const QByteArray stored = fileBytes(secrets.filePath(project.projectId));
    EXPECT_TRUE(stored.contains("refresh_token"));
    EXPECT_FALSE(stored.contains(token->toUtf8()));
    EXPECT_FALSE(stored.contains("secret-1"));
    EXPECT_EQ(modeOf(secrets.filePath(project.projectId)), 0600);
    EXPECT_EQ(modeOf(secrets.folder()), 0700);

    awaitTask(backend->signOut(), 20000);
    EXPECT_FALSE(backend->currentAccount());
    EXPECT_FALSE(backend->idToken());
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[1]);
    EXPECT_FALSE(fileBytes(secrets.filePath(project.projectId)).contains("refresh_token"));

    const AuthCredential again = awaitTask(backend->signInWithEmailAndPassword(email, QStringLiteral("secret-1")), 20000);
    EXPECT_EQ(again.account.uid, created.account.uid);
    EXPECT_EQ(again.account.displayName, QStringLiteral("Ada"));
}

TEST_F(RestAuthBackendTest, TheEmulatorsErrorAnswersMapToTheBackendsCodes) {
    auto backend = makeBackend();
    const QString email = freshEmail();
    const AuthCredential created = signUp(*backend, email);
    awaitTask(backend->signOut(), 20000);
    const QString disabledEmail = freshEmail("disabled");
    const AuthCredential disabled = signUp(*backend, disabledEmail);
    awaitTask(backend->signOut(), 20000);
    emulator.disable(disabled.account.uid);

    struct Case {
        const char *name;
        std::function<QCoro::Task<void>()> work;
        const char *code;
    };
    RestAuthBackend &b = *backend;
    auto signIn = [&b](QString e, QString p) {
        return [&b, e, p]() -> QCoro::Task<void> { co_await b.signInWithEmailAndPassword(e, p); };
    };
    const Case cases[] = {
        {"EMAIL_EXISTS", [&b, email]() -> QCoro::Task<void> {
             co_await b.createUserWithEmailAndPassword(email, QStringLiteral("secret-2"));
         }, "email-already-in-use"},
        {"INVALID_PASSWORD", signIn(email, QStringLiteral("wrong-1")), "wrong-password"},
        {"EMAIL_NOT_FOUND", signIn(freshEmail("nobody"), QStringLiteral("secret-1")), "user-not-found"},
        {"USER_DISABLED", signIn(disabledEmail, QStringLiteral("secret-1")), "user-disabled"},
        {"WEAK_PASSWORD : detail", [&b]() -> QCoro::Task<void> {
             co_await b.createUserWithEmailAndPassword(freshEmail("weak"), QStringLiteral("abc"));
         }, "weak-password"},
        {"INVALID_EMAIL", [&b]() -> QCoro::Task<void> {
             co_await b.createUserWithEmailAndPassword(QStringLiteral("not an address"), QStringLiteral("secret-1"));
         }, "invalid-email"},
        {"INVALID_OOB_CODE", [&b]() -> QCoro::Task<void> { co_await b.applyActionCode(QStringLiteral("no-such-code")); },
         "invalid-action-code"},
        {"no current user", [&b]() -> QCoro::Task<void> { co_await b.sendEmailVerification(); }, "no-current-user"},
    };
    for (const Case &c : cases) EXPECT_EQ(codeOf(c.work), QString::fromLatin1(c.code)) << c.name;
    EXPECT_FALSE(backend->currentAccount());

    // A reset to an address without an account counts as sent.
    EXPECT_EQ(codeOf([&b]() -> QCoro::Task<void> { co_await b.sendPasswordResetEmail(freshEmail("unknown")); }),
              QStringLiteral("(no error)"));

    // Without a key the service answers a text that is no code.
    RestCloudOptions keyless = project;
    keyless.apiKey.clear();
    auto noKey = makeBackend(keyless);
    EXPECT_EQ(codeOf([&n = *noKey, email]() -> QCoro::Task<void> {
                  co_await n.signInWithEmailAndPassword(email, QStringLiteral("secret-1"));
              }),
              QStringLiteral("internal-error"));
}

TEST(RestAuthCodes, ServiceMessagesMapByTheirCodeAlone) {
    const std::pair<const char *, const char *> rows[] = {
        {"WEAK_PASSWORD : Password should be at least 6 characters", "weak-password"},
        {"INVALID_LOGIN_CREDENTIALS", "invalid-login-credentials"},
        {"INVALID_IDP_RESPONSE : bad token", "invalid-credential"},
        {"TOO_MANY_ATTEMPTS_TRY_LATER", "too-many-requests"},
        {"RESET_PASSWORD_EXCEED_LIMIT", "too-many-requests"},
        {"PASSWORD_LOGIN_DISABLED", "operation-not-allowed"},
        {"CREDENTIAL_TOO_OLD_LOGIN_AGAIN", "requires-recent-login"},
        {"TOKEN_EXPIRED", "user-token-expired"},
        {"USER_NOT_FOUND", "user-token-expired"},
        {"INVALID_ID_TOKEN", "invalid-user-token"},
        {"EXPIRED_OOB_CODE", "expired-action-code"},
        {"FEDERATED_USER_ID_ALREADY_LINKED", "credential-already-in-use"},
        {"The request is missing a valid API key.", "internal-error"},
        {"", "internal-error"},
        {"QUOTA_EXCEEDED", "quota-exceeded"},
    };
    for (const auto &[message, code] : rows)
        EXPECT_EQ(RestAuthBackend::authCodeOf(QString::fromLatin1(message)), QString::fromLatin1(code)) << message;
}

TEST_F(RestAuthBackendTest, ATokenNearItsExpiryIsRenewedBeforeUseAndAStaleTokenGetsOneForcedRefresh) {
    auto backend = makeBackend();
    signUp(*backend, freshEmail());
    const qint64 firstExpiry = backend->idTokenExpiryMs();
    EXPECT_EQ(awaitTask(backend->freshIdToken(false), 20000), backend->idToken());
    EXPECT_EQ(backend->idTokenExpiryMs(), firstExpiry) << "a fresh token is used as it is";

    time.advance(std::chrono::minutes(56));  // four minutes left
    const std::optional<QString> renewed = awaitTask(backend->freshIdToken(false), 20000);
    ASSERT_TRUE(renewed);
    EXPECT_EQ(backend->idTokenExpiryMs(), time.nowMs() + 3600 * 1000);

    // Three callers at once share one refresh.
    std::vector<std::optional<QString>> answers(3);
    awaitTask([&]() -> QCoro::Task<void> {
        auto a = backend->freshIdToken(true);
        auto b = backend->freshIdToken(true);
        auto c = backend->freshIdToken(true);
        answers[0] = co_await std::move(a);
        answers[1] = co_await std::move(b);
        answers[2] = co_await std::move(c);
    }, 20000);
    EXPECT_TRUE(answers[0]);
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[1], answers[2]);

    // Past its expiry the held token is none, and a call renews it.
    time.advance(std::chrono::minutes(61));
    EXPECT_FALSE(backend->idToken());
    awaitTask(backend->updateDisplayName(QStringLiteral("Later")), 20000);
    EXPECT_TRUE(backend->idToken());
}

TEST_F(RestAuthBackendTest, ARefreshOfADisabledOrDeletedAccountEndsTheSessionAndAnnouncesNone) {
    for (const bool deleteIt : {false, true}) {
        auto backend = makeBackend();
        const AuthCredential created = signUp(*backend, freshEmail());
        std::vector<std::optional<AuthAccount>> heard;
        auto registration = backend->listenAuthState([&](const std::optional<AuthAccount> &a) { heard.push_back(a); });
        drainEventLoop();
        if (deleteIt) {
            emulator.admin("POST", QStringLiteral("/identitytoolkit.googleapis.com/v1/projects/%1/accounts:delete")
                                       .arg(emulator.projectId),
                           Json{{"localId", created.account.uid.toStdString()}});
        } else {
            emulator.disable(created.account.uid);
        }
        EXPECT_FALSE(awaitTask(backend->freshIdToken(true), 20000)) << deleteIt;
        EXPECT_FALSE(backend->currentAccount()) << deleteIt;
        ASSERT_FALSE(heard.empty());
        EXPECT_FALSE(heard.back()) << deleteIt;
        EXPECT_FALSE(SecretStore(dir.path()).read(project.projectId).value_or(Json::object()).contains("session"));
    }
}

TEST_F(RestAuthBackendTest, AStoredSessionIsAnnouncedAtStartWithoutTheNetworkAndARefusedRefreshKeepsIt) {
    const AuthCredential created = [&] {
        auto first = makeBackend();
        return signUp(*first, freshEmail());
    }();
    // The identity services on a port where nothing listens.
    RestCloudOptions offline = project;
    offline.endpoints[QStringLiteral("identity")] = QStringLiteral("http://127.0.0.1:9/identitytoolkit.googleapis.com");
    offline.endpoints[QStringLiteral("secure_token")] = QStringLiteral("http://127.0.0.1:9/securetoken.googleapis.com");
    const QString file = SecretStore(dir.path()).filePath(project.projectId);
    const QByteArray before = fileBytes(file);
    auto restarted = makeBackend(offline);
    std::vector<std::optional<AuthAccount>> heard;
    auto registration = restarted->listenAuthState([&](const std::optional<AuthAccount> &a) { heard.push_back(a); });
    drainEventLoop();
    ASSERT_FALSE(heard.empty());
    ASSERT_TRUE(heard[0]);
    EXPECT_EQ(heard[0]->uid, created.account.uid);
    EXPECT_FALSE(restarted->idToken()) << "the ID token is never stored";

    EXPECT_EQ(codeOf([&r = *restarted]() -> QCoro::Task<void> { co_await r.updateDisplayName(QStringLiteral("x")); }),
              QStringLiteral("network-request-failed"));
    EXPECT_EQ(restarted->currentUserId(), created.account.uid);
    EXPECT_EQ(fileBytes(file), before);

    // A damaged file counts as no session.
    restarted.reset();
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{not json");
    damaged.close();
    auto third = makeBackend();
    drainEventLoop();
    EXPECT_FALSE(third->currentAccount());
    signUp(*third, freshEmail());
    EXPECT_TRUE(SecretStore(dir.path()).read(project.projectId));
}

TEST_F(RestAuthBackendTest, ReauthenticationAdoptsTheSameAccountsTokensAndRefusesAnotherAccount) {
    auto backend = makeBackend();
    const QString other = freshEmail("other");
    signUp(*backend, other);
    awaitTask(backend->signOut(), 20000);
    const QString email = freshEmail();
    const AuthCredential me = signUp(*backend, email);
    const QString file = SecretStore(dir.path()).filePath(project.projectId);

    time.advance(std::chrono::seconds(2));
    awaitTask(backend->reauthenticateWithEmailAndPassword(email, QStringLiteral("secret-1")), 20000);
    EXPECT_EQ(backend->idTokenExpiryMs(), time.nowMs() + 3600 * 1000) << "the new tokens are adopted";

    const QByteArray before = fileBytes(file);
    const std::optional<QString> tokenBefore = backend->idToken();
    EXPECT_EQ(codeOf([&b = *backend, other]() -> QCoro::Task<void> {
                  co_await b.reauthenticateWithEmailAndPassword(other, QStringLiteral("secret-1"));
              }),
              QString::fromLatin1(AuthError::userMismatchCode));
    tokens.next = claims(QStringLiteral("g-") + QString::number(QRandomGenerator::global()->generate()), freshEmail("g"),
                         QStringLiteral("G"));
    EXPECT_EQ(codeOf([&b = *backend]() -> QCoro::Task<void> { co_await b.reauthenticateWithProvider(AuthProvider::google, {}); }),
              QString::fromLatin1(AuthError::userMismatchCode));
    tokens.next.reset();
    EXPECT_EQ(codeOf([&b = *backend]() -> QCoro::Task<void> { co_await b.reauthenticateWithProvider(AuthProvider::google, {}); }),
              QString::fromLatin1(AuthError::cancelledCode));
    EXPECT_EQ(fileBytes(file), before);
    EXPECT_EQ(backend->idToken(), tokenBefore);
    EXPECT_EQ(backend->currentUserId(), me.account.uid);

    awaitTask(backend->deleteCurrentUser(), 20000);
    EXPECT_FALSE(backend->currentAccount());
    EXPECT_TRUE(emulator.lookup(me.account.uid).is_null());
    EXPECT_EQ(codeOf([&b = *backend, email]() -> QCoro::Task<void> {
                  co_await b.reauthenticateWithEmailAndPassword(email, QStringLiteral("secret-1"));
              }),
              QStringLiteral("no-current-user"));
}

TEST_F(RestAuthBackendTest, ProviderSignInSendsTheIdentityTokenAndReadsTheProviderProfile) {
    auto backend = makeBackend();
    const QString gEmail = freshEmail("google");
    tokens.next = claims(QStringLiteral("g-") + gEmail, gEmail, QStringLiteral("Grace"));
    const std::optional<AuthCredential> google = awaitTask(backend->signInWithProvider(AuthProvider::google, {}), 20000);
    ASSERT_TRUE(google);
    EXPECT_EQ(google->providerId, QStringLiteral("google.com"));
    EXPECT_EQ(google->account.email, gEmail);
    EXPECT_EQ(google->additionalProfile.value("name", std::string()), "Grace");
    awaitTask(backend->signOut(), 20000);

    const QString aEmail = freshEmail("apple");
    tokens.next = claims(QStringLiteral("a-") + aEmail, aEmail, QStringLiteral("Alan"), QStringLiteral("raw-nonce-1"));
    const std::optional<AuthCredential> apple = awaitTask(backend->signInWithProvider(AuthProvider::apple, {}), 20000);
    ASSERT_TRUE(apple);
    EXPECT_EQ(apple->providerId, QStringLiteral("apple.com"));
    EXPECT_EQ(emulator.lookup(apple->account.uid).value("email", std::string()), aEmail.toStdString());
    awaitTask(backend->signOut(), 20000);

    // A provider identity with a password account's e-mail.
    const QString email = freshEmail();
    signUp(*backend, email);
    awaitTask(backend->signOut(), 20000);
    tokens.next = claims(QStringLiteral("g-") + email, email, QStringLiteral("Same"));
    EXPECT_EQ(codeOf([&b = *backend]() -> QCoro::Task<void> { co_await b.signInWithProvider(AuthProvider::google, {}); }),
              QStringLiteral("account-exists-with-different-credential"));

    tokens.next.reset();
    EXPECT_FALSE(awaitTask(backend->signInWithProvider(AuthProvider::google, {}), 20000)) << "a cancel is none";

    RestAuthBackendOptions none;
    none.clock = &time;
    none.scheduler = &time;
    RestAuthBackend withoutSource(project, dir.path(), none);
    EXPECT_EQ(codeOf([&withoutSource]() -> QCoro::Task<void> {
                  co_await withoutSource.signInWithProvider(AuthProvider::apple, {});
              }),
              QStringLiteral("operation-not-allowed"));
}

TEST_F(RestAuthBackendTest, ActionCodesChangeTheEmailAndResetThePasswordOnce) {
    auto backend = makeBackend();
    const QString email = freshEmail();
    signUp(*backend, email);
    const QString newEmail = freshEmail("new");
    awaitTask(backend->verifyBeforeUpdateEmail(newEmail), 20000);
    const QString change = emulator.lastCode(email, "VERIFY_AND_CHANGE_EMAIL");
    ASSERT_FALSE(change.isEmpty());
    awaitTask(backend->applyActionCode(change), 20000);
    EXPECT_EQ(codeOf([&b = *backend, change]() -> QCoro::Task<void> { co_await b.applyActionCode(change); }),
              QStringLiteral("invalid-action-code"));
    awaitTask(backend->signOut(), 20000);
    awaitTask(backend->signInWithEmailAndPassword(newEmail, QStringLiteral("secret-1")), 20000);
    EXPECT_EQ(backend->currentAccount()->email, newEmail);

    awaitTask(backend->sendPasswordResetEmail(newEmail), 20000);
    const QString reset = emulator.lastCode(newEmail, "PASSWORD_RESET");
    ASSERT_FALSE(reset.isEmpty());
    awaitTask(backend->confirmPasswordReset(reset, QStringLiteral("secret-new")), 20000);
    awaitTask(backend->signOut(), 20000);
    awaitTask(backend->signInWithEmailAndPassword(newEmail, QStringLiteral("secret-new")), 20000);
    EXPECT_EQ(codeOf([&b = *backend, reset]() -> QCoro::Task<void> {
                  co_await b.confirmPasswordReset(reset, QStringLiteral("secret-3"));
              }),
              QStringLiteral("invalid-action-code"));
}

TEST_F(RestAuthBackendTest, NoKeyTokenOrPasswordReachesALogLineAnErrorTextOrAFileButTheSecretOne) {
    QStringList logged;
    KorvellaLogger::setSink([&](const LogEntry &e) {
        logged << e.message;
        if (e.exception) logged << *e.exception;
    });
    QStringList secrets{apiKey, QStringLiteral("pass-word-1"), QStringLiteral("wrong-word-2")};
    QStringList errors;
    {
        auto backend = makeBackend();
        const QString email = freshEmail();
        awaitTask(backend->createUserWithEmailAndPassword(email, QStringLiteral("pass-word-1")), 20000);
        secrets << *backend->idToken();
        awaitTask(backend->signOut(), 20000);
        awaitTask(backend->signInWithEmailAndPassword(email, QStringLiteral("pass-word-1")), 20000);
        secrets << *backend->idToken();
        time.advance(std::chrono::minutes(58));
        secrets << *awaitTask(backend->freshIdToken(false), 20000);
        const std::optional<Json> stored = SecretStore(dir.path()).read(project.projectId);
        ASSERT_TRUE(stored);
        secrets << QString::fromStdString(stored->at("session").at("refresh_token").get<std::string>());
        for (const auto &work : std::vector<std::function<QCoro::Task<void>()>>{
                 [&b = *backend, email]() -> QCoro::Task<void> {
                     co_await b.reauthenticateWithEmailAndPassword(email, QStringLiteral("wrong-word-2"));
                 },
                 [&b = *backend]() -> QCoro::Task<void> { co_await b.applyActionCode(QStringLiteral("code-x")); }}) {
            try {
                awaitTask(work, 20000);
            } catch (const std::exception &e) {
                errors << QString::fromUtf8(e.what());
            }
        }
        // A refresh that fails: nothing listens.
        RestCloudOptions offline = project;
        offline.endpoints[QStringLiteral("secure_token")] = QStringLiteral("http://127.0.0.1:9/securetoken.googleapis.com");
        backend.reset();
        auto restarted = makeBackend(offline);
        try {
            awaitTask(restarted->updateDisplayName(QStringLiteral("x")), 20000);
        } catch (const std::exception &e) {
            errors << QString::fromUtf8(e.what());
        }
    }
    KorvellaLogger::setSink(nullptr);
    EXPECT_EQ(errors.size(), 3);
    const QString secretFile = SecretStore(dir.path()).filePath(project.projectId);
    QStringList texts = logged + errors;
    QDirIterator files(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path != secretFile) texts << QString::fromUtf8(fileBytes(path));
    }
    for (const QString &text : texts) {
        for (const QString &secret : secrets) {
            ASSERT_FALSE(secret.isEmpty());
            EXPECT_FALSE(text.contains(secret)) << "a secret in: " << text.left(200).toStdString();
        }
    }
}

}  // namespace korvella::test::rest_auth_backend_test
