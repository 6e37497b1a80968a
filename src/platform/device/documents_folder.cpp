#include "platform/device/documents_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <stdexcept>

#include <sys/stat.h>

namespace korvella {

DocumentsFolder::DocumentsFolder(QString path) : path_(std::move(path)) {}

std::shared_ptr<DocumentsFolder> DocumentsFolder::prepare(const QString &dataDir) {
    const QString path = QDir(dataDir).filePath(QStringLiteral("documents"));
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        throw std::runtime_error("the documents folder cannot be created");
    }
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        throw std::runtime_error("the documents folder is not a folder");
    }
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0) {
        throw std::runtime_error("the documents folder cannot be made private");
    }
    return std::make_shared<DocumentsFolder>(path);
}

QString DocumentsFolder::progressPhotosPath() const { return QDir(path_).filePath(QStringLiteral("progress_photos")); }

std::optional<QString> DocumentsFolder::progressPhotoFile(const QString &recordedPath) const {
    static const QRegularExpression uuidName(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\.jpg$"));
    if (path_.isEmpty() || recordedPath.isEmpty() || QDir::isRelativePath(recordedPath)) return std::nullopt;
    const QString folder = QFileInfo(progressPhotosPath()).canonicalFilePath();
    if (folder.isEmpty()) return std::nullopt;
    const QString canonical = QFileInfo(recordedPath).canonicalFilePath();  // empty when missing
    if (canonical.isEmpty()) return std::nullopt;
    const QFileInfo file(canonical);
    if (!file.isFile() || file.isSymLink()) return std::nullopt;
    if (file.absolutePath() != folder) return std::nullopt;
    if (!uuidName.match(file.fileName()).hasMatch()) return std::nullopt;
    return canonical;
}

}  // namespace korvella
