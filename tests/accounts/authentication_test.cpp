// The authentication backend of the embedded cloud and the authentication
// service over it: the error table, bad input, hashes, sessions, messages,
// provider sign-in and the ID token the cloud stores check.

#include "accounts/accounts_fixture.h"

#include "services/authentication/korvella_auth_exception.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/sqlite_connection.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

namespace korvella::test::authentication_test {
namespace {

struct CodeCase {
    const char *code;
    const char *message;
};
void PrintTo(const CodeCase &c, std::ostream *os) { *os << c.code; }

const char *const kInUse = "This email address is already in use";
const char *const kWrong = "Wrong email/password combination.";
const char *const kGeneric =
    "There was an error with your authentication, please check your connection and try again";

const CodeCase kCodes[] = {
    {"ERROR_EMAIL_ALREADY_IN_USE", kInUse},
    {"account-exists-with-different-credential", kInUse},
    {"email-already-in-use", kInUse},
    {"ERROR_WRONG_PASSWORD", kWrong},
    {"wrong-password", kWrong},
    {"ERROR_INVALID_CREDENTIAL", kWrong},
    {"invalid-credential", kWrong},
    {"invalid-login-credentials", kWrong},
    {"ERROR_USER_NOT_FOUND", "No user found with this email."},
    {"user-not-found", "No user found with this email."},
    {"ERROR_USER_DISABLED", "User disabled."},
    {"user-disabled", "User disabled."},
    {"ERROR_TOO_MANY_REQUESTS", "Too many requests to log into this account."},
    {"too-many-requests", "Too many requests to log into this account."},
    {"operation-not-allowed", "Server error, please try again later."},
    {"ERROR_INVALID_EMAIL", "Email address is invalid."},
    {"invalid-email", "Email address is invalid."},
    {"ERROR_WEAK_PASSWORD", "Password must be at least 6 characters long"},
    {"weak-password", "Password must be at least 6 characters long"},
    {"requires-recent-login", kGeneric},
    {"network-request-failed", kGeneric},
    {"no-such-code", kGeneric},
    {"Email-Already-In-Use", kGeneric},  // compared exactly
    {"", kGeneric},
};

class AuthCodeTable : public ::testing::TestWithParam<CodeCase> {};

TEST_P(AuthCodeTable, GivesTheRowsMessage) {
    EXPECT_EQ(KorvellaAuthException::fromFirebaseAuthCode(QString::fromLatin1(GetParam().code)).message(),
              QString::fromUtf8(GetParam().message));
}
INSTANTIATE_TEST_SUITE_P(Codes, AuthCodeTable, ::testing::ValuesIn(kCodes));

TEST(KorvellaAuthException, WithoutMessageSaysError) {
    EXPECT_EQ(KorvellaAuthException().message(), QStringLiteral("Error"));
    EXPECT_STREQ(KorvellaAuthException(QStringLiteral("Boom")).what(), "Boom");
}

using AuthenticationTest = AccountsTest;

// Bad input ends in the table's exception, never in a crash.
struct BadInputCase {
    const char *name;
    bool signUp;  // else sign-in
    const char *email;
    const char *password;
    const char *message;
};
void PrintTo(const BadInputCase &c, std::ostream *os) { *os << c.name; }

const BadInputCase kBadInput[] = {
    {"SignUpEmptyEmail", true, "", "secret-1", "Email address is invalid."},
    {"SignUpInvalidEmail", true, "ann.example.com", "secret-1", "Email address is invalid."},
    {"SignUpShortPassword", true, "bob@example.com", "12345", "Password must be at least 6 characters long"},
    {"SignUpEmptyPassword", true, "bob@example.com", "", "Password must be at least 6 characters long"},
    {"SignUpTakenAddress", true, "ANN@example.com", "another-1", kInUse},
    {"SignInWrongPassword", false, "ann@example.com", "secret-2", kWrong},
    {"SignInUnknownAddress", false, "nobody@example.com", "secret-1", kWrong},
    {"SignInEmptyEmail", false, "", "secret-1", "Email address is invalid."},
};

class AuthBadInput : public AuthenticationTest, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(AuthBadInput, EndsInTheTablesException) {
    signUp();  // ann@example.com, "secret-1"
    const BadInputCase &c = GetParam();
    auto service = makeAuthentication();
    try {
        if (c.signUp) {
            awaitTask(service->createUser(QString::fromUtf8(c.email), QStringLiteral("Bob"), QString::fromUtf8(c.password)));
        } else {
            awaitTask(service->signInWithEmailAndPassword(QString::fromUtf8(c.email), QString::fromUtf8(c.password)));
        }
        FAIL() << "no exception";
    } catch (const KorvellaAuthException &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, AuthBadInput, ::testing::ValuesIn(kBadInput),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AuthenticationTest, SignUpAndSignInStoreTheAddressAndNameTheAccount) {
    auto service = makeAuthentication();
    const auto uid = awaitTask(service->createUser(QStringLiteral("Ann@Example.com"), QStringLiteral("Ann"),
                                                   QStringLiteral("secret-1")));
    ASSERT_TRUE(uid);
    EXPECT_EQ(prefs.getString(QStringLiteral("UserEmail")), QStringLiteral("Ann@Example.com"));
    turnEventLoop();
    EXPECT_TRUE(service->isUserLoggedIn());
    EXPECT_EQ(service->currentUserFirstName(), QStringLiteral("Ann"));
    EXPECT_EQ(service->currentUserEmail(), QStringLiteral("ann@example.com"));
    // The verification message went to the outbox.
    ASSERT_EQ(outbox().size(), 1u);
    EXPECT_EQ(outbox()[0]["kind"], "verifyEmail");

    awaitTask(service->signOut());
    EXPECT_FALSE(service->isUserLoggedIn());
    const auto signedIn = awaitTask(service->signInWithEmailAndPassword(QStringLiteral("ann@example.com"),
                                                                        QStringLiteral("secret-1")));
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(signedIn->uid, uid);
    EXPECT_EQ(signedIn->displayName, QStringLiteral("Ann"));
    EXPECT_EQ(prefs.getString(QStringLiteral("UserEmail")), QStringLiteral("ann@example.com"));
}

TEST_F(AuthenticationTest, TwoAccountsWithOnePasswordGetDifferentSaltsAndHashes) {
    signUp(QStringLiteral("a@example.com"), QStringLiteral("same-password"));
    signUp(QStringLiteral("b@example.com"), QStringLiteral("same-password"));
    SqliteConnection db(dir.filePath(QStringLiteral("auth.sqlite")));
    const auto rows = db.select(QStringLiteral("SELECT password_hash, salt, iterations FROM accounts ORDER BY email"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_NE(rows[0][0].toByteArray(), rows[1][0].toByteArray());
    EXPECT_NE(rows[0][1].toByteArray(), rows[1][1].toByteArray());
    EXPECT_EQ(rows[0][0].toByteArray().size(), 32);
    EXPECT_EQ(rows[0][2].toInt(), 1000);  // the count is stored with the hash
    // The password itself is nowhere in the file.
    QFile file(dir.filePath(QStringLiteral("auth.sqlite")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("same-password"));
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
}

TEST_F(AuthenticationTest, SessionSurvivesARestartAndItsStreamAnnouncesIt) {
    const QString uid = signUp();
    restart(std::chrono::milliseconds(1000));
    // Not restored yet: nobody is signed in and no store serves a user.
    EXPECT_FALSE(backend->currentAccount());
    std::vector<std::optional<QString>> events;
    auto registration = backend->listenAuthState([&](const std::optional<AuthAccount> &a) {
        events.push_back(a ? std::optional<QString>(a->uid) : std::nullopt);
    });
    time.advance(std::chrono::milliseconds(999));
    EXPECT_TRUE(events.empty());
    time.advance(std::chrono::milliseconds(1));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], uid);
    EXPECT_EQ(backend->currentAccount()->email, QStringLiteral("ann@example.com"));

    // Signing in with the same password still works after the restart.
    awaitTask(backend->signOut());
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[1]);
    EXPECT_EQ(awaitTask(backend->signInWithEmailAndPassword(QStringLiteral("ann@example.com"), QStringLiteral("secret-1")))
                  .account.uid,
              uid);
}

TEST_F(AuthenticationTest, ResetGoesToTheTrimmedLowerCaseAddressInTheAppLanguageAndItsCodeWorksOnce) {
    signUp();
    awaitTask(backend->signOut());
    auto service = makeAuthentication();
    awaitTask(service->sendPasswordResetEmail(QStringLiteral("  Ann@EXAMPLE.com \t")));
    const auto messages = outbox();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["to"], "ann@example.com");
    EXPECT_EQ(messages[0]["kind"], "resetPassword");
    EXPECT_EQ(messages[0]["language"], "en");
    EXPECT_EQ(AuthenticationService::normalisedResetAddress(QStringLiteral(" A@B.Co ")), QStringLiteral("a@b.co"));

