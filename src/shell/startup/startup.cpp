#include "shell/startup/startup.h"

#include "shell/app_config.h"
#include "shell/catalogue_record_texts.h"
#include "shell/crash_reporting.h"
#include "shell/frame/custom_material_app.h"
#include "shell/frame/permission_prompt_controller.h"
#include "shell/root/app_root.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "shell/registry/configure_dependencies.h"
#include "shell/registry/service_locator.h"
#include "platform/cloud/bug_reporter.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/cloud/push_messaging.h"
#include "platform/device/platform_info.h"
#include "platform/device/host_channel.h"
#include "platform/device/screen_orientation.h"
#include "platform/device/shared_prefs.h"
#include "platform/device/video_caching_proxy.h"
#include "ui/icons/icon_fonts.h"
#include "ui/network_image_cache.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/notification_service.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/stat.h>
#include <QFileInfo>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <optional>

#ifndef KORVELLA_ENVIRONMENT
#define KORVELLA_ENVIRONMENT "production"
#endif

namespace korvella {

QString startupEnvironmentName() { return QStringLiteral(KORVELLA_ENVIRONMENT); }

namespace {

void logLine(const QString &message, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::info) {
    KorvellaLogger::log(message, level);
}

EAppEnvironment appEnvironmentFor(const QString &name) {
    if (name == QLatin1String("development")) return EAppEnvironment::development;
    if (name == QLatin1String("staging")) return EAppEnvironment::staging;
    return EAppEnvironment::production;
}

// Calls back once, after the window's next frame has been drawn.
class WindowFrameScheduler : public FrameScheduler {
public:
    explicit WindowFrameScheduler(QQuickWindow *window) : window_(window) {}
    void addPostFrameCallback(std::function<void()> callback) override {
        QObject::connect(window_, &QQuickWindow::frameSwapped, window_, std::move(callback), Qt::SingleShotConnection);
    }

private:
    QQuickWindow *window_;
};

}  // namespace

struct Startup::Private {
    StartupOptions options;
    // The engine's cache of network images; outlives the engine.
    std::unique_ptr<NetworkImageCacheFactory> imageCache;
    std::unique_ptr<QQmlApplicationEngine> engine = std::make_unique<QQmlApplicationEngine>();
    // The registry's context, and the start-up layers looked up from it.
    std::optional<di::DependencyContext> context;
    std::shared_ptr<CrashReporterProtocol> crashReporter;
    std::shared_ptr<EmbeddedAppCheck> appCheck;
    std::shared_ptr<VideoCachingProxy> videoProxy;
    std::unique_ptr<WindowFrameScheduler> windowFrames;
    CatalogueRecordTexts recordTexts;
    std::unique_ptr<AppRoot> root;
    bool postFrameFinished = false;
    bool hooksInstalled = false;
    // The process's text rendering before the root view set its own.
    std::optional<QQuickWindow::TextRenderType> previousTextRenderType;
};

Startup::Startup(StartupOptions options, QObject *parent) : QObject(parent), d(std::make_unique<Private>()) {
    d->options = std::move(options);
}

Startup::~Startup() {
    d->root.reset();
    di::ServiceLocator::instance().reset();
    if (d->videoProxy) d->videoProxy->stop();
    setRecordTexts(nullptr);
    if (d->hooksInstalled) CrashReporting::installHooks(nullptr);
    if (d->previousTextRenderType) QQuickWindow::setTextRenderType(*d->previousTextRenderType);
    // What the app and its services wrote last is on disk before it ends.
    SharedPrefs::flush();
}

QQmlApplicationEngine &Startup::engine() { return *d->engine; }
AppRoot *Startup::root() const { return d->root.get(); }
QQuickWindow *Startup::window() const { return d->root ? d->root->window() : nullptr; }
const StartupOptions &Startup::options() const { return d->options; }
di::ServiceLocator &Startup::locator() const { return di::ServiceLocator::instance(); }
LocalCrashReporter *Startup::crashReporter() const { return dynamic_cast<LocalCrashReporter *>(d->crashReporter.get()); }
bool Startup::postFrameFinished() const { return d->postFrameFinished; }

void Startup::prepareDataFolder() {
    // Everything the app creates is its owner's alone from the start: the
    // stores' side files, caches and pictures included (a mode set after
    // creation leaves a window, and misses files made by libraries).
    ::umask(S_IRWXG | S_IRWXO);
    const QString dataDir = d->options.dataDir;
    if (dataDir.isEmpty() || !QDir().mkpath(dataDir)) {
        throw StartupError(QStringLiteral("%1: the data folder cannot be created").arg(dataDir).toStdString());
    }
    // A folder the app cannot write to is reported now, not at the first save.
    if (!QFileInfo(dataDir).isWritable()) {
        throw StartupError(QStringLiteral("%1: the data folder is read-only").arg(dataDir).toStdString());
    }
    QFile::setPermissions(dataDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QCoro::Task<void> Startup::bootstrap() {
    prepareDataFolder();
    auto &locator = di::ServiceLocator::instance();
    locator.reset();
    d->context.emplace(di::DependencyContext{
        .dataDir = d->options.dataDir,
        .appCheck = d->options.appCheck,
        .channels = d->options.channels,
        .messaging = d->options.messaging,
        .engine = d->engine.get(),
        .askTracking = d->options.askTracking ? d->options.askTracking
                                              : [self = QPointer<Startup>(this)]() -> QCoro::Task<bool> {
                                                    if (!self) throw std::runtime_error("the app has ended");
                                                    return self->askTrackingInWindow();
                                                },
        .appGroupsDir = d->options.appGroupsDir,
        .generatorRandom = d->options.generatorRandom,
        .chartRandom = d->options.chartRandom,
        .constructed = d->options.constructed,
        .overrides = d->options.overrides,
    });
    di::registerStartupLayers(locator, *d->context);
    // The two hooks first: failures are reported from here on.
    d->crashReporter = locator.get<CrashReporterProtocol>();
    CrashReporting::installHooks(d->crashReporter.get());
    d->hooksInstalled = true;
    QObject::connect(d->engine.get(), &QQmlEngine::warnings, this, &CrashReporting::onQmlWarnings);

    QString step;
    try {
        step = QStringLiteral("UI binding");
        if (!QCoreApplication::instance()) throw std::logic_error("no Qt application exists");
        d->engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        d->imageCache = installNetworkImageCache(*d->engine, d->options.dataDir);

        step = QStringLiteral("environment");
        const QString name = d->options.environmentName;
        logLine(QStringLiteral("🚀 Starting app in %1 environment").arg(name));

        step = QStringLiteral("cloud initialisation");
        co_await initializeFirebase();

        step = QStringLiteral("preferences store");
        SharedPrefs::setStoreFile(QDir(d->options.dataDir).filePath(QStringLiteral("preferences.ini")));
        co_await sharedPrefs().init();

        step = QStringLiteral("video caching proxy");
        d->videoProxy = locator.get<VideoCachingProxy>();
        if (!d->videoProxy->start()) throw std::runtime_error("the video caching proxy cannot listen on 127.0.0.1");
        logLine(QStringLiteral("🎬 Video caching proxy listening on 127.0.0.1:%1").arg(d->videoProxy->port()));

        step = QStringLiteral("app configuration");
        initializeAppConfig(name);

        step = QStringLiteral("screen orientation");
        ScreenOrientation::setPreferredOrientations({DeviceOrientation::portraitUp});

        step = QStringLiteral("service registry");
        di::configureDependencies(locator, *d->context);

        step = QStringLiteral("core services");
        initializeCoreServices();

        step = QStringLiteral("background push handler");
        locator.get<PushMessagingProtocol>()->setBackgroundHandler(&Startup::firebaseMessagingBackgroundHandler);

        step = QStringLiteral("root view");
        runRootView();

        FrameScheduler *frames = d->options.frames;
        if (!frames) {
            d->windowFrames = std::make_unique<WindowFrameScheduler>(d->root->window());
            frames = d->windowFrames.get();
        }
        frames->addPostFrameCallback([self = QPointer<Startup>(this)] {
            if (self) runGuarded(self.data(), QStringLiteral("post-frame initialisers"), &Startup::initializePostFrameServices);
        });
    } catch (...) {
        // The guard handler: logged and recorded as fatal; start-up stops.
        const std::exception_ptr error = std::current_exception();
        const QString text = describeCurrentException();
        CrashReporting::onUncaught(error, QStringLiteral("bootstrap: ") + step);
        throw StartupError(QStringLiteral("start-up failed at step \"%1\": %2").arg(step, text).toStdString());
    }
}

QCoro::Task<void> Startup::initializeFirebase() {
    const QString &name = d->options.environmentName;
    AppSettings settings;
    if (!d->options.configFile.isEmpty()) settings = AppSettings::fromFile(d->options.configFile);
    settings.applyEnvironment();
    AppConfig::instance().setSettings(std::move(settings));
    // A data folder keeps the backend it was first started with.
    const std::optional<RestCloudOptions> project = di::cloudProjectFor(name);
    di::checkDataFolderBackend(d->options.dataDir, project ? project->projectId : QStringLiteral("embedded"));
    di::recordDataFolderBackend(d->options.dataDir, project ? project->projectId : QStringLiteral("embedded"));
    try {
        CloudAppOptions appOptions;
        if (project) appOptions.projectId = project->projectId;
        EmbeddedCloudApp::initializeDefault(appOptions);
    } catch (const CloudAppError &e) {
        if (e.code() != QLatin1String("duplicate-app")) throw;
        logLine(QStringLiteral("⚠️ Firebase already initialized, skipping"), EKorvellaLoggerLevels::warning);
    }
    d->appCheck = di::getIt<EmbeddedAppCheck>();
    try {
        d->appCheck->activate(false);
        logLine(QStringLiteral("🛡️ Firebase App Check activated (debug: false)"));
        validateAppCheckTokenInBackground();
    } catch (const std::exception &e) {
        logLine(QStringLiteral("🛡️ App Check activation FAILED: %1").arg(QString::fromUtf8(e.what())),
                EKorvellaLoggerLevels::error);
    }
    initializeCrashlytics(name);
    logLine(QStringLiteral("🔥 Firebase initialized for %1 environment").arg(name));
    co_return;
}

void Startup::validateAppCheckTokenInBackground() {
    runGuarded(this, QStringLiteral("App Check token check"), &Startup::checkAppCheckToken);
}

GuardedTask Startup::checkAppCheckToken() {
    try {
        const std::optional<QString> token = co_await d->appCheck->getToken(true);
        logLine(token ? QStringLiteral("🛡️ App Check token: obtained") : QStringLiteral("🛡️ App Check token: NULL"));
    } catch (const std::exception &e) {
        logLine(QStringLiteral("🛡️ App Check token validation FAILED: %1").arg(QString::fromUtf8(e.what())),
                EKorvellaLoggerLevels::error);
    }
}

void Startup::initializeCrashlytics(const QString &name) {
    try {
        // The version the platform reports is set again once AppConfig knows it.
        CrashReporting::initializeCrashlytics(name, QCoreApplication::applicationVersion());
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Failed to initialize Firebase Crashlytics: %1").arg(QString::fromUtf8(e.what())),
                EKorvellaLoggerLevels::error);
    }
}

void Startup::initializeAppConfig(const QString &name) {
    AppConfig &config = AppConfig::instance();
    config.initialize(appEnvironmentFor(name), *di::getIt<PlatformInfoProtocol>());
    if (const auto version = config.version()) CrashReporting::setCustomKey(QStringLiteral("app_version"), *version);
    logLine(QStringLiteral("⚙️ AppConfig initialized for %1 environment").arg(name));
}

void Startup::initializeCoreServices() {
    try {
        di::getIt<NotificationService>();
        logLine(QStringLiteral("✅ NotificationService eagerly initialized"));
        logLine(QStringLiteral("🔧 Core services initialized successfully"));
    } catch (const std::exception &e) {
        logLine(QStringLiteral("❌ Failed to initialize core services: %1").arg(QString::fromUtf8(e.what())),
                EKorvellaLoggerLevels::error);
        throw;
    }
}

void Startup::runRootView() {
    setRecordTexts(&d->recordTexts);
    // Every text of the app is drawn by the platform's glyph rasteriser, not
    // through Qt Quick's distance-field glyph cache: on the OpenGL scene graph
    // Qt 6.4's cache copies each new glyph's whole field into its texture
    // image, and a glyph whose field is taller than the area the cache set
    // aside for it (Font Awesome's running figure on the train hub's tab bar
    // is one) is copied past the end of that image, over whatever the heap
    // holds beyond it. Set before the first view is made: a text item takes
    // its rendering when it is created.
    if (!d->previousTextRenderType) d->previousTextRenderType = QQuickWindow::textRenderType();
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    // The chrome draws its icons from these fonts from its first frame.
    IconFonts::ensureLoaded();
    d->root = std::make_unique<AppRoot>(di::ServiceLocator::instance(), *d->engine,
                                        AppRootEnvironment{.dataDir = d->options.dataDir});
    d->root->show();
    if (QQuickWindow *shown = d->root->window()) ScreenOrientation::applyTo(*shown);
    logLine(QStringLiteral("Root view shown"));
}

QCoro::Task<bool> Startup::askTrackingInWindow() {
    if (!d->root || !d->root->frame()) throw std::runtime_error("the app window is not shown");
    return d->root->frame()->permissionPrompt()->ask(trackingPermissionPromptTexts());
}

GuardedTask Startup::initializePostFrameServices() {
    std::function<QCoro::Task<void>()> tracking = [] { return requestAppTrackingTransparency(); };
    co_await runPostFrameInitializer(QStringLiteral("App Tracking Transparency"), std::move(tracking));
    std::function<QCoro::Task<void>()> messaging = [m = QPointer<PushMessagingProtocol>(
                                                         di::getIt<PushMessagingProtocol>().get())] {
        return initializeFirebaseMessaging(m);
    };
    co_await runPostFrameInitializer(QStringLiteral("Firebase messaging"), std::move(messaging));
    std::function<QCoro::Task<void>()> bugReporting = [name = d->options.environmentName] {
        return initializeBugReporting(name);
    };
    co_await runPostFrameInitializer(QStringLiteral("Bug reporting"), std::move(bugReporting));
    d->postFrameFinished = true;
    Q_EMIT postFrameServicesFinished();
}

QCoro::Task<void> Startup::runPostFrameInitializer(QString name, std::function<QCoro::Task<void>()> initializer) {
    // Whatever an initialiser throws ends that initialiser only.
    try {
        co_await initializer();
    } catch (...) {
        const QString error = describeCurrentException();
        KorvellaLogger::log(QStringLiteral("Failed to initialize %1 after first frame: %2").arg(name, error),
                            EKorvellaLoggerLevels::error,
                            exceptionTypeName(std::current_exception()) + QStringLiteral(": ") + error,
                            QStringLiteral("post-frame: ") + name);
    }
}

QCoro::Task<void> Startup::requestAppTrackingTransparency() {
    try {
        auto &locator = di::ServiceLocator::instance();
        if (locator.isRegistered<AnalyticsService>()) {
            const std::shared_ptr<AnalyticsService> analytics = locator.get<AnalyticsService>();
            co_await analytics->requestAppTrackingTransparency();
            logLine(QStringLiteral("📱 App Tracking Transparency permission requested"));
        } else {
            logLine(QStringLiteral("⚠️ AnalyticsService not yet available for ATT request"), EKorvellaLoggerLevels::warning);
        }
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Failed to request App Tracking Transparency: %1").arg(QString::fromUtf8(e.what())),
                EKorvellaLoggerLevels::error);
    }
}

QCoro::Task<void> Startup::initializeFirebaseMessaging(QPointer<PushMessagingProtocol> messaging) {
    // A failure of the request goes to the wrapper.
    if (!messaging) throw std::runtime_error("push messaging has ended");
    co_await messaging->requestPermission();
    if (!messaging) throw std::runtime_error("push messaging has ended");
    try {
        const std::optional<QString> token = co_await messaging->token();
        if (token) {
            sharedPrefs().setString(NotificationService::kEarlyFcmToken, *token);
            logLine(QStringLiteral("📱 Early FCM token obtained"));
        }
    } catch (const std::exception &e) {
        logLine(QStringLiteral("⚠️ Failed to get early FCM token: %1").arg(QString::fromUtf8(e.what())),
                EKorvellaLoggerLevels::warning);
    }
    logLine(QStringLiteral("📱 Firebase messaging initialized"));
}

QCoro::Task<void> Startup::initializeBugReporting(QString name) {
    if (name == QLatin1String("production")) co_return;
    try {
        auto reporter = di::getIt<BugReporter>();
        QStringList gestures;
        gestures << QStringLiteral("shake") << QStringLiteral("screenshot");
        co_await reporter->start(AppConfig::instance().feedbackReportToken(), gestures, QStringLiteral("verbose"));
        logLine(QStringLiteral("🐞 Bug reporting started for %1 environment").arg(name));
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Failed to start bug reporting: %1").arg(QString::fromUtf8(e.what())),
                EKorvellaLoggerLevels::error);
    }
}

QCoro::Task<void> Startup::firebaseMessagingBackgroundHandler(PushMessage message) {
    if (!EmbeddedCloudApp::hasDefault()) EmbeddedCloudApp::initializeDefault(CloudAppOptions{});
    logLine(QStringLiteral("📨 Background message received: %1").arg(message.messageId));
    co_return;
}

}  // namespace korvella
