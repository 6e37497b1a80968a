// Google's desktop sign-in (installed-app OAuth with a loopback redirect and
// PKCE): the test is the browser, the OAuth fake the token endpoint, and the
// identity token it gives signs in on the real authentication emulator.

#include "core/completer.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/rest/google_desktop_token_source.h"
#include "platform/cloud/rest/rest_auth_backend.h"
#include "support/await_task.h"
#include "support/cloud_emulator.h"
#include "support/cloud_fakes/oauth_fake.h"
#include "support/event_loop.h"
#include "support/virtual_time.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace korvella::test::google_desktop_token_source_test {

namespace {

using namespace std::chrono_literals;

// A GET of `url` as the browser makes it; the answer's status (0: none).
QCoro::Task<int> browse(QUrl url) {
    RestHttp http;
    RestRequest request;
    request.url = std::move(url);
    const RestAnswer answer = co_await http.send(std::move(request));
    co_return answer.status;
}

// Where a page that answers with a redirect sends the browser; empty for
// any other answer.
QCoro::Task<QUrl> redirectOf(QUrl url) {
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = network.get(request);
    Completer<bool> done;
    QObject::connect(reply, &QNetworkReply::finished, [done]() mutable { done.complete(true); });
    co_await done.future();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl location = reply->header(QNetworkRequest::LocationHeader).toUrl();
    reply->deleteLater();
    co_return status == 302 ? location : QUrl();
}

QString codeOf(const std::function<QCoro::Task<void>()> &work) {
    try {
        awaitTask(work, 20000);
    } catch (const AuthError &e) {
        return e.code();
    }
    return QStringLiteral("(no error)");
}

}  // namespace

class GoogleDesktopTokenSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            emulator = CloudEmulator::fromEnvironment();
        } catch (const std::exception &e) {
            GTEST_FAIL() << "The authentication emulator is not running: " << e.what();
        }
        project = emulator.project(randomApiKey());
        KorvellaLogger::setSink([this](const LogEntry &e) {
            log << e.message;
            if (e.exception) log << *e.exception;
        });
    }
    void TearDown() override { KorvellaLogger::setSink(nullptr); }

    GoogleDesktopTokenSourceOptions options() {
        GoogleDesktopTokenSourceOptions o;
        o.clientId = QStringLiteral("desktop-client.apps.googleusercontent.com");
        o.clientSecret = QStringLiteral("desktop-secret");
        o.authorizeUrl = QUrl(QStringLiteral("https://accounts.example.test/o/oauth2/v2/auth"));
        o.tokenUrl = QUrl(oauth.tokenUrl());
        o.scheduler = &time;
        // The browser: records the consent page's address and answers it as
        // the test's `browser` says.
        o.openBrowser = [this](QUrl url) -> QCoro::Task<bool> {
            opened.push_back(url);
            if (browser) runDetached([this, url]() -> QCoro::Task<void> { co_await browser(url); });
            co_return true;
        };
        return o;
    }

    std::unique_ptr<RestAuthBackend> backendWith(IdentityProviderTokenSource &source) {
        RestAuthBackendOptions o;
        o.clock = &time;
        o.scheduler = &time;
        o.tokens = &source;
        return std::make_unique<RestAuthBackend>(project, dir.path(), o);
    }

    static QString param(const QUrl &url, const char *name) {
        return QUrlQuery(url).queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
    }
    // The redirect the consent page would make: `name` ("code" or "error")
    // with `value`, and `state` (this sign-in's when empty).
    static QUrl redirect(const QUrl &consent, const char *name, const QString &value, QString state = {}) {
        QUrl back(param(consent, "redirect_uri"));
        QUrlQuery query;
        query.addQueryItem(QLatin1String(name), value);
        query.addQueryItem(QStringLiteral("state"), state.isEmpty() ? param(consent, "state") : state);
        back.setQuery(query);
        return back;
    }

    CloudEmulator emulator;
    RestCloudOptions project;
    OAuthFake oauth;
    QTemporaryDir dir;
    VirtualTime time;
    std::vector<QUrl> opened;
    std::function<QCoro::Task<void>(QUrl)> browser;
    QStringList log;
};

