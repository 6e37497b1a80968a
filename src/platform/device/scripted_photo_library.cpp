#include "platform/device/scripted_photo_library.h"

#include <algorithm>

namespace korvella {

namespace {

void throwOnce(std::optional<QString> &error) {
    if (!error) return;
    const QString text = *error;
    error.reset();
    throw PhotoLibraryError(text.toStdString());
}

void newestFirst(std::vector<PhotoAsset> &assets) {
    std::stable_sort(assets.begin(), assets.end(),
                     [](const PhotoAsset &a, const PhotoAsset &b) { return a.createdAt > b.createdAt; });
}

}  // namespace

std::vector<PhotoAsset> &ScriptedPhotoLibrary::albumAssets(const QString &album) {
    for (auto &[name, assets] : albums_) {
        if (name == album) return assets;
    }
    albums_.push_back({album, {}});
    return albums_.back().second;
}

void ScriptedPhotoLibrary::addAsset(const PhotoAsset &asset, const QString &file, const QString &album) {
    all_.push_back(asset);
    newestFirst(all_);
    if (!album.isEmpty()) {
        std::vector<PhotoAsset> &assets = albumAssets(album);
        assets.push_back(asset);
        newestFirst(assets);
    }
    if (!file.isEmpty()) files_.insert(asset.id, file);
}

void ScriptedPhotoLibrary::addAssets(int count, const QDateTime &newest, const QString &file) {
    for (int i = 0; i < count; ++i) {
        all_.push_back({QStringLiteral("asset-%1").arg(i), newest.addSecs(-60 * i), QSize(3024, 4032)});
        if (!file.isEmpty()) files_.insert(all_.back().id, file);
    }
    newestFirst(all_);
}

QCoro::Task<PhotoLibraryAccess> ScriptedPhotoLibrary::requestAccess() {
    ++accessRequests;
    throwOnce(accessError);
    co_return access;
}

QCoro::Task<std::vector<PhotoAlbum>> ScriptedPhotoLibrary::albums() {
    ++listRequests;
    throwOnce(listError);
    std::vector<PhotoAlbum> out;
    if (access == PhotoLibraryAccess::denied || all_.empty()) co_return out;
    out.push_back({QStringLiteral("all"), QStringLiteral("All Photos"), true, int(all_.size())});
    std::vector<std::pair<QString, std::vector<PhotoAsset>>> albums = albums_;
    std::stable_sort(albums.begin(), albums.end(), [](const auto &a, const auto &b) {
        const QDateTime first = a.second.empty() ? QDateTime() : a.second.front().createdAt;
        const QDateTime second = b.second.empty() ? QDateTime() : b.second.front().createdAt;
        return first > second;
    });
    for (const auto &[name, assets] : albums) out.push_back({name, name, false, int(assets.size())});
    co_return out;
}

QCoro::Task<std::vector<PhotoAsset>> ScriptedPhotoLibrary::assets(QString albumId, int start, int count) {
    ++listRequests;
    throwOnce(listError);
    std::vector<PhotoAsset> window;
    if (access == PhotoLibraryAccess::denied) co_return window;
    const std::vector<PhotoAsset> *list = &all_;
    if (albumId != QStringLiteral("all")) {
        list = nullptr;
        for (const auto &[name, assets] : albums_) {
            if (name == albumId) list = &assets;
        }
        if (!list) co_return window;
    }
    const int from = std::clamp(start, 0, int(list->size()));
    const int to = std::clamp(from + std::max(0, count), from, int(list->size()));
    window.assign(list->begin() + from, list->begin() + to);
    co_return window;
}

QCoro::Task<std::optional<QString>> ScriptedPhotoLibrary::assetFile(QString assetId) {
    ++fileRequests;
    throwOnce(fileError);
    if (access == PhotoLibraryAccess::denied) co_return std::nullopt;
    const auto found = files_.constFind(assetId);
    if (found == files_.constEnd()) co_return std::nullopt;
    co_return *found;
}

}  // namespace korvella
