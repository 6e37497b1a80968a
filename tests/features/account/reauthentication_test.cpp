// Re-authentication and account deletion through the authentication service
// over the embedded backend, the one failure-translation rule of every
// operation, damaged account storage, and what reaches the logs.

#include "accounts/accounts_fixture.h"

#include "services/authentication/korvella_auth_exception.h"
#include "platform/cloud/sqlite_connection.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace korvella::test::reauthentication_test {
namespace {

const QString kGeneric =
    QStringLiteral("There was an error with your authentication, please check your connection and try again");

// Collects every log line while alive.
struct LogCapture {
    LogCapture() {
        KorvellaLogger::setSink([this](const LogEntry &e) {
            lines << e.message + QLatin1Char(' ') + e.exception.value_or(QString()) + e.stackTrace.value_or(QString());
        });
    }
    ~LogCapture() { KorvellaLogger::setSink(nullptr); }
    bool has(const QString &part) const {
        return std::ranges::any_of(lines, [&](const QString &l) { return l.contains(part); });
    }
    QStringList lines;
};

using ReauthenticationTest = AccountsTest;

TEST_F(ReauthenticationTest, PasswordReauthenticationChecksTheSignedInAccountsHash) {
    const QString uid = signUp();  // ann@example.com, "secret-1"
    auto service = makeAuthentication();
    EXPECT_TRUE(awaitTask(service->reauthenticateWithEmailAndPassword(QStringLiteral("secret-1"))));
    {
        LogCapture log;
        EXPECT_FALSE(awaitTask(service->reauthenticateWithEmailAndPassword(QStringLiteral("secret-2"))));
        EXPECT_FALSE(awaitTask(service->reauthenticateWithEmailAndPassword(QString())));
        EXPECT_TRUE(log.has(QStringLiteral("[AuthenticationService.reauthenticateWithEmailAndPassword] - ")));
    }
    EXPECT_EQ(backend->currentUserId(), uid);

    // Another account's password proves nothing about this one.
    signUp(QStringLiteral("bob@example.com"), QStringLiteral("bob-secret"));
    EXPECT_FALSE(awaitTask(service->reauthenticateWithEmailAndPassword(QStringLiteral("secret-1"))));

    // An account without an e-mail: false at once, the backend never asked
    // (a refusal by the backend would have been logged).
    SqliteConnection(dir.filePath(QStringLiteral("auth.sqlite")))
        .exec(QStringLiteral("UPDATE accounts SET email = '' WHERE email = 'bob@example.com'"));
    ASSERT_FALSE(service->currentUserEmail());
    LogCapture log;
    EXPECT_FALSE(awaitTask(service->reauthenticateWithEmailAndPassword(QStringLiteral("bob-secret"))));
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(QLatin1Char('\n')).toStdString();

    // Nobody signed in: no e-mail either.
    awaitTask(service->signOut());
    EXPECT_FALSE(awaitTask(service->reauthenticateWithEmailAndPassword(QStringLiteral("secret-1"))));
}

struct ProviderCase {
    const char *name;
    bool apple;                            // else Google
    std::optional<ProviderProfile> answer;  // none: the prompt is cancelled
    bool succeeds;
};
void PrintTo(const ProviderCase &c, std::ostream *os) { *os << c.name; }

const ProviderCase kProviderCases[] = {
    {"SameAccount", false, ProviderProfile{QStringLiteral("Gina@Example.com"), QString()}, true},
    {"AnotherAccount", false, ProviderProfile{QStringLiteral("bob@example.com"), QString()}, false},
    {"IdentityWithoutAccount", false, ProviderProfile{QStringLiteral("new@example.com"), QStringLiteral("New")}, false},
    {"SameAddressOtherProvider", true, ProviderProfile{QStringLiteral("gina@example.com"), QString()}, false},
    {"Cancelled", false, std::nullopt, false},
};

class ProviderReauthentication : public ReauthenticationTest, public ::testing::WithParamInterface<ProviderCase> {};

// Re-authentication never switches or creates an account: anything but the
// signed-in account through its own provider fails with the generic text.
TEST_P(ProviderReauthentication, SucceedsOnlyForTheSignedInAccount) {
    const ProviderCase &c = GetParam();
    prompt.answers.push_back(ProviderProfile{QStringLiteral("bob@example.com"), QStringLiteral("Bob")});
    prompt.answers.push_back(ProviderProfile{QStringLiteral("gina@example.com"), QStringLiteral("Gina")});
    auto service = makeAuthentication();
    awaitTask(service->signInWithGoogle());
    const QString bob = *backend->currentUserId();
    awaitTask(service->signInWithGoogle());
    const QString gina = *backend->currentUserId();
    ASSERT_NE(bob, gina);
    const auto countAccounts = [&] {
        return SqliteConnection(dir.filePath(QStringLiteral("auth.sqlite")))
            .select(QStringLiteral("SELECT COUNT(*) FROM accounts"))[0][0]
            .toInt();
    };
    const int accounts = countAccounts();

    prompt.answers.push_back(c.answer);
    const auto run = [&] {
        return awaitTask(c.apple ? service->reauthenticateWithApple() : service->reauthenticateWithGoogle());
    };
    if (c.succeeds) {
        EXPECT_TRUE(run());
    } else {
        try {
            run();
            ADD_FAILURE() << "no exception";
        } catch (const KorvellaAuthException &e) {
            EXPECT_EQ(e.message(), kGeneric);
        }
    }
    EXPECT_EQ(prompt.asked.back().second, c.apple ? (QStringList{QStringLiteral("email"), QStringLiteral("name")})
                                                  : QStringList{QStringLiteral("email")});
    EXPECT_EQ(backend->currentUserId(), gina);
    EXPECT_EQ(countAccounts(), accounts);
}
INSTANTIATE_TEST_SUITE_P(Cases, ProviderReauthentication, ::testing::ValuesIn(kProviderCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReauthenticationTest, DeleteUserRemovesTheAccountAndItsSessionAndAnnouncesNone) {
    const QString uid = signUp();
    awaitTask(backend->sendEmailVerification());
    const QString token = *backend->idToken();
    auto service = makeAuthentication();
    turnEventLoop();  // the backend's first state event has gone out
    std::vector<std::optional<QString>> events;
    auto registration = service->authStateChanges([&](const std::optional<AuthAccount> &a) {
        events.push_back(a ? std::optional<QString>(a->uid) : std::nullopt);
    });
    turnEventLoop();
    ASSERT_EQ(events, (std::vector<std::optional<QString>>{uid}));

    awaitTask(service->deleteUser());
    EXPECT_FALSE(service->currentAccount());
    EXPECT_FALSE(service->isUserLoggedIn());
    EXPECT_EQ(events, (std::vector<std::optional<QString>>{uid, std::nullopt}));
    EXPECT_FALSE(backend->verifiedUserId(token));
    // The account, its session and its codes are gone from the file.
    SqliteConnection db(dir.filePath(QStringLiteral("auth.sqlite")));
    for (const char *table : {"accounts", "session", "action_codes"}) {
        EXPECT_EQ(db.select(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table))[0][0].toInt(), 0) << table;
    }
    try {
        awaitTask(service->signInWithEmailAndPassword(QStringLiteral("ann@example.com"), QStringLiteral("secret-1")));
        ADD_FAILURE() << "the deleted account signed in";
    } catch (const KorvellaAuthException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Wrong email/password combination."));
    }
    // Nobody signed in: nothing happens, nothing is announced, no e-mail change.
    awaitTask(service->deleteUser());
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(awaitTask(service->updateUserEmail(QStringLiteral("other@example.com"))));
    // A restart restores nobody.
    registration.reset();
    restart();
    EXPECT_FALSE(backend->currentAccount());
}

TEST_F(ReauthenticationTest, DamagedAccountStorageFailsWithTheGenericTextAndChangesNoAccount) {
    const QString uid = signUp();
    auto service = makeAuthentication();
    const auto expectGeneric = [&](auto task) {
        try {
            awaitTask(std::move(task));
            ADD_FAILURE() << "no exception";
        } catch (const KorvellaAuthException &e) {
            EXPECT_EQ(e.message(), kGeneric);
        }
    };
    // Without the codes table the deletion's transaction fails and is undone.
    SqliteConnection(dir.filePath(QStringLiteral("auth.sqlite"))).exec(QStringLiteral("DROP TABLE action_codes"));
    expectGeneric(service->deleteUser());
    EXPECT_EQ(backend->currentUserId(), uid);
    EXPECT_EQ(SqliteConnection(dir.filePath(QStringLiteral("auth.sqlite")))
                  .select(QStringLiteral("SELECT uid FROM session"))[0][0]
                  .toString(),
              uid);
    EXPECT_TRUE(awaitTask(service->reauthenticateWithEmailAndPassword(QStringLiteral("secret-1"))));

    // Without the accounts table nothing can be checked or deleted.
    SqliteConnection(dir.filePath(QStringLiteral("auth.sqlite"))).exec(QStringLiteral("DROP TABLE accounts"));
    expectGeneric(service->reauthenticateWithEmailAndPassword(QStringLiteral("secret-1")));
    prompt.answers.push_back(ProviderProfile{QStringLiteral("ann@example.com"), QString()});
    expectGeneric(service->reauthenticateWithGoogle());
    EXPECT_TRUE(SqliteConnection(dir.filePath(QStringLiteral("auth.sqlite")))
                    .select(QStringLiteral("SELECT uid FROM session"))
                    .size() == 1);
}

// The embedded backend with a fault raised by every operation the service
// calls, before the real work.
class FaultyAuthBackend : public EmbeddedAuthBackend {
public:
    using EmbeddedAuthBackend::EmbeddedAuthBackend;
    std::function<void()> fault;

