#include "core/temporary_files.h"

#include "core/id_generator.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace korvella {

QString appTemporaryFolder() {
    // mkdtemp: a new folder of a unique name, mode 0700.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/korvella-XXXXXX"));
    if (!folder.isValid()) {
        throw std::runtime_error("Cannot create the app's temporary folder: " + folder.errorString().toStdString());
    }
    return folder.path();
}

bool isPlainFileName(const QString &name) {
    return !name.isEmpty() && name != QLatin1String(".") && !name.contains(QLatin1String("..")) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString safeFileName(const QString &name) {
    if (isPlainFileName(name)) return name;
    QString safe;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) safe += c;
    }
    return safe.isEmpty() ? appIdGenerator().newId() : safe;
}

QCoro::Task<QString> saveTemporaryImage(QByteArray bytes, QString name) {
    const QString folder = appTemporaryFolder();
    const QString path = folder + QLatin1Char('/') + safeFileName(name) + QStringLiteral(".png");
    // The name has no separator, so the file is a direct child of the folder.
    if (QFileInfo(path).absoluteDir() != QDir(folder)) {
        throw std::runtime_error("A temporary image would leave the app's temporary folder");
    }
    // Written beside and renamed over the target: a file of that name is
    // replaced (a link too, never followed).
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("Cannot create " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error("Cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    }
    co_return path;
}

}  // namespace korvella
