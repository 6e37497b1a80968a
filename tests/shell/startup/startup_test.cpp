#include "shell/crash_reporting.h"
#include "shell/navigator_keys.h"
#include "shell/root/app_root.h"
#include "platform/device/device_locale_info.h"
#include "l10n/translations.h"
#include "platform/cloud/bug_reporter.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/cloud/push_messaging.h"
#include "shell/startup/startup_fixture.h"
#include "services/notifications/notification_service.h"
#include "services/user/user_service.h"
#include "services/video/video_cache_service.h"
#include "platform/device/screen_orientation.h"

#include <QFile>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>

namespace startup_test {

using namespace korvella;
using korvella::test::StartupTest;

namespace {

// What a platform layer may throw that is no standard exception.
struct PlatformFault {};

// The embedded messaging, with a permission request that fails (with a
// standard error or with anything else) or a token that does not come.
class ScriptedMessaging : public EmbeddedPushMessaging {
public:
    using EmbeddedPushMessaging::EmbeddedPushMessaging;
    bool failPermission = false;
    bool failWithNonStandard = false;
    bool noToken = false;
    QCoro::Task<bool> requestPermission() override {
        if (failWithNonStandard) throw PlatformFault{};
        if (failPermission) throw PushMessagingError("the permission service is unavailable");
        co_return co_await EmbeddedPushMessaging::requestPermission();
    }
    QCoro::Task<std::optional<QString>> token() override {
        if (noToken) co_return std::nullopt;
        co_return co_await EmbeddedPushMessaging::token();
    }
};

// The text items of the visual tree under `item`.
QList<QQuickItem *> textItemsIn(QQuickItem *item) {
    QList<QQuickItem *> found;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        found << item;
    for (QQuickItem *child : item->childItems()) found << textItemsIn(child);
    return found;
}

}  // namespace

TEST_F(StartupTest, MilestonesComeInOrderAndTheRootShowsTheRouterAndTheAlert) {
    Startup &s = start();
    waitForPostFrame();
    const QStringList milestones = {
        QStringLiteral("🚀 Starting app in production environment"),
        QStringLiteral("🛡️ Firebase App Check activated (debug: false)"),
        QStringLiteral("💥 Firebase Crashlytics initialized for production environment"),
        QStringLiteral("🔥 Firebase initialized for production environment"),
        QStringLiteral("🎬 Video caching proxy listening on 127.0.0.1:"),
        QStringLiteral("⚙️ AppConfig initialized for production environment"),
        QStringLiteral("✅ NotificationService eagerly initialized"),
        QStringLiteral("🔧 Core services initialized successfully"),
        QStringLiteral("Root view shown"),
        QStringLiteral("📱 App Tracking Transparency permission requested"),
        QStringLiteral("📱 Firebase messaging initialized"),
    };
    int previous = -1;
    for (const QString &m : milestones) {
        const int at = indexOf(m);
        EXPECT_GT(at, previous) << m.toStdString() << "\n" << log.join(QLatin1Char('\n')).toStdString();
        previous = at;
    }
    EXPECT_FALSE(logged(QStringLiteral("🐞 Bug reporting started")));  // production

    QQuickWindow *window = s.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ScreenOrientation::preferredOrientations(), QList<DeviceOrientation>{DeviceOrientation::portraitUp});
    EXPECT_EQ(window->contentOrientation(), Qt::PortraitOrientation);
    EXPECT_NE(window->findChild<QQuickItem *>(QStringLiteral("routedContent")), nullptr);
    EXPECT_NE(window->findChild<QQuickItem *>(QStringLiteral("alertLayer")), nullptr);

    // The crash key carries the app's real version, set after AppConfig read it.
    ASSERT_NE(s.crashReporter(), nullptr);
    ASSERT_TRUE(AppConfig::instance().version().has_value());
    EXPECT_EQ(s.crashReporter()->customKeys().value(QStringLiteral("app_version")), *AppConfig::instance().version());
    EXPECT_EQ(s.crashReporter()->customKeys().value(QStringLiteral("environment")), QStringLiteral("production"));
    EXPECT_TRUE(sharedPrefs().getString(NotificationService::kEarlyFcmToken).has_value());

