#include "shell/startup/korvella_app.h"

#include "core/blocking_wait.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace korvella {

void prepareEngine(QQmlEngine &engine) { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

namespace {
StartupOptions startupOptionsFor(const AppOptions &app) {
    StartupOptions options;
    options.dataDir = app.dataDir;
    options.configFile = app.configFile;
    return options;
}
}  // namespace

KorvellaApp::KorvellaApp(AppOptions options, QObject *parent)
    : QObject(parent), startup_(std::make_unique<Startup>(startupOptionsFor(options))) {
    blockingWait(startup_->bootstrap());
}

KorvellaApp::~KorvellaApp() = default;

QQuickWindow *KorvellaApp::showRootWindow() { return startup_->window(); }
Startup &KorvellaApp::startup() { return *startup_; }

}  // namespace korvella
