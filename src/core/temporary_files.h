#pragma once

// The app-private temporary folder: one folder per run, readable only by the
// user (0700), removed when the process ends. Every temporary file of the app
// lives in it.

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

namespace korvella {

// The folder's path, created at the first call. Throws std::runtime_error
// when it cannot be created.
QString appTemporaryFolder();

// Whether `name` can be used as it is as a file name in that folder: not
// empty, no path separator, no "..", no NUL, and not ".".
bool isPlainFileName(const QString &name);
// The file name a caller's name maps to: a plain name as it is; any other
// reduced to its letters, digits, "-" and "_", or a new UUID when nothing
// is left.
QString safeFileName(const QString &name);

// Writes PNG bytes to "<safe name>.png" in the app-private temporary folder,
// replacing a file of that name there, and gives its path. Nothing outside
// the folder is written or deleted. File errors come out of the task as
// std::runtime_error.
QCoro::Task<QString> saveTemporaryImage(QByteArray bytes, QString name);

}  // namespace korvella
