#include "platform/cloud/rest/secret_store.h"

#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/korvella_logger.h"
#include "platform/cloud/cloud_error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvella {

namespace {

// Project ids are lower-case letters, digits and dashes; anything else is
// kept out of the file name.
QString fileNameOf(const QString &project) {
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    QString name = project;
    name.replace(unsafe, QStringLiteral("_"));
    if (name.isEmpty()) name = QStringLiteral("_");
    return name + QStringLiteral(".json");
}

void ensureFolder(const QString &folder) {
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        throw StorageError(QStringLiteral("%1: cannot be made (%2)").arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
    }
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        throw StorageError(QStringLiteral("%1: is not a folder").arg(folder));
    }
    if ((info.st_mode & 0777) != 0700) ::chmod(path.constData(), 0700);
}

}  // namespace

SecretStore::SecretStore(const QString &dataDir) : folder_(QDir(dataDir).filePath(QStringLiteral("secrets"))) {}

QString SecretStore::filePath(const QString &project) const { return QDir(folder_).filePath(fileNameOf(project)); }

std::optional<Json> SecretStore::read(const QString &project) const {
    QFile file(filePath(project));
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        KorvellaLogger::log(QStringLiteral("[SecretStore] %1 cannot be read; it counts as empty").arg(file.fileName()),
                            EKorvellaLoggerLevels::warning);
        return std::nullopt;
    }
    const QByteArray bytes = file.read(1024 * 1024);
    std::optional<Json> json = parseJsonObject(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!json) {
        KorvellaLogger::log(QStringLiteral("[SecretStore] %1 is damaged; it counts as empty").arg(file.fileName()),
                            EKorvellaLoggerLevels::warning);
    }
    return json;
}

void SecretStore::write(const QString &project, const Json &value) const {
    ensureFolder(folder_);
    const QString target = filePath(project);
    const QString temporary = target + QStringLiteral(".tmp");
    const QByteArray tmpPath = QFile::encodeName(temporary);
    ::unlink(tmpPath.constData());
    const int fd = ::open(tmpPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        throw StorageError(QStringLiteral("%1: cannot be written (%2)").arg(temporary, QString::fromLocal8Bit(std::strerror(errno))));
    }
    const std::string text = jsonText(value);
    std::size_t written = 0;
    bool ok = true;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        written += std::size_t(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    ::close(fd);
    if (!ok || ::rename(tmpPath.constData(), QFile::encodeName(target).constData()) != 0) {
        ::unlink(tmpPath.constData());
        throw StorageError(QStringLiteral("%1: cannot be written").arg(target));
    }
}

void SecretStore::remove(const QString &project) const { QFile::remove(filePath(project)); }

}  // namespace korvella
