// fake-cloud-server: serves every loopback fake of the cloud services on one
// port of 127.0.0.1 (paths in support/cloud_fakes/fake_cloud_server.h),
// prints its URL on the first line of standard output and runs until it is
// ended. SIGTERM and SIGINT end it cleanly: the port is closed before exit.

#include "support/cloud_fakes/fake_cloud_server.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <exception>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 1) {
        std::fprintf(stderr, "usage: fake-cloud-server\n");
        return 2;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        std::perror("fake-cloud-server: socketpair");
        return 1;
    }
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    try {
        korvella::test::FakeCloudServer server;
        std::printf("%s\n", qPrintable(server.url()));
        std::fflush(stdout);
        return app.exec();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "fake-cloud-server: %s\n", e.what());
        return 1;
    }
}