    const QString code = QString::fromStdString(messages[0]["code"].get<std::string>());
    EXPECT_THROW(awaitTask(backend->confirmPasswordReset(code, QStringLiteral("short"))), AuthError);  // code kept
    awaitTask(backend->confirmPasswordReset(code, QStringLiteral("new-secret")));
    EXPECT_THROW(awaitTask(backend->confirmPasswordReset(code, QStringLiteral("other-secret"))), AuthError);
    EXPECT_THROW(awaitTask(service->signInWithEmailAndPassword(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"))),
                 KorvellaAuthException);
    EXPECT_TRUE(awaitTask(service->signInWithEmailAndPassword(QStringLiteral("ann@example.com"), QStringLiteral("new-secret"))));

    // An address without an account gets nothing, and the answer is the same.
    awaitTask(service->sendPasswordResetEmail(QStringLiteral("nobody@example.com")));
    EXPECT_EQ(outbox().size(), 1u);
    // The outbox is the owner's only.
    EXPECT_EQ(QFileInfo(backend->outboxPath()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                                 QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(AuthenticationTest, EmailChangeTakesEffectOnceTheNewAddressIsVerified) {
    signUp();
    turnEventLoop();
    auto service = makeAuthentication();
    signUp(QStringLiteral("taken@example.com"));  // now signed in as this one
    awaitTask(backend->signOut());
    awaitTask(service->signInWithEmailAndPassword(QStringLiteral("ann@example.com"), QStringLiteral("secret-1")));

    EXPECT_THROW(awaitTask(service->updateUserEmail(QStringLiteral("taken@example.com"))), KorvellaAuthException);
    EXPECT_TRUE(awaitTask(service->updateUserEmail(QStringLiteral("new@example.com"))));
    EXPECT_EQ(service->currentUserEmail(), QStringLiteral("ann@example.com"));  // not yet
    const Json message = outbox().back();
    EXPECT_EQ(message["to"], "new@example.com");
    const QString code = QString::fromStdString(message["code"].get<std::string>());
    awaitTask(backend->applyActionCode(code));
    EXPECT_EQ(service->currentUserEmail(), QStringLiteral("new@example.com"));
    EXPECT_THROW(awaitTask(backend->applyActionCode(code)), AuthError);  // one time only

    // Without an account there is nothing to change, and the answer says so.
    awaitTask(service->signOut());
    EXPECT_FALSE(awaitTask(service->updateUserEmail(QStringLiteral("other@example.com"))));
}

TEST_F(AuthenticationTest, CodesExpire) {
    signUp();
    awaitTask(backend->sendEmailVerification());
    const QString code = QString::fromStdString(outbox().back()["code"].get<std::string>());
    time.advance(std::chrono::hours(25));
    try {
        awaitTask(backend->applyActionCode(code));
        FAIL() << "an expired code was accepted";
    } catch (const AuthError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("expired-action-code"));
    }
}

TEST_F(AuthenticationTest, ProviderSignInAsksTheScriptedPromptAndCanBeCancelled) {
    auto service = makeAuthentication();
    prompt.answers.push_back(std::nullopt);  // cancelled
    EXPECT_FALSE(awaitTask(service->signInWithGoogle()));
    EXPECT_FALSE(service->isUserLoggedIn());
    EXPECT_FALSE(prefs.getString(QStringLiteral("UserEmail")));

    prompt.answers.push_back(ProviderProfile{QStringLiteral("Gina@Example.com"), QStringLiteral("Gina")});
    const auto google = awaitTask(service->signInWithGoogle());
    ASSERT_TRUE(google);
    EXPECT_EQ(google->providerId, QStringLiteral("google.com"));
    EXPECT_EQ(google->account.displayName, QStringLiteral("Gina"));
    EXPECT_EQ(google->additionalProfile["email"], "gina@example.com");
    EXPECT_EQ(prefs.getString(QStringLiteral("UserEmail")), QStringLiteral("gina@example.com"));
    EXPECT_EQ(prompt.asked.back().second, QStringList{QStringLiteral("email")});

    // The same address through another provider is refused; again through
    // the same one it is the same account.
    awaitTask(service->signOut());
    prompt.answers.push_back(ProviderProfile{QStringLiteral("gina@example.com"), QStringLiteral("G")});
    EXPECT_THROW(awaitTask(service->signInWithApple()), KorvellaAuthException);
    EXPECT_EQ(prompt.asked.back().second, (QStringList{QStringLiteral("email"), QStringLiteral("name")}));
    prompt.answers.push_back(ProviderProfile{QStringLiteral("gina@example.com"), QStringLiteral("")});
    EXPECT_EQ(awaitTask(service->signInWithGoogle())->account.uid, google->account.uid);
}

TEST_F(AuthenticationTest, StoresServeOnlyTheAccountItsTokenProves) {
    const QString uid = signUp();
    const auto token = backend->idToken();
    ASSERT_TRUE(token);
    EXPECT_EQ(backend->verifiedUserId(*token), uid);
    // The answer holds until the token's expiry, an hour on (to its second).
    const auto verified = backend->verifiedToken(*token);
    ASSERT_TRUE(verified);
    EXPECT_EQ(verified->validUntilMs, (time.nowMs() / 1000 + 3600) * 1000);
    awaitTask(fireStoreBackend->set(QStringLiteral("users/") + uid, Json{{"first_name", "Ann"}}));

    // A token with its payload changed, or its signature, proves nothing.
    QStringList parts = token->split(QLatin1Char('.'));
    QStringList forged = parts;
    forged[1] = QString::fromLatin1(
        QByteArray(R"({"sub":"someone-else","sid":"x","exp":99999999999})").toBase64(QByteArray::Base64UrlEncoding |
                                                                               QByteArray::OmitTrailingEquals));
    EXPECT_FALSE(backend->verifiedUserId(forged.join(QLatin1Char('.'))));
    parts[2] = parts[2].left(parts[2].size() - 2) + QStringLiteral("AA");
    EXPECT_FALSE(backend->verifiedUserId(parts.join(QLatin1Char('.'))));

    // Expired, or from an earlier session: refused.
    time.advance(std::chrono::hours(2));
    EXPECT_FALSE(backend->verifiedUserId(*token));
    const auto fresh = backend->idToken();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(backend->verifiedUserId(*fresh), uid);
    awaitTask(backend->signOut());
    awaitTask(backend->signInWithEmailAndPassword(QStringLiteral("ann@example.com"), QStringLiteral("secret-1")));
    EXPECT_FALSE(backend->verifiedUserId(*fresh));

    // Signed out, the stores refuse; another account cannot read Ann's document.
    awaitTask(backend->signOut());
    EXPECT_THROW(awaitTask(fireStoreBackend->get(QStringLiteral("users/") + uid)), CloudError);
    signUp(QStringLiteral("bob@example.com"));
    EXPECT_THROW(awaitTask(fireStoreBackend->get(QStringLiteral("users/") + uid)), CloudError);
}

// The hash of the stored iteration count takes hundreds of milliseconds: the
// UI thread goes on turning meanwhile (a timer of 5 ms keeps ticking), at
// sign-up, sign-in and re-authentication alike.
TEST(PasswordHashing, TheUIThreadKeepsTurningWhileAPasswordIsHashed) {
    QTemporaryDir folder;
    EmbeddedAuthBackend strong(folder.path());  // the shipped iteration count
    QTimer tick;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(5);
    const auto ticksDuring = [&](auto &&task) {
        ticks = 0;
        awaitTask(std::move(task));
        return ticks;
    };
    const QString email = QStringLiteral("ann@example.com");
    const QString password = QStringLiteral("correct horse");
    EXPECT_GT(ticksDuring(strong.createUserWithEmailAndPassword(email, password)), 2);
    EXPECT_GT(ticksDuring(strong.reauthenticateWithEmailAndPassword(email, password)), 2);
    awaitTask(strong.signOut());
    EXPECT_GT(ticksDuring(strong.signInWithEmailAndPassword(email, password)), 2);
    EXPECT_TRUE(strong.currentUserId());
}

}  // namespace
}  // namespace korvella::test::authentication_test
