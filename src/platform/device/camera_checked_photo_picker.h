#pragma once

// The app's photo picker: the platform's picker, offering its camera source
// only while the camera layer lists a camera. The list is read at every
// question (nothing loads the camera layer before a view asks), so a machine
// without a camera shows "Take Photo" as unavailable rather than failing at
// the tap, and a camera plugged in later is offered from the next question.

#include "core/async.h"
#include "platform/device/photo_picker.h"

#include <memory>

namespace korvella {

class CameraProvider;

namespace di {

class CameraCheckedPhotoPicker : public PhotoPicker {
public:
    // `picker` takes the pictures; `cameras` is asked which cameras there
    // are and must outlive this picker.
    CameraCheckedPhotoPicker(std::shared_ptr<PhotoPicker> picker, CameraProvider &cameras);

    QCoro::Task<std::optional<PickedPhoto>> pickImage(PhotoPickRequest request) override;
    QCoro::Task<std::optional<QString>> pickOriginal() override { return picker_->pickOriginal(); }
    QCoro::Task<QStringList> pickOriginals() override { return picker_->pickOriginals(); }
    // The platform picker offers a camera and the listing held one. The
    // question starts a listing: a camera layer that answers at once is
    // answered from it; one that answers later, from the last listing in
    // (none before the first).
    bool offersCamera() const override;

private:
    // The listing's answer lands in `listed` while its owner lives.
    static QCoro::Task<void> list(CameraProvider *cameras, korvella::Lifetime::Watch alive, std::shared_ptr<bool> listed);

    std::shared_ptr<PhotoPicker> picker_;
    CameraProvider &cameras_;
    std::shared_ptr<bool> cameraListed_ = std::make_shared<bool>(false);
    korvella::Lifetime lifetime_;
};

}  // namespace di
}  // namespace korvella