    QCoro::Task<AuthCredential> createUserWithEmailAndPassword(QString email, QString password) override {
        fail();
        co_return co_await EmbeddedAuthBackend::createUserWithEmailAndPassword(email, password);
    }
    QCoro::Task<AuthCredential> signInWithEmailAndPassword(QString email, QString password) override {
        fail();
        co_return co_await EmbeddedAuthBackend::signInWithEmailAndPassword(email, password);
    }
    QCoro::Task<std::optional<AuthCredential>> signInWithProvider(AuthProvider provider, QStringList scopes) override {
        fail();
        co_return co_await EmbeddedAuthBackend::signInWithProvider(provider, scopes);
    }
    QCoro::Task<void> signOut() override {
        fail();
        co_await EmbeddedAuthBackend::signOut();
    }
    QCoro::Task<void> sendPasswordResetEmail(QString email) override {
        fail();
        co_await EmbeddedAuthBackend::sendPasswordResetEmail(email);
    }
    QCoro::Task<void> verifyBeforeUpdateEmail(QString email) override {
        fail();
        co_await EmbeddedAuthBackend::verifyBeforeUpdateEmail(email);
    }
    QCoro::Task<void> deleteCurrentUser() override {
        fail();
        co_await EmbeddedAuthBackend::deleteCurrentUser();
    }
    QCoro::Task<void> reauthenticateWithEmailAndPassword(QString email, QString password) override {
        fail();
        co_await EmbeddedAuthBackend::reauthenticateWithEmailAndPassword(email, password);
    }
    QCoro::Task<void> reauthenticateWithProvider(AuthProvider provider, QStringList scopes) override {
        fail();
        co_await EmbeddedAuthBackend::reauthenticateWithProvider(provider, scopes);
    }

private:
    void fail() {
        if (fault) fault();
    }
};

// What a caller sees: "answered" (a result, or the failure dropped), "false",
// "logic" (the programming error passed unchanged), or the message of the
// KorvellaAuthException.
using Operation = std::function<QCoro::Task<QString>(AuthenticationService &)>;

struct TranslationCase {
    const char *name;
    Operation run;
    const char *backendError;  // outcome of an AuthError("user-disabled")
    const char *otherError;    // of a std::runtime_error
    const char *logicError;    // of a std::logic_error
    bool extraDeleteLine = false;
};
void PrintTo(const TranslationCase &c, std::ostream *os) { *os << c.name; }

const char *const kDisabled = "User disabled.";
const char *const kGenericText =
    "There was an error with your authentication, please check your connection and try again";

Operation answering(std::function<QCoro::Task<void>(AuthenticationService &)> op) {
    return [op](AuthenticationService &s) -> QCoro::Task<QString> {
        co_await op(s);
        co_return QStringLiteral("answered");
    };
}
Operation answeringBool(std::function<QCoro::Task<bool>(AuthenticationService &)> op) {
    return [op](AuthenticationService &s) -> QCoro::Task<QString> {
        const bool answered = co_await op(s);
        co_return answered ? QStringLiteral("answered") : QStringLiteral("false");
    };
}

const TranslationCase kTranslation[] = {
    {"createUser",
     answering([](AuthenticationService &s) -> QCoro::Task<void> {
         co_await s.createUser(QStringLiteral("c@example.com"), QStringLiteral("C"), QStringLiteral("secret-9"));
     }),
     kDisabled, kGenericText, "logic"},
    {"signInWithEmailAndPassword",
     answering([](AuthenticationService &s) -> QCoro::Task<void> {
         co_await s.signInWithEmailAndPassword(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"));
     }),
     kDisabled, kGenericText, kGenericText},
    {"signInWithGoogle", answering([](AuthenticationService &s) -> QCoro::Task<void> { co_await s.signInWithGoogle(); }),
     kDisabled, kGenericText, "logic"},
    {"signInWithApple", answering([](AuthenticationService &s) -> QCoro::Task<void> { co_await s.signInWithApple(); }),
     kDisabled, kGenericText, "logic"},
    {"signOut", answering([](AuthenticationService &s) { return s.signOut(); }), kDisabled, kGenericText, "logic"},
    {"sendPasswordResetEmail",
     answering([](AuthenticationService &s) { return s.sendPasswordResetEmail(QStringLiteral("ann@example.com")); }),
     kDisabled, "Error", "logic"},
    {"updateUserEmail",
     answeringBool([](AuthenticationService &s) { return s.updateUserEmail(QStringLiteral("new@example.com")); }),
     kDisabled, kGenericText, "logic"},
    {"deleteUser", answering([](AuthenticationService &s) { return s.deleteUser(); }), kDisabled, kGenericText, "logic",
     true},
    {"reauthenticateWithGoogle", answeringBool([](AuthenticationService &s) { return s.reauthenticateWithGoogle(); }),
     kDisabled, kGenericText, "logic"},
    {"reauthenticateWithApple", answeringBool([](AuthenticationService &s) { return s.reauthenticateWithApple(); }),
     kDisabled, kGenericText, "logic"},
    {"reauthenticateWithEmailAndPassword",
     answeringBool([](AuthenticationService &s) {
         return s.reauthenticateWithEmailAndPassword(QStringLiteral("secret-1"));
     }),
     "false", kGenericText, kGenericText},
};

class FailureTranslation : public ReauthenticationTest, public ::testing::WithParamInterface<TranslationCase> {};

TEST_P(FailureTranslation, FollowsTheOperationsRule) {
    const TranslationCase &c = GetParam();
    signUp();
    const auto faulty = std::make_unique<FaultyAuthBackend>(dir.path(), [&] {
        EmbeddedAuthBackend::Options options;
        options.passwordIterations = 1000;
        options.clock = &time;
        options.scheduler = &time;
        options.ids = &ids;
        options.prompt = &prompt;
        return options;
    }());
    turnEventLoop();
    ASSERT_TRUE(faulty->currentAccount());
    AuthenticationService service(prefs, *faulty);

    struct Fault {
        const char *kind;
        std::function<void()> raise;
        const char *expected;
    };
    const Fault faults[] = {
        {"backend", [] { throw AuthError(QStringLiteral("user-disabled"), QStringLiteral("fixed text")); },
         c.backendError},
        {"other", [] { throw std::runtime_error("disk full"); }, c.otherError},
        {"logic", [] { throw std::logic_error("broken invariant"); }, c.logicError},
    };
    for (const Fault &fault : faults) {
        SCOPED_TRACE(fault.kind);
        faulty->fault = fault.raise;
        LogCapture log;
        QString outcome;
        try {
            outcome = awaitTask(c.run(service));
        } catch (const KorvellaAuthException &e) {
            outcome = e.message();
        } catch (const std::logic_error &) {
            outcome = QStringLiteral("logic");
        }
        EXPECT_EQ(outcome, QString::fromUtf8(fault.expected));
        const QString tag = QStringLiteral("[AuthenticationService.%1] - ").arg(QLatin1String(c.name));
        const bool translatedHere = QString::fromUtf8(fault.expected) != QLatin1String("logic");
        if (std::string_view(fault.kind) == "backend") {
            EXPECT_EQ(log.has(QStringLiteral("[FirebaseAuthException AuthenticationService.deleteUser] - [user-disabled]")),
                      c.extraDeleteLine);
        } else {
            // A failure the rule translates or drops is logged under the
            // operation's tag, followed by the error.
            EXPECT_EQ(log.has(tag + QLatin1String(fault.kind == std::string_view("other") ? "disk full" : "broken")),
                      translatedHere)
                << log.lines.join(QLatin1Char('\n')).toStdString();
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Operations, FailureTranslation, ::testing::ValuesIn(kTranslation),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReauthenticationTest, FailedReauthenticationsLeaveNoPasswordInTheLogsOrTheDataFolder) {
    LogCapture log;
    static QStringList *messages = nullptr;
    messages = &log.lines;
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        if (messages) *messages << text;
    });
    const QString password = QStringLiteral("pa55-word-xyz");
    auto service = makeAuthentication();
    awaitTask(service->createUser(QStringLiteral("ann@example.com"), QStringLiteral("Ann"), password));
    turnEventLoop();
    const QString token = backend->idToken().value_or(QString());
    EXPECT_FALSE(awaitTask(service->reauthenticateWithEmailAndPassword(QStringLiteral("wrong-pa55-one"))));
    EXPECT_TRUE(awaitTask(service->reauthenticateWithEmailAndPassword(password)));
    prompt.answers.push_back(ProviderProfile{QStringLiteral("other@example.com"), QStringLiteral("Other")});
    EXPECT_THROW(awaitTask(service->reauthenticateWithGoogle()), KorvellaAuthException);
    SqliteConnection(dir.filePath(QStringLiteral("auth.sqlite"))).exec(QStringLiteral("DROP TABLE action_codes"));
    EXPECT_THROW(awaitTask(service->deleteUser()), KorvellaAuthException);
    qInstallMessageHandler(previous);
    messages = nullptr;

    ASSERT_FALSE(token.isEmpty());
    ASSERT_TRUE(log.has(QStringLiteral("[AuthenticationService.reauthenticateWithEmailAndPassword] - ")));
    ASSERT_TRUE(log.has(QStringLiteral("[AuthenticationService.deleteUser] - ")));
    const QStringList secrets{password, QStringLiteral("wrong-pa55-one"), token};
    EXPECT_GE(expectNoSecrets(log.lines, dir.path(), secrets), 2);
}

}  // namespace
}  // namespace korvella::test::reauthentication_test
