#include "support/private_sound_server.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace korvella::test {

PrivateSoundServer::PrivateSoundServer(bool silent) {
    const QString binary = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (binary.isEmpty()) {
        why = "pulseaudio is not installed (scripts/setup installs it)";
        return;
    }
    // A write to the pipe after the server is gone must fail, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    const QString socket = dir.filePath(QStringLiteral("native"));
    const QString pipe = dir.filePath(QStringLiteral("microphone"));
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    qputenv("PULSE_RUNTIME_PATH", dir.path().toUtf8());
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    qputenv("PULSE_COOKIE", dir.filePath(QStringLiteral("cookie")).toUtf8());
    server.setProgram(binary);
    server.setArguments({QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=false"),
                         QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket,
                         QStringLiteral("--load=module-pipe-source source_name=test_sine format=s16le rate=44100 "
                                        "channels=2 file=") + pipe,
                         QStringLiteral("--load=module-null-sink sink_name=test_null")});
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start();
    if (!server.waitForStarted(5000)) {
        why = "the sound server did not start";
        return;
    }
    QElapsedTimer waited;
    waited.start();
    while (!(QFile::exists(socket) && QFile::exists(pipe)) && waited.elapsed() < 5000) QThread::msleep(20);
    if (!QFile::exists(socket) || !QFile::exists(pipe)) {
        why = "the sound server did not open its socket and pipe: " + server.readAll().toStdString();
        return;
    }
    // The server holds the pipe open for reading, so this does not wait.
    // Writes never wait either: while nobody records (or the server is
    // frozen), the server may stop reading, and a full pipe drops the block as
    // a microphone would, so the feeder always sees the stop.
    feed_ = ::open(pipe.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
    if (feed_ < 0) {
        why = "the sound server's pipe could not be opened";
        return;
    }
    if (!silent) feeder_ = std::thread([this] { feedSine(); });
    ready = true;
}

PrivateSoundServer::~PrivateSoundServer() {
    thaw();
    stop();
}

void PrivateSoundServer::freeze() {
    if (server.state() == QProcess::NotRunning || frozen_) return;
    ::kill(pid_t(server.processId()), SIGSTOP);
    frozen_ = true;
}

void PrivateSoundServer::thaw() {
    if (server.state() == QProcess::NotRunning || !frozen_) return;
    ::kill(pid_t(server.processId()), SIGCONT);
    frozen_ = false;
}

void PrivateSoundServer::stop() {
    stopping_ = true;
    if (feeder_.joinable()) feeder_.join();
    if (feed_ >= 0) ::close(std::exchange(feed_, -1));
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        if (!server.waitForFinished(3000)) server.kill();
        server.waitForFinished(3000);
    }
}

void PrivateSoundServer::feedSine() {
    constexpr int kRate = 44100;
    constexpr int kFrames = kRate / 50;  // 20 ms
    std::vector<qint16> block(kFrames * 2);
    long long frame = 0;
    auto next = std::chrono::steady_clock::now();
    while (!stopping_) {
        for (int i = 0; i < kFrames; ++i, ++frame) {
            const auto sample = qint16(16384 * std::sin(2 * M_PI * 440.0 * double(frame) / kRate));
            block[2 * i] = block[2 * i + 1] = sample;
        }
        const char *bytes = reinterpret_cast<const char *>(block.data());
        size_t left = block.size() * sizeof(qint16);
        while (left > 0 && !stopping_) {
            const ssize_t n = ::write(feed_, bytes, left);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (n <= 0) return;
            bytes += n;
            left -= size_t(n);
        }
        next += std::chrono::milliseconds(20);
        std::this_thread::sleep_until(next);
    }
}

}  // namespace korvella::test
