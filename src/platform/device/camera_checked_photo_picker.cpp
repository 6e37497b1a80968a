#include "platform/device/camera_checked_photo_picker.h"

#include "core/korvella_logger.h"
#include "platform/device/camera.h"

#include <exception>

namespace korvella::di {

CameraCheckedPhotoPicker::CameraCheckedPhotoPicker(std::shared_ptr<PhotoPicker> picker, CameraProvider &cameras)
    : picker_(std::move(picker)), cameras_(cameras) {}

bool CameraCheckedPhotoPicker::offersCamera() const {
    if (!picker_->offersCamera()) return false;
    runDetached([cameras = &cameras_, alive = lifetime_.watch(), listed = cameraListed_]() {
        return list(cameras, alive, listed);
    });
    return *cameraListed_;
}

QCoro::Task<void> CameraCheckedPhotoPicker::list(CameraProvider *cameras, korvella::Lifetime::Watch alive,
                                                 std::shared_ptr<bool> listed) {
    bool any = false;
    try {
        const std::vector<CameraDescription> found = co_await cameras->availableCameras();
        any = !found.empty();
    } catch (const std::exception &e) {
        // A listing that fails offers no camera.
        KorvellaLogger::log(QStringLiteral("[CameraCheckedPhotoPicker] the cameras could not be listed: ") +
                                QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::warning);
    }
    if (!alive) co_return;
    *listed = any;
}

QCoro::Task<std::optional<PickedPhoto>> CameraCheckedPhotoPicker::pickImage(PhotoPickRequest request) {
    return picker_->pickImage(std::move(request));
}

}  // namespace korvella::di
