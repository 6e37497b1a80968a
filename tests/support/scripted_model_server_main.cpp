// scripted-model-server SCRIPT.json: serves the script on loopback, prints
// its URL on the first line of standard output and runs until killed. Each
// broken expectation is written to standard error as it happens.

#include "support/scripted_model_server.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <exception>

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: scripted-model-server SCRIPT.json\n");
        return 2;
    }
    try {
        korvella::test::ScriptedModelServer server(korvella::test::ScriptedModelServer::readScript(args[1]));
        if (!server.listen()) {
            std::fprintf(stderr, "scripted-model-server: cannot listen on 127.0.0.1\n");
            return 1;
        }
        QObject::connect(&server, &korvella::test::ScriptedModelServer::failed, [](const QString &why) {
            std::fprintf(stderr, "scripted-model-server: %s\n", qPrintable(why));
        });
        std::printf("%s\n", qPrintable(server.url().toString()));
        std::fflush(stdout);
        return app.exec();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "scripted-model-server: %s\n", e.what());
        return 1;
    }
}
