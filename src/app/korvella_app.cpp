#include "app/korvella_app.h"

#include "app/app_config.h"
#include "app/app_stores.h"
#include "app/catalogue_record_texts.h"
#include "app/crash_reporting.h"
#include "authentication/provider_sign_in_dialog.h"
#include "core/async.h"
#include "core/blocking_wait.h"
#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_cubit.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/device/desktop_platform_info.h"
#include "platform/device/shared_prefs.h"

#include <qcoro/qcorotask.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

namespace korvella {

void prepareEngine(QQmlEngine &engine) { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

struct KorvellaApp::Private {
    AppOptions options;
    QQmlApplicationEngine engine;
    std::unique_ptr<LocalCrashReporter> crashReporter;
    std::unique_ptr<DialogProviderSignInPrompt> providerPrompt;
    std::unique_ptr<AppStores> stores;
    CatalogueRecordTexts recordTexts;
    std::unique_ptr<AlertCubit> alertCubit;
    std::unique_ptr<QQuickWindow> window;
};

KorvellaApp::KorvellaApp(AppOptions options, QObject *parent) : QObject(parent), d(std::make_unique<Private>()) {
    d->options = std::move(options);
    const QString dataDir = d->options.dataDir;
    if (dataDir.isEmpty() || !QDir().mkpath(dataDir)) {
        throw StartupError(QStringLiteral("%1: the data folder cannot be created").arg(dataDir).toStdString());
    }
    // A folder the app cannot write to is reported now, not at the first save.
    if (!QFileInfo(dataDir).isWritable()) {
        throw StartupError(QStringLiteral("%1: the data folder is read-only").arg(dataDir).toStdString());
    }
    QFile::setPermissions(dataDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Failures are reported from the first step on.
    d->crashReporter = std::make_unique<LocalCrashReporter>(QDir(dataDir).filePath(QStringLiteral("crash_reports.jsonl")));
    CrashReporting::installHooks(d->crashReporter.get());
    // A failed start-up destroys the reporter with this object, whose
    // destructor does not run: the hooks must not outlive it.
    struct HooksGuard {
        bool started = false;
        ~HooksGuard() {
            if (!started) CrashReporting::installHooks(nullptr);
        }
    } hooks;
    AppSettings settings;
    if (!d->options.configFile.isEmpty()) {
        try {
            settings = AppSettings::fromFile(d->options.configFile);
        } catch (const ConfigError &e) {
            throw StartupError(e.what());
        }
    }
    settings.applyEnvironment();
    const QString bundleId = settings.bundleId;
    const QString systemVersion = settings.systemVersion;
    AppConfig::instance().setSettings(std::move(settings));

    const QString environment = QStringLiteral("production");
    CrashReporting::initializeCrashlytics(environment, QCoreApplication::applicationVersion());

    SharedPrefs::setStoreFile(QDir(dataDir).filePath(QStringLiteral("preferences.ini")));
    try {
        blockingWait(sharedPrefs().init());
    } catch (const std::exception &e) {
        throw StartupError(e.what());
    }

    try {
        d->providerPrompt = std::make_unique<DialogProviderSignInPrompt>(d->engine);
        d->stores = std::make_unique<AppStores>(dataDir, sharedPrefs(), d->providerPrompt.get());
    } catch (const StorageError &e) {
        throw StartupError(e.what());
    }

    DesktopPlatformInfo platform(bundleId, systemVersion);
    AppConfig::instance().initialize(EAppEnvironment::production, platform);

    prepareEngine(d->engine);
    QObject::connect(&d->engine, &QQmlEngine::warnings, this, &CrashReporting::onQmlWarnings);
    setRecordTexts(&d->recordTexts);
    d->alertCubit = std::make_unique<AlertCubit>();
    hooks.started = true;
}

KorvellaApp::~KorvellaApp() {
    d->window.reset();
    setRecordTexts(nullptr);
    CrashReporting::installHooks(nullptr);
}

QQuickWindow *KorvellaApp::showRootWindow() {
    QQmlComponent component(&d->engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/app/view/KorvellaRoot.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("alertCubit"), QVariant::fromValue(d->alertCubit.get())}}));
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    if (!window) {
        throw StartupError(("The root view could not be created: " + component.errorString()).toStdString());
    }
    root.release();
    d->window.reset(window);
    KorvellaLogger::log(QStringLiteral("Root view shown"), EKorvellaLoggerLevels::info);
    return window;
}

}  // namespace korvella
