#pragma once

// The environment for starting the desktop program as a test's child
// process: no display, and the app-group folder inside the test's folder.

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace korvella::test {

inline QProcessEnvironment headlessDesktopEnvironment(const QTemporaryDir &dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KORVELLA_APP_GROUPS_DIR"), dir.filePath(QStringLiteral("groups")));
    return env;
}

}  // namespace korvella::test
