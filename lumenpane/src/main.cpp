// lumenpane --watch | --render DIR [--now MS] | --dump

#include "app_group_location.h"
#include "lumenpane_bundle.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace {

bool hasArgument(int argc, char **argv, const char *name) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char **argv) {
    // Rendering and dumping need no screen. Views are drawn by the software
    // scene graph, which also draws off screen.
    const bool headless = hasArgument(argc, argv, "--render") || hasArgument(argc, argv, "--dump");
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // PNGs are drawn at the phone's pixel density unless told otherwise.
    if (hasArgument(argc, argv, "--render") && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        qputenv("QT_SCALE_FACTOR", "3");
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("lumenpane"));
    QGuiApplication::setApplicationVersion(QStringLiteral("1.0"));

    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws Korvella's Live Activities from the app group's shared suite.\n"
        "The suite is found through KORVELLA_APP_GROUP (the group identifier) and\n"
        "KORVELLA_APP_GROUPS_DIR (the folder of the groups' folders)."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption watch(QStringLiteral("watch"), QStringLiteral("Show every running activity in a window."));
    const QCommandLineOption render(QStringLiteral("render"),
                                    QStringLiteral("Write one PNG per activity and presentation into DIR."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption now(QStringLiteral("now"),
                                 QStringLiteral("The moment to draw, in ms since the epoch (with --render)."),
                                 QStringLiteral("MS"));
    const QCommandLineOption dump(QStringLiteral("dump"), QStringLiteral("Print each activity's values as JSON."));
    parser.addOptions({watch, render, now, dump});
    parser.process(app);

    const int modes = int(parser.isSet(watch)) + int(parser.isSet(render)) + int(parser.isSet(dump));
    if (modes != 1 || (parser.isSet(now) && !parser.isSet(render))) {
        err << "lumenpane: choose one of --watch, --render DIR [--now MS] or --dump" << Qt::endl;
        return 2;
    }
    qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
    if (parser.isSet(now)) {
        bool ok = false;
        nowMs = parser.value(now).toLongLong(&ok);
        if (!ok) {
            err << "lumenpane: --now takes milliseconds since the epoch, not \"" << parser.value(now) << "\"" << Qt::endl;
            return 2;
        }
    }

    QString error;
    const auto location = lumenpane::AppGroupLocation::fromEnvironment(&error);
    if (!location) {
        err << "lumenpane: " << error << Qt::endl;
        return 1;
    }

    lumenpane::LumenpaneBundle bundle(location->suitePath(), out, err);
    if (parser.isSet(dump)) return bundle.dump();
    if (parser.isSet(render)) return bundle.render(parser.value(render), nowMs);
    if (!bundle.startWatching()) return 1;
    return app.exec();
}