TEST_F(GoogleDesktopTokenSourceTest, TheRightStateSignsInWithTheExchangedTokenAndAForgedRedirectIsRefused) {
    const QString email = freshEmail("oauth");
    std::vector<int> statuses;
    browser = [&](QUrl consent) -> QCoro::Task<void> {
        // A request without this sign-in's state first: refused, ignored.
        const QUrl forged = redirect(consent, "code", QStringLiteral("4/forged"), QStringLiteral("not-the-state"));
        const int refused = co_await browse(forged);
        statuses.push_back(refused);
        const Json claims{{"sub", ("g-" + email).toStdString()}, {"email", email.toStdString()}, {"name", "Grace"}};
        const QString code = oauth.grant(param(consent, "code_challenge"), param(consent, "redirect_uri"), claims);
        const QUrl granted = redirect(consent, "code", code);
        const int answered = co_await browse(granted);
        statuses.push_back(answered);
    };
    GoogleDesktopTokenSource source(options());
    auto backend = backendWith(source);
    const std::optional<AuthCredential> signedIn =
        awaitTask(backend->signInWithProvider(AuthProvider::google, {}), 20000);
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(signedIn->account.email.value_or(QString()), email);
    EXPECT_EQ(backend->currentAccount()->uid, signedIn->account.uid);
    EXPECT_EQ(statuses, (std::vector<int>{400, 200}));

    // The consent page's address, and the one exchange with the verifier.
    ASSERT_EQ(opened.size(), 1u);
    const QUrl &consent = opened.front();
    EXPECT_EQ(consent.host(), QStringLiteral("accounts.example.test"));
    EXPECT_EQ(param(consent, "client_id"), QStringLiteral("desktop-client.apps.googleusercontent.com"));
    EXPECT_EQ(param(consent, "response_type"), QStringLiteral("code"));
    EXPECT_EQ(param(consent, "scope"), QStringLiteral("openid email profile"));
    EXPECT_EQ(param(consent, "code_challenge_method"), QStringLiteral("S256"));
    EXPECT_GE(param(consent, "state").size(), 22);
    const QUrl back(param(consent, "redirect_uri"));
    EXPECT_EQ(back.scheme(), QStringLiteral("http"));
    EXPECT_EQ(back.host(), QStringLiteral("127.0.0.1"));
    EXPECT_GT(back.port(), 0);
    ASSERT_EQ(oauth.exchanges().size(), 1u);
    const QUrlQuery &exchange = oauth.exchanges().front();
    EXPECT_EQ(exchange.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("authorization_code"));
    EXPECT_EQ(exchange.queryItemValue(QStringLiteral("client_secret")), QStringLiteral("<present>"));
    EXPECT_EQ(exchange.queryItemValue(QStringLiteral("code_verifier")), QStringLiteral("<present>"));
    // The listener is closed: a late redirect finds nobody.
    bool refused = false;
    try {
        awaitTask(browse(back), 5000);
    } catch (const RestTransportError &) {
        refused = true;
    }
    EXPECT_TRUE(refused);
    for (const QString &line : log) {
        EXPECT_FALSE(line.contains(QStringLiteral("4/granted"))) << line.toStdString();
        EXPECT_FALSE(line.contains(param(consent, "state"))) << line.toStdString();
    }
}

TEST_F(GoogleDesktopTokenSourceTest, ADeniedConsentAndAnUnansweredOneAreCancels) {
    GoogleDesktopTokenSource source(options());
    auto backend = backendWith(source);
    browser = [&](QUrl consent) -> QCoro::Task<void> {
        const QUrl denied = redirect(consent, "error", QStringLiteral("access_denied"));
        co_await browse(denied);
    };
    EXPECT_FALSE(awaitTask(backend->signInWithProvider(AuthProvider::google, {}), 20000)) << "denied";

    // Nobody answers the consent page: after five minutes it is a cancel.
    browser = nullptr;
    std::optional<std::optional<AuthCredential>> result;
    runDetached([&]() -> QCoro::Task<void> { result = co_await backend->signInWithProvider(AuthProvider::google, {}); });
    ASSERT_TRUE(settleEventLoop([&] { return opened.size() == 2; }, 5000));
    time.advance(4min);
    settleEventLoop([&] { return result.has_value(); }, 200);
    EXPECT_FALSE(result.has_value()) << "still waiting before the limit";
    time.advance(1min);
    ASSERT_TRUE(settleEventLoop([&] { return result.has_value(); }, 5000));
    EXPECT_FALSE(*result);
    EXPECT_FALSE(backend->currentAccount());
    EXPECT_TRUE(oauth.exchanges().empty());
}

