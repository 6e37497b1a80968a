// The desktop host: starts the library in a phone-sized window.

#include "features/assistant/cubit/assistant_cubit.h"
#include "shell/router/developer_routes.h"
#include "shell/root/app_root.h"
#include "navigation/route.h"
#include "navigation/route_table.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "core/async.h"
#include "shell/startup/startup.h"
#include "core/blocking_wait.h"
#include "core/korvella_logger.h"
#include "core/local_time.h"
#include "core/log_bounds.h"
#include "core/posted_events_drain.h"
#include "platform/cloud/push_messaging.h"
#include "platform/device/desktop_host.h"
#include "platform/device/host_channel.h"
#include "ui/keyboard_inset.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

namespace {

int fail(const QString &message) {
    std::fprintf(stderr, "korvella-desktop: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char **argv) {
    // The zone read once, before any thread starts (local_time.h).
    korvella::LocalZone::pinSystemZone();
    // The arguments are read before the application exists, so that a bad
    // flag is reported even where no display can be opened.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Korvella, the personal-training app, on the desktop."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("App data folder."), QStringLiteral("DIR"));
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Cloud settings file (JSON)."), QStringLiteral("FILE"));
    const QCommandLineOption shot(QStringLiteral("screenshot"),
                                  QStringLiteral("Render the first page headless to a PNG and exit."), QStringLiteral("FILE"));
    const QCommandLineOption deepLink(QStringLiteral("deep-link"),
                                      QStringLiteral("Open the app with a deep link (its path and query)."), QStringLiteral("URL"));
    const QCommandLineOption push(QStringLiteral("push"),
                                  QStringLiteral("Open the app with a push message: a JSON file with data, title, body."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption keyboardInset(QStringLiteral("keyboard-inset"),
                                           QStringLiteral("Simulate an on-screen keyboard this many pixels tall."),
                                           QStringLiteral("PX"));
    const QCommandLineOption route(QStringLiteral("route"),
                                   QStringLiteral("For developers: open this route after start-up (its default record)."),
                                   QStringLiteral("NAME"));
    const QCommandLineOption coachMode(QStringLiteral("coach-mode"),
                                       QStringLiteral("For developers: open the app-wide coach in this mode after "
                                                      "start-up (e.g. onboarding)."),
                                       QStringLiteral("NAME"));
    const QCommandLineOption debugLog(QStringLiteral("debug-log"),
                                      QStringLiteral("Also write the app's debug lines (they name records; off by default "
                                                     "in release builds; also KORVELLA_DEBUG_LOG=1)."));
    parser.addOptions({dataDir, config, shot, deepLink, push, keyboardInset, route, coachMode, debugLog});
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "korvella-desktop: %s\n\n%s", qPrintable(parser.errorText()), qPrintable(parser.helpText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("korvella-desktop %s\n", KORVELLA_VERSION);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "korvella-desktop: unexpected argument %s\n\n%s",
                     qPrintable(parser.positionalArguments().first()), qPrintable(parser.helpText()));
        return 2;
    }

    korvella::applyAppLogLevels(parser.isSet(debugLog) || qEnvironmentVariableIntValue("KORVELLA_DEBUG_LOG") == 1 ||
                                korvella::kDebugLogByDefault);

    if (parser.isSet(route) && parser.isSet(coachMode)) {
        std::fprintf(stderr, "korvella-desktop: --route and --coach-mode cannot be used together\n");
        return 2;
    }
    std::optional<QString> routeName;
    if (parser.isSet(route)) {
        QStringList names;
        for (const korvella::router::RouteRow &row : korvella::router::appRouteRows())
            if (row.name) names << QString::fromLatin1(row.name);
        if (!names.contains(parser.value(route))) {
            std::fprintf(stderr, "korvella-desktop: unknown route %s; the routes are:\n  %s\n",
                         qPrintable(parser.value(route)), qPrintable(names.join(QStringLiteral("\n  "))));
            return 2;
        }
        routeName = parser.value(route);
    }

    if (parser.isSet(keyboardInset)) {
        bool ok = false;
        const double inset = parser.value(keyboardInset).toDouble(&ok);
        if (!ok || inset < 0 || !std::isfinite(inset)) {
            return fail(QStringLiteral("--keyboard-inset needs a number of pixels, 0 or more"));
        }
        korvella::KeyboardInset::setSimulatedInset(inset);
    }

    const bool screenshot = parser.isSet(shot);
    if (screenshot) {
        // A screenshot needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication app(argc, argv);
    const korvella::DrainPostedEventsAtExit drainAtExit;
    QGuiApplication::setApplicationName(QStringLiteral("Korvella"));
    QGuiApplication::setOrganizationName(QStringLiteral("Korvella"));
    QGuiApplication::setApplicationVersion(QStringLiteral(KORVELLA_VERSION));

    korvella::StartupOptions options;
    options.dataDir = parser.isSet(dataDir) ? parser.value(dataDir)
                                            : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    options.configFile = parser.value(config);

    // The message this start brings, if any: a running instance takes it
    // over and this start ends.
    std::optional<Json> handOff;
    if (parser.isSet(deepLink)) {
        handOff = Json{{"deepLink", parser.value(deepLink).toStdString()}};
    } else if (parser.isSet(push)) {
        QString error;
        const auto message = korvella::readPushMessageFile(parser.value(push), &error);
        if (!message) return fail(error);
        handOff = Json{{"push", *message}};
    }
    const QString socketPath = korvella::SingleInstance::socketPathIn(options.dataDir);
    if (handOff && !screenshot && korvella::SingleInstance::handOff(socketPath, *handOff)) return 0;

    try {
        QDir().mkpath(options.dataDir);
        korvella::HostChannels channels;
        korvella::EmbeddedPushMessaging messaging(QDir(options.dataDir).filePath(QStringLiteral("messaging.sqlite")));
        korvella::DesktopHost host(channels, &messaging);
        options.channels = &channels;
        options.messaging = &messaging;
        korvella::Startup startup(options);
        korvella::blockingWait(startup.bootstrap());
        QQuickWindow *window = startup.window();
        korvella::SingleInstance instance(socketPath);
        if (!screenshot) {
            instance.listen();
            QObject::connect(&instance, &korvella::SingleInstance::handOffReceived, &app,
                             [&host](const Json &message) { host.deliverHandOff(message); });
        }
        // This start's own message goes in once start-up is done.
        if (handOff) QTimer::singleShot(0, &app, [&host, &handOff] { host.deliverHandOff(*handOff); });
        korvella::router::StackHostModel *pages = startup.root()->rootHost();
        // Runs `then` once the root router's first page stands in its place:
        // until the guard has chosen the route, the window shows only its
        // background.
        auto whenPageInPlace = [pages, window](std::function<void()> then) {
            if (pages->pageInPlace()) {
                then();
            } else {
                QObject::connect(pages, &korvella::router::StackHostModel::pageInPlaceChanged, window, then,
                                 Qt::SingleShotConnection);
            }
        };
        int result = 1;
        bool saved = false;
        auto save = [&] {
            if (std::exchange(saved, true)) return;
            const QString file = parser.value(shot);
            const QImage image = window->grabWindow();
            if (image.isNull() || !image.save(file, "PNG")) {
                std::fprintf(stderr, "korvella-desktop: cannot write %s\n", qPrintable(file));
                result = 1;
            } else {
                result = 0;
            }
            QGuiApplication::exit(result);
        };
        // The frame is taken once the page has ended its entrance: when the
        // window has drawn no new frame for a quarter of a second. A page that
        // animates for as long as it is shown (the landing page's circle)
        // never goes quiet: its frame is taken 3 s after the page stood in
        // place, when every entrance has ended (the landing page's texts come
        // in within 2.8 s, the sign-in sheet within 2.5 s).
        QTimer quiet;
        quiet.setSingleShot(true);
        quiet.setInterval(250);
        QObject::connect(&quiet, &QTimer::timeout, window, save);
        QTimer settleLimit;
        settleLimit.setSingleShot(true);
        settleLimit.setInterval(3000);
        QObject::connect(&settleLimit, &QTimer::timeout, window, save);
        auto saveSettledFrame = [&] {
            QObject::connect(window, &QQuickWindow::frameSwapped, &quiet, [&quiet] { quiet.start(); });
            quiet.start();
            settleLimit.start();
            window->update();
        };
        // The developer's route: pushed through the root router once the
        // first page is in place (the guard and the placement apply); the
        // picture waits for its page.
        QTimer routeShown;
        routeShown.setInterval(50);
        if (routeName) {
            QObject::connect(&routeShown, &QTimer::timeout, window, [&] {
                if (!pages->router() || !korvella::isRouteOnScreen(*pages->router(), *routeName) ||
                    !pages->pageInPlace())
                    return;
                routeShown.stop();
                if (screenshot) saveSettledFrame();
            });
            whenPageInPlace([&] {
                // A nested route, or one whose record comes from the data,
                // has an opener of its own.
                if (korvella::DeveloperRouteOpener open = korvella::developerRouteOpener(*routeName)) {
                    korvella::runDetached(open(QPointer<korvella::router::StackRouter>(pages->router())));
                    routeShown.start();
                    return;
                }
                korvella::runDetached(
                    [router = QPointer<korvella::router::StackRouter>(pages->router()),
                     name = *routeName]() -> QCoro::Task<void> {
                        if (!router) co_return;
                        korvella::router::RouteValue route{name, nullptr, {}};
                        auto pushed = router->push(std::move(route));
                        co_await std::move(pushed);
                    },
                    QStringLiteral("developer route ") + *routeName);
                routeShown.start();
            });
        } else if (parser.isSet(coachMode)) {
            // The developer's coach mode: opened on the app-wide coach once the
            // first page is in place; a mode it cannot open now stops the
            // program with the modes it can.
            whenPageInPlace([&] {
                korvella::AssistantCubit *coach = startup.root()->assistantCubit();
                const QString wanted = parser.value(coachMode);
                QStringList openable;
                for (korvella::AssistantMode m : korvella::EnumTraits<korvella::AssistantMode>::values) {
                    // "none" closes the coach and "workoutCreation" has no opening of its own.
                    if (m == korvella::AssistantMode::none || m == korvella::AssistantMode::workoutCreation) continue;
                    const QString name = korvella::storedName(m);
                    if (coach && coach->canOpenMode(name)) openable << name;
                }
                if (!openable.contains(wanted)) {
                    std::fprintf(stderr, "korvella-desktop: the coach cannot open in mode %s; the modes it can open are:\n  %s\n",
                                 qPrintable(wanted), qPrintable(openable.join(QStringLiteral("\n  "))));
                    result = 2;
                    QGuiApplication::exit(2);
                    return;
                }
                coach->toggleMode(wanted);
                routeShown.start();
            });
            QObject::connect(&routeShown, &QTimer::timeout, window, [&] {
                korvella::AssistantCubit *coach = startup.root()->assistantCubit();
                if (!coach || coach->state().mode != korvella::fromString(parser.value(coachMode).toStdString(),
                                                                          korvella::AssistantMode::none) ||
                    !coach->state().isActive())
                    return;
                routeShown.stop();
                std::printf("korvella-desktop: the coach is open in mode %s\n", qPrintable(parser.value(coachMode)));
                std::fflush(stdout);
                if (screenshot) saveSettledFrame();
            });
        } else if (screenshot) {
            whenPageInPlace(saveSettledFrame);
        }
        if (screenshot) {
            // No page at all: grab what there is.
            QTimer::singleShot(10000, window, [&] {
                if (saved) return;
                std::fprintf(stderr, "korvella-desktop: no page was shown within 10 s; saving the window as it is\n");
                save();
            });
            QGuiApplication::exec();
            return result;
        }
        return QGuiApplication::exec();
    } catch (const std::exception &e) {
        return fail(QString::fromUtf8(e.what()));
    }
}
