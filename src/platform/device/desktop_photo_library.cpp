#include "platform/device/desktop_photo_library.h"

#include "platform/apple/tracking_permission.h"
#include "platform/device/device_permission.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFuture>
#include <QImageReader>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <map>

namespace korvella {

struct DesktopPhotoLibrary::Scan {
    std::vector<PhotoAsset> all;                                // newest first
    std::map<QString, std::vector<PhotoAsset>> byFolder;        // relative folder to its assets, newest first
};

namespace {

const QSet<QString> &pictureSuffixes() {
    static const QSet<QString> suffixes{QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
                                        QStringLiteral("webp"), QStringLiteral("heic"), QStringLiteral("heif"),
                                        QStringLiteral("bmp"),  QStringLiteral("gif"),  QStringLiteral("tif"),
                                        QStringLiteral("tiff")};
    return suffixes;
}

void newestFirst(std::vector<PhotoAsset> &assets) {
    std::stable_sort(assets.begin(), assets.end(), [](const PhotoAsset &a, const PhotoAsset &b) {
        if (a.createdAt != b.createdAt) return a.createdAt > b.createdAt;
        return a.id < b.id;
    });
}

const QString allAlbumId = QStringLiteral("all");

}  // namespace

QCoro::Task<bool> askPhotoLibraryPermissionWithDialog() {
    return askYesNoWithDialog(QString::fromLatin1(kPhotoLibraryDialogUrlForPermission));
}

DesktopPhotoLibrary::DesktopPhotoLibrary(QString folder, DevicePermission &permission)
    : folder_(std::move(folder)), permission_(permission) {}

DesktopPhotoLibrary::~DesktopPhotoLibrary() = default;

QCoro::Task<PhotoLibraryAccess> DesktopPhotoLibrary::requestAccess() {
    const bool granted = co_await permission_.request();
    co_return granted ? PhotoLibraryAccess::full : PhotoLibraryAccess::denied;
}

std::shared_ptr<const DesktopPhotoLibrary::Scan> DesktopPhotoLibrary::scanFolder(const QString &folder) {
    auto scan = std::make_shared<Scan>();
    const QDir root(folder);
    if (folder.isEmpty() || !root.exists()) return scan;
    // Links are not followed: the library is this folder.
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !pictureSuffixes().contains(info.suffix().toLower())) continue;
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        const QSize size = reader.size();  // the header only
        const QDateTime birth = info.birthTime();
        PhotoAsset asset{root.relativeFilePath(path), birth.isValid() ? birth : info.lastModified(), size};
        QString album = root.relativeFilePath(info.absolutePath());
        if (album.isEmpty()) album = QStringLiteral(".");
        scan->byFolder[album].push_back(asset);
        scan->all.push_back(std::move(asset));
    }
    newestFirst(scan->all);
    for (auto &[album, assets] : scan->byFolder) newestFirst(assets);
    return scan;
}

QCoro::Task<std::shared_ptr<const DesktopPhotoLibrary::Scan>> DesktopPhotoLibrary::scanned() {
    if (permission_.answer() != std::optional<bool>(true)) co_return std::make_shared<const Scan>();
    const QString folder = folder_;
    QFuture<std::shared_ptr<const Scan>> running = QtConcurrent::run([folder] { return scanFolder(folder); });
    co_return co_await running;
}

QCoro::Task<std::vector<PhotoAlbum>> DesktopPhotoLibrary::albums() {
    const std::shared_ptr<const Scan> scan = co_await scanned();
    std::vector<PhotoAlbum> albums;
    if (scan->all.empty()) co_return albums;
    albums.push_back({allAlbumId, QStringLiteral("All Photos"), true, int(scan->all.size())});
    std::vector<std::pair<QDateTime, PhotoAlbum>> others;
    for (const auto &[folder, assets] : scan->byFolder) {
        const QString name = folder == QStringLiteral(".") ? QDir(folder_).dirName() : QFileInfo(folder).fileName();
        others.push_back({assets.front().createdAt, PhotoAlbum{folder, name, false, int(assets.size())}});
    }
    std::stable_sort(others.begin(), others.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (auto &[newest, album] : others) albums.push_back(std::move(album));
    co_return albums;
}

QCoro::Task<std::vector<PhotoAsset>> DesktopPhotoLibrary::assets(QString albumId, int start, int count) {
    const std::shared_ptr<const Scan> scan = co_await scanned();
    const std::vector<PhotoAsset> *list = &scan->all;
    if (albumId != allAlbumId) {
        const auto found = scan->byFolder.find(albumId);
        if (found == scan->byFolder.end()) co_return std::vector<PhotoAsset>{};
        list = &found->second;
    }
    std::vector<PhotoAsset> window;
    const int from = std::clamp(start, 0, int(list->size()));
    const int to = std::clamp(from + std::max(0, count), from, int(list->size()));
    window.assign(list->begin() + from, list->begin() + to);
    co_return window;
}

QCoro::Task<std::optional<QString>> DesktopPhotoLibrary::assetFile(QString assetId) {
    if (permission_.answer() != std::optional<bool>(true)) co_return std::nullopt;
    const QString root = QFileInfo(folder_).canonicalFilePath();
    const QFileInfo info(QDir(folder_).filePath(assetId));
    const QString file = info.canonicalFilePath();
    // Only a file of the folder: an id never leads outside it.
    if (root.isEmpty() || file.isEmpty() || !info.isFile() || !file.startsWith(root + QLatin1Char('/'))) {
        co_return std::nullopt;
    }
    co_return file;
}

}  // namespace korvella