TEST_F(GoogleDesktopTokenSourceTest, WithoutAClientIdAndForAppleTheSignInIsNotAllowedAndNothingOpens) {
    GoogleDesktopTokenSourceOptions without = options();
    without.clientId.clear();
    GoogleDesktopTokenSource unconfigured(std::move(without));
    GoogleDesktopTokenSource configured(options());
    auto a = backendWith(unconfigured);
    auto b = backendWith(configured);
    EXPECT_EQ(codeOf([&]() -> QCoro::Task<void> { co_await a->signInWithProvider(AuthProvider::google, {}); }),
              QStringLiteral("operation-not-allowed"));
    EXPECT_EQ(codeOf([&]() -> QCoro::Task<void> { co_await b->signInWithProvider(AuthProvider::apple, {}); }),
              QStringLiteral("operation-not-allowed"));
    EXPECT_TRUE(opened.empty());
    // So the sheet shows the Apple button disabled, and Google's enabled.
    EXPECT_FALSE(b->offersProviderSignIn(AuthProvider::apple));
    EXPECT_TRUE(b->offersProviderSignIn(AuthProvider::google));
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const QString &l) { return l.contains(QStringLiteral("[GoogleDesktopTokenSource]")); }),
              2);
}

TEST_F(GoogleDesktopTokenSourceTest, AnExchangeTheTokenEndpointRefusesIsAnInvalidCredential) {
    // The browser hands back a code the endpoint never granted.
    browser = [&](QUrl consent) -> QCoro::Task<void> {
        const QUrl unknown = redirect(consent, "code", QStringLiteral("4/never-granted"));
        co_await browse(unknown);
    };
    GoogleDesktopTokenSource source(options());
    auto backend = backendWith(source);
    EXPECT_EQ(codeOf([&]() -> QCoro::Task<void> { co_await backend->signInWithProvider(AuthProvider::google, {}); }),
              QStringLiteral("invalid-credential"));
    EXPECT_FALSE(backend->currentAccount());
    for (const QString &line : log) EXPECT_FALSE(line.contains(QStringLiteral("never-granted"))) << line.toStdString();
}

// The fake's consent page stands in for Google's in a running app: it grants
// for the account named and redirects back with the code and the state,
// and it sends nobody to an address off this machine.
TEST_F(GoogleDesktopTokenSourceTest, TheConsentStandInRedirectsBackWithACodeThatSignsIn) {
    const QString email = freshEmail("consent");
    std::vector<int> statuses;
    QUrl redirectedTo;
    browser = [&](QUrl consent) -> QCoro::Task<void> {
        QUrlQuery query(consent);
        query.addQueryItem(QStringLiteral("login_hint"), email);
        consent.setQuery(query);
        const QUrl back = co_await redirectOf(consent);
        redirectedTo = back;
        const int answered = co_await browse(back);
        statuses.push_back(answered);
    };
    GoogleDesktopTokenSourceOptions o = options();
    o.authorizeUrl = QUrl(oauth.authorizeUrl());
    GoogleDesktopTokenSource source(o);
    auto backend = backendWith(source);
    const std::optional<AuthCredential> signedIn =
        awaitTask(backend->signInWithProvider(AuthProvider::google, {}), 20000);
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(signedIn->account.email.value_or(QString()), email);
    EXPECT_EQ(statuses, (std::vector<int>{200}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(redirectedTo.toString(QUrl::RemoveQuery), param(opened.front(), "redirect_uri"));
    EXPECT_EQ(param(redirectedTo, "state"), param(opened.front(), "state"));

    QUrl elsewhere(oauth.authorizeUrl());
    QUrlQuery query(opened.front());
    query.removeAllQueryItems(QStringLiteral("redirect_uri"));
    query.addQueryItem(QStringLiteral("redirect_uri"), QStringLiteral("https://elsewhere.example.test/back"));
    elsewhere.setQuery(query);
    EXPECT_EQ(awaitTask(browse(elsewhere), 20000), 400);
}

}  // namespace korvella::test::google_desktop_token_source_test
