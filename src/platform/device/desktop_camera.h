#pragma once

// The desktop's cameras through Qt Multimedia: the video inputs Qt lists, a
// capture session per opened camera with its image capture, and the format
// nearest under the preset's size. The permission is asked at the first
// initialize (once: the answer is kept) when a permission is given.

#include "platform/device/camera.h"

namespace korvella {

class DevicePermission;

class DesktopCameraProvider : public CameraProvider {
public:
    // `permission` may be null (no question is put) and must outlive the
    // controllers made here.
    explicit DesktopCameraProvider(DevicePermission *permission);

    QCoro::Task<std::vector<CameraDescription>> availableCameras() override;
    std::unique_ptr<CameraController> createController(const CameraDescription &camera,
                                                       CameraResolutionPreset preset) override;

private:
    DevicePermission *permission_;
};

}  // namespace korvella