    // The root host mounts the app's navigator key with its first page.
    QDeadlineTimer deadline(5000);
    while (!globalNavigatorKey().isMounted() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(globalNavigatorKey().isMounted());
}

// The window's texts are drawn by the platform's glyph rasteriser (Qt 6.4's
// distance-field glyph cache writes past its image for some icon glyphs);
// the process's own text rendering comes back when the app ends.
TEST_F(StartupTest, TheWindowsTextsAreDrawnNativelyUntilTheAppEnds) {
    const QQuickWindow::TextRenderType before = QQuickWindow::textRenderType();
    ASSERT_NE(before, QQuickWindow::NativeTextRendering);
    Startup &s = start();
    QQuickWindow *window = s.window();
    ASSERT_NE(window, nullptr);
    // The first page's texts, once the router has shown it.
    QList<QQuickItem *> texts;
    QDeadlineTimer deadline(10000);
    while (texts.isEmpty() && !deadline.hasExpired()) {
        spin(50);
        texts = textItemsIn(window->contentItem());
    }
    ASSERT_FALSE(texts.isEmpty());
    for (QQuickItem *item : texts) {
        const QMetaProperty renderType = item->metaObject()->property(item->metaObject()->indexOfProperty("renderType"));
        ASSERT_TRUE(renderType.isEnumType());
        EXPECT_EQ(renderType.read(item).toInt(), renderType.enumerator().keyToValue("NativeRendering"))
            << item->objectName().toStdString() << " " << item->property("text").toString().toStdString();
    }
    shutDown();
    EXPECT_EQ(QQuickWindow::textRenderType(), before);
}

TEST_F(StartupTest, TheAppLocaleFollowsTheRootsAppCubit) {
    // A user without a language: the device locale decides.
    DeviceLocaleInfo::setLocaleName(QStringLiteral("de_DE"));
    Startup &s = start();
    DeviceLocaleInfo::setLocaleName(std::nullopt);
    ASSERT_NE(s.root(), nullptr);
    EXPECT_EQ(s.root()->appCubit()->state().locale.languageCode, QStringLiteral("de"));
    EXPECT_EQ(currentAppLocale(), s.root()->appCubit()->state().locale);
}

TEST_F(StartupTest, ALocaleWithoutACatalogueShowsAmericanEnglishWithOnePlainLine) {
    // The C and POSIX locales of a bare machine, and a language the app does
    // not speak.
    for (const char *name : {"C", "POSIX", "tlh_XX"}) {
        SCOPED_TRACE(name);
        options.dataDir = dir.filePath(QString::fromLatin1(name));
        log.clear();
        DeviceLocaleInfo::setLocaleName(QString::fromLatin1(name));
        Startup &s = start();
        waitForPostFrame();
        // A new state of the app (a local user) decides the locale again.
        blockingWait(di::getIt<UserService>()->createLocalUser(QStringLiteral("Ada")));
        DeviceLocaleInfo::setLocaleName(std::nullopt);
        EXPECT_EQ(currentAppLocale(), (AppLocale{QStringLiteral("en"), QString(), QStringLiteral("US")}));
        EXPECT_EQ(Translations().close(), QStringLiteral("Close"));
        EXPECT_EQ(s.root()->appCubit()->state().locale.toString(), AppLocale::fromName(QString::fromLatin1(name)).toString());
        const QString line = QStringLiteral("[AppRoot.applyLocale] no catalogue for the locale \"%1\": "
                                            "texts are shown in American English")
                                 .arg(AppLocale::fromName(QString::fromLatin1(name)).toString());
        EXPECT_EQ(log.count(line), 1) << log.join(QLatin1Char('\n')).toStdString();
        for (const QString &l : log) EXPECT_FALSE(l.contains(QStringLiteral("Please report"))) << l.toStdString();
        shutDown();
    }
}

TEST_F(StartupTest, TheAppCheckTokenIsObtainedButNeverLogged) {
    start();
    spin(50);
    QFile tokenFile(QDir(options.dataDir).filePath(QStringLiteral("app_check_token")));
    ASSERT_TRUE(tokenFile.open(QIODevice::ReadOnly));
    const QString token = QString::fromLatin1(tokenFile.readAll()).trimmed();
    ASSERT_FALSE(token.isEmpty());
    EXPECT_TRUE(logged(QStringLiteral("🛡️ App Check token: obtained")));
    for (const QString &line : log) EXPECT_FALSE(line.contains(token)) << line.toStdString();
}

TEST_F(StartupTest, AnExistingDefaultAppAndAFailingAppCheckAreTolerated) {
    EmbeddedCloudApp::initializeDefault(CloudAppOptions{QStringLiteral("host-configured")});
    options.appCheck.failActivation = true;
    Startup &s = start();
    EXPECT_TRUE(logged(QStringLiteral("⚠️ Firebase already initialized, skipping")));
    EXPECT_TRUE(logged(QStringLiteral("🛡️ App Check activation FAILED: ")));
    EXPECT_FALSE(logged(QStringLiteral("🛡️ App Check token")));
    // Crash reporting is still set up and start-up reaches the root view.
    EXPECT_EQ(s.crashReporter()->customKeys().value(QStringLiteral("environment")), QStringLiteral("production"));
    EXPECT_NE(s.window(), nullptr);
    EXPECT_EQ(EmbeddedCloudApp::defaultProjectId(), QStringLiteral("host-configured"));
}

TEST_F(StartupTest, AFailingTokenCheckIsLoggedOnly) {
    options.appCheck.failToken = true;
    Startup &s = start();
    spin(50);
    EXPECT_TRUE(logged(QStringLiteral("🛡️ App Check token validation FAILED: ")));
    EXPECT_NE(s.window(), nullptr);
}

TEST_F(StartupTest, AConstructorThatThrowsStopsBeforeAnyViewWithOneFatalReport) {
    options.constructed = [](const QString &service) {
        if (service == QLatin1String("AnalyticsService")) throw std::runtime_error("sink set-up failed");
    };
    startup = std::make_unique<Startup>(options);
    try {
        blockingWait(startup->bootstrap());
        FAIL() << "start-up went on";
    } catch (const StartupError &e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("service registry")), -1) << e.what();
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("sink set-up failed")), -1) << e.what();
    }
    EXPECT_EQ(startup->window(), nullptr);
    EXPECT_EQ(startup->root(), nullptr);
    EXPECT_FALSE(logged(QStringLiteral("✅ NotificationService eagerly initialized")));
    const auto reports = startup->crashReporter()->readReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().value(QStringLiteral("fatal")).toBool());
}

