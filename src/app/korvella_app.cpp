#include "korvella_app.h"

#include "app/app_config.h"
#include "app/korvella_logger.h"
#include "features/alert/cubit/alert_cubit.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

namespace korvella {

void prepareEngine(QQmlEngine &engine) { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

struct KorvellaApp::Private {
    AppOptions options;
    QQmlApplicationEngine engine;
    std::unique_ptr<AlertCubit> alertCubit;
    std::unique_ptr<QQuickWindow> window;
};

KorvellaApp::KorvellaApp(AppOptions options, QObject *parent) : QObject(parent), d(std::make_unique<Private>()) {
    d->options = std::move(options);
    if (!d->options.dataDir.isEmpty() && !QDir().mkpath(d->options.dataDir)) {
        throw StartupError(QStringLiteral("%1: the data folder cannot be created").arg(d->options.dataDir).toStdString());
    }
    AppSettings settings;
    if (!d->options.configFile.isEmpty()) {
        try {
            settings = AppSettings::fromFile(d->options.configFile);
        } catch (const ConfigError &e) {
            throw StartupError(e.what());
        }
    }
    settings.applyEnvironment();
    AppConfig::instance().setSettings(std::move(settings));

    prepareEngine(d->engine);
    d->alertCubit = std::make_unique<AlertCubit>([] { return QStringLiteral("Close"); });
}

KorvellaApp::~KorvellaApp() {
    d->window.reset();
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
