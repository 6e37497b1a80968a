#pragma once

// A sound server of the test's own (PulseAudio, started on a socket in a
// temporary folder and pointed to through the environment, so Qt Multimedia
// in this process talks to it). Its one input, "test_sine", is a pipe the
// server fed with a 440 Hz sine at half scale, in 20 ms blocks at the pace
// of a real microphone (the server's built-in sine source hands out
// two-second blocks whatever its readers ask for, which is nothing like a
// microphone). Its one output, "test_null", plays into nothing at real-time
// pace; its monitor can be recorded to hear what was played.
// `ready` tells whether it runs; `why` says why not.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <string>
#include <thread>

namespace korvella::test {

class PrivateSoundServer {
public:
    // `silent`: the input's pipe is opened and never written, a microphone
    // that sends nothing.
    explicit PrivateSoundServer(bool silent = false);
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    // The source that carries what the output plays.
    static QString outputMonitor() { return QStringLiteral("test_null.monitor"); }
    // Freezes the server (SIGSTOP), as a sound system that stops answering,
    // and lets it run on (SIGCONT).
    void freeze();
    void thaw();
    // Ends the server, as a sound system that goes away.
    void stop();

    QTemporaryDir dir;
    QProcess server;
    bool ready = false;
    std::string why;

private:
    void feedSine();
    int feed_ = -1;
    bool frozen_ = false;
    std::atomic<bool> stopping_{false};
    std::thread feeder_;
};

}  // namespace korvella::test
