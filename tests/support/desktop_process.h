#pragma once

// The environment for starting the desktop program as a test's child
// process: no display, the app-group folder inside the test's folder, and
// the app's debug lines written (the tests read them).

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace korvella::test {

inline QProcessEnvironment headlessDesktopEnvironment(const QTemporaryDir &dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KORVELLA_APP_GROUPS_DIR"), dir.filePath(QStringLiteral("groups")));
    env.insert(QStringLiteral("KORVELLA_DEBUG_LOG"), QStringLiteral("1"));
    return env;
}

// What a running program writes until `marker` appears, it stops, or
// `limitMs` pass.
inline QByteArray readUntil(QProcess &process, const QByteArray &marker, int limitMs = 20000) {
    QDeadlineTimer deadline(limitMs);
    QByteArray output;
    while (!output.contains(marker) && !deadline.hasExpired() && process.state() == QProcess::Running) {
        process.waitForReadyRead(200);
        output += process.readAll();
    }
    return output;
}

}  // namespace korvella::test
