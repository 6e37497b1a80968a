#pragma once

#include "shell/startup/startup.h"

#include <QObject>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace korvella {

// What the host hands the library at start.
struct AppOptions {
    QString dataDir;     // app-private data folder (created when missing)
    QString configFile;  // cloud and SDK settings; empty means the embedded backends
};

// Adds the module's import path, as the host and the view tests need it.
void prepareEngine(QQmlEngine &engine);

// The library's entry point for callers that start the app in one call:
// runs start-up to the end and keeps it.
class KorvellaApp : public QObject {
    Q_OBJECT
public:
    // Throws StartupError when a start-up step fails.
    explicit KorvellaApp(AppOptions options, QObject *parent = nullptr);
    ~KorvellaApp() override;

    // The root window start-up created.
    QQuickWindow *showRootWindow();
    Startup &startup();

private:
    std::unique_ptr<Startup> startup_;
};

}  // namespace korvella