TEST_F(StartupTest, CloudProjectBlocksAndTheDataFoldersBackendDecideWhetherStartUpGoesOn) {
    // %ENV% is the start-up's environment, %OTHER% another one.
    const QByteArray fields = R"("app_id": "1:2:web:3", "database_url": "https://my-app.firebaseio.com",
        "storage_bucket": "my-app.appspot.com")";
    struct Case {
        const char *name;
        QByteArray config;
        bool embeddedFolder;  // the folder was started on the embedded backends before
        const char *line;     // part of the stop line; empty: start-up goes on
    };
    const Case cases[] = {
        {"missing field", R"({"cloud_projects": {"%ENV%": {"project_id": "my-app", "api_key": "k"}}})", false,
         "missing app_id, database_url, storage_bucket"},
        {"empty key", R"({"cloud_projects": {"%ENV%": {"project_id": "my-app", "api_key": "", )" + fields + "}}}", false,
         "empty api_key"},
        {"unknown field", R"({"cloud_projects": {"%ENV%": {"project_id": "my-app", "api_key": "k", "colour": "x", )" + fields +
                              "}}}", false, "unknown colour"},
        {"complete", R"({"cloud_projects": {"%ENV%": {"project_id": "my-app", "api_key": "k", )" + fields + "}}}", false,
         ""},
        {"embedded folder", R"({"cloud_projects": {"%ENV%": {"project_id": "my-app", "api_key": "k", )" + fields + "}}}",
         true, "\"embedded\""},
        {"other environment", R"({"cloud_projects": {"%OTHER%": {"project_id": "my-app", "api_key": "k", )" + fields +
                                  "}}}", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        options.dataDir = dir.filePath(QStringLiteral("cloud-") + QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        QDir().mkpath(options.dataDir);
        if (c.embeddedFolder) {
            QFile store(QDir(options.dataDir).filePath(QStringLiteral("auth.sqlite")));
            ASSERT_TRUE(store.open(QIODevice::WriteOnly));
        }
        const QString other = options.environmentName == QLatin1String("production") ? QStringLiteral("staging")
                                                                                     : QStringLiteral("production");
        QByteArray text = c.config;
        text.replace("%ENV%", options.environmentName.toUtf8()).replace("%OTHER%", other.toUtf8());
        const QString config = QDir(options.dataDir).filePath(QStringLiteral("cloud.json"));
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        options.configFile = config;
        startup = std::make_unique<Startup>(options);
        if (!*c.line) {
            blockingWait(startup->bootstrap());
            EXPECT_NE(startup->window(), nullptr);
            QFile record(QDir(options.dataDir).filePath(QStringLiteral("cloud_backend.json")));
            ASSERT_TRUE(record.open(QIODevice::ReadOnly));
            // A complete block starts on the project's clients.
            const char *backend = QByteArray(c.name) == "complete" ? "my-app" : "embedded";
            EXPECT_TRUE(record.readAll().contains(backend));
            continue;
        }
        try {
            blockingWait(startup->bootstrap());
            ADD_FAILURE() << "start-up went on";
        } catch (const StartupError &e) {
            const QString what = QString::fromUtf8(e.what());
            EXPECT_FALSE(what.contains(QLatin1Char('\n'))) << e.what();
            EXPECT_TRUE(what.contains(QStringLiteral("cloud initialisation"))) << e.what();
            EXPECT_TRUE(what.contains(QLatin1String(c.line))) << e.what();
            if (c.embeddedFolder) {
                EXPECT_TRUE(what.contains(QStringLiteral("my-app"))) << e.what();
            }
        }
        EXPECT_EQ(startup->window(), nullptr);
        EXPECT_FALSE(QFile::exists(QDir(options.dataDir).filePath(QStringLiteral("cloud_backend.json"))));
    }
}

TEST_F(StartupTest, TheConfiguredVideoHostIsWhereStreamAddressesPoint) {
    const QString config = dir.filePath(QStringLiteral("video.json"));
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"video_host_url": "https://videos.example"})");
    f.close();
    options.configFile = config;
    start();
    EXPECT_EQ(di::getIt<VideoCacheService>()->getRemoteVideoUrl(QStringLiteral("Push Up"), QStringLiteral("720")),
              QStringLiteral("https://videos.example/Push_Up/out_720p/index.m3u8"));
}

