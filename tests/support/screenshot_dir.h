#pragma once

// Where a test saves the pictures it takes for a person to look at: one
// folder per test label under one root. The root is KORVELLA_SCREENSHOT_DIR
// when it is set, else the build tree's screenshots folder (fixed when the
// build is configured). The label is the one CTest gives the program in
// KORVELLA_TEST_LABEL; a program started by hand has none and saves in the
// root itself. A picture set with a folder of its own (the kit's gallery)
// names it instead of the label.

#include <QtCore/QDir>
#include <QtCore/QString>

#ifndef KORVELLA_SCREENSHOT_ROOT
#error "define KORVELLA_SCREENSHOT_ROOT as the build's screenshots folder (korvella_test_support does)"
#endif

namespace korvella::test {

// The folder, made when missing.
inline QString screenshotDir(const QString &folder = {}) {
    QString root = qEnvironmentVariable("KORVELLA_SCREENSHOT_DIR");
    if (root.isEmpty()) root = QStringLiteral(KORVELLA_SCREENSHOT_ROOT);
    const QString sub = folder.isEmpty() ? qEnvironmentVariable("KORVELLA_TEST_LABEL") : folder;
    const QString dir = sub.isEmpty() ? root : QDir(root).filePath(sub);
    QDir().mkpath(dir);
    return dir;
}

}  // namespace korvella::test
