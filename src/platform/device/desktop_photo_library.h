#pragma once

// The desktop's photo library: the pictures of one folder ("photo_library_dir"
// of the settings, default the user's Pictures folder). Its top-level
// pictures and those of every subfolder make the album of all images; each
// folder holding pictures is an album of its own. Access is asked once, its
// answer kept like the other device permissions (the desktop has no limited
// access). An asset's creation time is the file's birth time where the file
// system keeps one, else its modification time; sizes are read from the
// files' headers on a worker.

#include "platform/device/photo_library.h"

#include <memory>

namespace korvella {

class DevicePermission;

inline constexpr char kPhotoLibraryPermissionFileName[] = "photo_library_permission.json";
inline constexpr char kPhotoLibraryDialogUrlForPermission[] =
    "qrc:/qt/qml/Korvella/platform/device/PhotoLibraryPermissionDialog.qml";

// The question put once on the desktop.
QCoro::Task<bool> askPhotoLibraryPermissionWithDialog();

class DesktopPhotoLibrary : public PhotoLibrary {
public:
    // `permission` must outlive the library.
    DesktopPhotoLibrary(QString folder, DevicePermission &permission);
    ~DesktopPhotoLibrary() override;

    QCoro::Task<PhotoLibraryAccess> requestAccess() override;
    QCoro::Task<std::vector<PhotoAlbum>> albums() override;
    QCoro::Task<std::vector<PhotoAsset>> assets(QString albumId, int start, int count) override;
    QCoro::Task<std::optional<QString>> assetFile(QString assetId) override;

    // The folder's assets as a scan finds them (on any thread): relative
    // path to asset, newest first.
    struct Scan;
    static std::shared_ptr<const Scan> scanFolder(const QString &folder);

private:
    QCoro::Task<std::shared_ptr<const Scan>> scanned();

    QString folder_;
    DevicePermission &permission_;
};

}  // namespace korvella
