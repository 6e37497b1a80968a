// lumenpane --watch | --render DIR [--now MS] | --dump

#include "app_group_location.h"
#include "lumenpane_bundle.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextStream>


namespace {

const QString lumenpaneVersion = QStringLiteral("1.0");

}  // namespace

int main(int argc, char **argv) {
    QTextStream out(stdout);
    QTextStream err(stderr);

    // The arguments are read before the application exists: help, a bad
    // option or a missing mode needs no display, and is answered even where
    // none can be opened.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws Korvella's Live Activities from the app group's shared suite.\n"
        "The suite is found through KORVELLA_APP_GROUP (the group identifier) and\n"
        "KORVELLA_APP_GROUPS_DIR (the folder of the groups' folders)."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption watch(QStringLiteral("watch"), QStringLiteral("Show every running activity in a window."));
    const QCommandLineOption render(QStringLiteral("render"),
                                    QStringLiteral("Write one PNG per activity and presentation into DIR."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption now(QStringLiteral("now"),
                                 QStringLiteral("The moment to draw, in ms since the epoch (with --render)."),
                                 QStringLiteral("MS"));
    const QCommandLineOption dump(QStringLiteral("dump"), QStringLiteral("Print each activity's values as JSON."));
    parser.addOptions({watch, render, now, dump});
    if (!parser.parse(arguments)) {
        err << "lumenpane: " << parser.errorText() << Qt::endl;
        return 2;
    }
    if (parser.isSet(help)) {
        out << parser.helpText();
        return 0;
    }
    if (parser.isSet(version)) {
        out << "lumenpane " << lumenpaneVersion << Qt::endl;
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << "lumenpane: unexpected argument \"" << parser.positionalArguments().first() << "\"" << Qt::endl;
        return 2;
    }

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

    // Rendering and dumping need no screen. Views are drawn by the software
    // scene graph, which also draws off screen.
    const bool headless = parser.isSet(render) || parser.isSet(dump);
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // PNGs are drawn at the phone's pixel density unless told otherwise.
    if (parser.isSet(render) && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "3");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("lumenpane"));
    QGuiApplication::setApplicationVersion(lumenpaneVersion);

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
