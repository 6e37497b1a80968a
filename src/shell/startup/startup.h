#pragma once

// Start-up: brings the app from a cold start to a running root view. The
// crash hooks go in first; then the steps run in order, each awaited, inside
// one guarded context; after the first frame three initialisers run, each
// failure logged and never fatal.

#include "platform/cloud/cloud_app.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <stdexcept>

class QQmlApplicationEngine;
class QQuickWindow;

namespace korvella {

class AppRoot;
class GuardedTask;
class FrameScheduler;
class LocalCrashReporter;
class PushMessagingProtocol;
class RandomSource;
struct HostChannels;
struct PushMessage;

namespace di {
class ServiceLocator;
}

// Start-up stopped: one line for the user, naming the step when a step failed.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The start-up environment name, a build option ("production" unless the
// build says otherwise).
QString startupEnvironmentName();

struct StartupOptions {
    QString dataDir;     // created when missing
    QString configFile;  // cloud and SDK settings; empty: the embedded backends
    QString environmentName = startupEnvironmentName();
    AppCheckOptions appCheck;
    // The host's channels and push messaging; none: the registry makes its own.
    HostChannels *channels = nullptr;
    PushMessagingProtocol *messaging = nullptr;
    // Runs the post-frame work; none: after the root window's first frame.
    FrameScheduler *frames = nullptr;
    // The tracking-permission question; none: the question in the root window.
    std::function<QCoro::Task<bool>()> askTracking;
    // Where the Live Activity program reads; empty: its usual place.
    QString appGroupsDir;
    // The plan generator's random picks; none: fresh entropy for each pick.
    RandomSource *generatorRandom = nullptr;
    // The order of the insights charts; none: fresh entropy for each pick.
    RandomSource *chartRandom = nullptr;
    // Told each service the registry has constructed (tests).
    std::function<void(const QString &service)> constructed;
    // Registers fakes in place of the registry's own rows before it runs
    // (tests; see DependencyContext::overrides).
    std::function<void(di::ServiceLocator &locator)> overrides;
};

class Startup : public QObject {
    Q_OBJECT
public:
    explicit Startup(StartupOptions options, QObject *parent = nullptr);
    ~Startup() override;

    // Runs every step. Throws StartupError naming the step that failed; the
    // failure has been logged and recorded as a fatal report by then.
    QCoro::Task<void> bootstrap();

    QQmlApplicationEngine &engine();
    AppRoot *root() const;
    QQuickWindow *window() const;
    const StartupOptions &options() const;
    di::ServiceLocator &locator() const;
    LocalCrashReporter *crashReporter() const;
    bool postFrameFinished() const;

Q_SIGNALS:
    // The three post-frame initialisers have run.
    void postFrameServicesFinished();

private:
    void prepareDataFolder();
    QCoro::Task<void> initializeFirebase();
    void validateAppCheckTokenInBackground();
    GuardedTask checkAppCheckToken();
    void initializeCrashlytics(const QString &name);
    void initializeAppConfig(const QString &name);
    void initializeCoreServices();
    void runRootView();
    // The tracking question in the root window; throws while there is none.
    QCoro::Task<bool> askTrackingInWindow();
    // Runs the three initialisers in turn; resumes only while start-up lives.
    GuardedTask initializePostFrameServices();
    // The initialisers and their wrapper take what they use by value: they
    // may run on after start-up has gone.
    static QCoro::Task<void> runPostFrameInitializer(QString name, std::function<QCoro::Task<void>()> initializer);
    static QCoro::Task<void> requestAppTrackingTransparency();
    static QCoro::Task<void> initializeFirebaseMessaging(QPointer<PushMessagingProtocol> messaging);
    static QCoro::Task<void> initializeBugReporting(QString environmentName);
    static QCoro::Task<void> firebaseMessagingBackgroundHandler(PushMessage message);

    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace korvella