TEST_F(StartupTest, AFailingPushPermissionIsLoggedByTheWrapperAndBugReportingStillStarts) {
    struct Case {
        const char *name;
        bool nonStandard;  // thrown: a value that is no standard exception
        const char *logged;
    };
    for (const Case c : {Case{"standard", false, "the permission service is unavailable"},
                         Case{"other", true, "unknown error"}}) {
        SCOPED_TRACE(c.name);
        options.dataDir = dir.filePath(QString::fromLatin1(c.name));
        log.clear();
        ScriptedMessaging messaging(dir.filePath(QStringLiteral("%1-messaging.sqlite").arg(QString::fromLatin1(c.name))));
        messaging.failPermission = !c.nonStandard;
        messaging.failWithNonStandard = c.nonStandard;
        options.messaging = &messaging;
        options.environmentName = QStringLiteral("development");
        start();
        waitForPostFrame();
        EXPECT_TRUE(logged(QStringLiteral("Failed to initialize Firebase messaging after first frame: ") +
                           QString::fromLatin1(c.logged)))
            << log.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(logged(QStringLiteral("📱 Firebase messaging initialized")));
        EXPECT_FALSE(sharedPrefs().getString(NotificationService::kEarlyFcmToken).has_value());
        EXPECT_TRUE(logged(QStringLiteral("🐞 Bug reporting started for development environment")));
        shutDown();  // the messaging goes first
    }
}

TEST_F(StartupTest, NoPushTokenLeavesNothingUnderTheEarlyTokenKey) {
    ScriptedMessaging messaging(dir.filePath(QStringLiteral("messaging.sqlite")));
    messaging.noToken = true;
    options.messaging = &messaging;
    start();
    waitForPostFrame();
    EXPECT_TRUE(logged(QStringLiteral("📱 Firebase messaging initialized")));
    EXPECT_FALSE(sharedPrefs().getString(NotificationService::kEarlyFcmToken).has_value());
    startup.reset();
}

TEST_F(StartupTest, OnlyOutsideProductionDoesTheBugReporterStartWithGestures) {
    struct Case {
        const char *environment;
        std::size_t starts;  // the feedback service's own start, plus the post-frame one
    };
    for (const Case c : {Case{"production", 1}, Case{"staging", 2}}) {
        SCOPED_TRACE(c.environment);
        options.environmentName = QString::fromLatin1(c.environment);
        options.dataDir = dir.filePath(QString::fromLatin1(c.environment));
        start();
        waitForPostFrame();
        std::size_t starts = 0;
        for (const Json &line : recorded(LocalBugReporter::sinkName)) starts += line.at("call") == "start";
        EXPECT_EQ(starts, c.starts);
        startup.reset();
        EmbeddedCloudApp::resetForTests();
        SharedPrefs::resetForTests();
    }
}

TEST_F(StartupTest, TheBackgroundPushHandlerIsRegistered) {
    EmbeddedPushMessaging messaging(dir.filePath(QStringLiteral("messaging.sqlite")));
    options.messaging = &messaging;
    start();
    PushMessage message;
    message.messageId = QStringLiteral("m-42");
    blockingWait(messaging.deliverBackground(message));
    EXPECT_TRUE(logged(QStringLiteral("📨 Background message received: m-42")));
    startup.reset();
}

}  // namespace startup_test
