#include "platform/device/desktop_camera.h"

#include "core/completer.h"
#include "core/korvella_logger.h"
#include "core/temporary_files.h"
#include "platform/device/device_permission.h"
#include "platform/apple/tracking_permission.h"

#include <QCamera>
#include <QCameraDevice>
#include <QDir>
#include <QFileInfo>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QUuid>

#include <optional>

namespace korvella {

QSize cameraPresetSize(CameraResolutionPreset preset) {
    switch (preset) {
    case CameraResolutionPreset::low: return {352, 288};
    case CameraResolutionPreset::medium: return {720, 480};
    case CameraResolutionPreset::high: return {1280, 720};
    case CameraResolutionPreset::veryHigh: return {1920, 1080};
    case CameraResolutionPreset::ultraHigh: return {3840, 2160};
    case CameraResolutionPreset::max: return {};
    }
    return {};
}

QString cameraFlashModeName(CameraFlashMode mode) {
    switch (mode) {
    case CameraFlashMode::off: return QStringLiteral("off");
    case CameraFlashMode::auto_: return QStringLiteral("auto");
    case CameraFlashMode::always: return QStringLiteral("always");
    case CameraFlashMode::torch: return QStringLiteral("torch");
    }
    return QStringLiteral("off");
}

QCoro::Task<bool> askCameraPermissionWithDialog(std::function<void(QObject *window)> shown) {
    return askYesNoWithDialog(QString::fromLatin1(kCameraDialogUrl), std::move(shown));
}

namespace {

// The largest format that fits the preset's size; the smallest when none
// does; the largest of all for max.
std::optional<QCameraFormat> formatFor(const QCameraDevice &device, CameraResolutionPreset preset) {
    const QSize bound = cameraPresetSize(preset);
    std::optional<QCameraFormat> best;
    std::optional<QCameraFormat> smallest;
    const auto area = [](const QCameraFormat &f) { return qint64(f.resolution().width()) * f.resolution().height(); };
    for (const QCameraFormat &format : device.videoFormats()) {
        if (!smallest || area(format) < area(*smallest)) smallest = format;
        const QSize size = format.resolution();
        const bool fits = bound.isEmpty() || (size.width() <= bound.width() && size.height() <= bound.height());
        if (fits && (!best || area(format) > area(*best))) best = format;
    }
    return best ? best : smallest;
}

class DesktopCameraController : public CameraController {
public:
    DesktopCameraController(QCameraDevice device, CameraResolutionPreset preset, DevicePermission *permission)
        : device_(std::move(device)), preset_(preset), permission_(permission) {}
    ~DesktopCameraController() override { release(); }

    QCoro::Task<void> initialize() override {
        if (camera_) co_return;
        if (permission_) {
            QPointer<QObject> alive(this);
            const bool granted = co_await permission_->request();
            if (!alive) co_return;
            if (!granted) throw CameraError("the camera permission was denied");
        }
        camera_ = std::make_unique<QCamera>(device_);
        if (const auto format = formatFor(device_, preset_)) camera_->setCameraFormat(*format);
        capture_ = std::make_unique<QImageCapture>();
        capture_->setFileFormat(QImageCapture::JPEG);
        session_ = std::make_unique<QMediaCaptureSession>();
        session_->setCamera(camera_.get());
        session_->setImageCapture(capture_.get());
        if (preview_) session_->setVideoOutput(preview_);
        Completer<QString> started;  // empty: running
        QObject::connect(camera_.get(), &QCamera::activeChanged, this, [started](bool active) mutable {
            if (active) started.complete(QString());
        });
        QObject::connect(camera_.get(), &QCamera::errorOccurred, this,
                         [this, started](QCamera::Error error, const QString &text) mutable {
                             if (error == QCamera::NoError) return;
                             const QString message = text.isEmpty() ? QStringLiteral("the camera failed") : text;
                             if (!started.isCompleted()) {
                                 started.complete(message);
                             } else {
                                 initialized_ = false;
                                 Q_EMIT failed(message);
                             }
                         });
        camera_->start();
        if (camera_->isActive()) started.complete(QString());
        QPointer<QObject> alive(this);
        const QString error = co_await started.future();
        if (!alive) co_return;
        if (!error.isEmpty()) {
            release();
            throw CameraError(error.toStdString());
        }
        initialized_ = true;
    }

    bool isInitialized() const override { return initialized_; }

    QSize previewSize() const override {
        if (!camera_) return {};
        return camera_->cameraFormat().resolution();
    }

    void setPreviewOutput(QObject *output) override {
        preview_ = output;
        if (session_) session_->setVideoOutput(output);
    }

    QCoro::Task<QString> takePicture() override {
        if (!initialized_ || !capture_) throw CameraError("the camera is not running");
        if (!capture_->isReadyForCapture()) throw CameraError("the camera is not ready to take a picture");
        const QString path = QDir(appTemporaryFolder())
                                 .filePath(QStringLiteral("camera-") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                           QStringLiteral(".jpg"));
        Completer<std::pair<bool, QString>> done;  // saved, the file or the error
        const int id = capture_->captureToFile(path);
        if (id < 0) throw CameraError(capture_->errorString().toStdString());
        QObject::connect(capture_.get(), &QImageCapture::imageSaved, this,
                         [done, id](int savedId, const QString &file) mutable {
                             if (savedId == id) done.complete({true, file});
                         });
        QObject::connect(capture_.get(), &QImageCapture::errorOccurred, this,
                         [done, id](int failedId, QImageCapture::Error, const QString &text) mutable {
                             if (failedId == id || failedId == -1) done.complete({false, text});
                         });
        QPointer<QObject> alive(this);
        const auto result = co_await done.future();
        if (!alive) throw CameraError("the camera was released");
        if (!result.first) throw CameraError(result.second.toStdString());
        co_return result.second.isEmpty() ? path : result.second;
    }

    QCoro::Task<void> setFlashMode(CameraFlashMode mode) override {
        if (!camera_) throw CameraError("the camera is not running");
        if (mode == CameraFlashMode::torch) {
            if (!camera_->isTorchModeSupported(QCamera::TorchOn)) throw CameraError("this camera has no torch");
            camera_->setTorchMode(QCamera::TorchOn);
        } else if (mode == CameraFlashMode::off) {
            if (camera_->isTorchModeSupported(QCamera::TorchOff)) camera_->setTorchMode(QCamera::TorchOff);
            if (camera_->isFlashModeSupported(QCamera::FlashOff)) camera_->setFlashMode(QCamera::FlashOff);
        } else {
            const QCamera::FlashMode flash = mode == CameraFlashMode::auto_ ? QCamera::FlashAuto : QCamera::FlashOn;
            if (!camera_->isFlashModeSupported(flash))
                throw CameraError("this camera cannot use the flash mode " + cameraFlashModeName(mode).toStdString());
            if (camera_->isTorchModeSupported(QCamera::TorchOff)) camera_->setTorchMode(QCamera::TorchOff);
            camera_->setFlashMode(flash);
        }
        co_return;
    }

    void release() override {
        initialized_ = false;
        if (camera_) {
            QObject::disconnect(camera_.get(), nullptr, this, nullptr);
            camera_->stop();
        }
        if (capture_) QObject::disconnect(capture_.get(), nullptr, this, nullptr);
        session_.reset();
        capture_.reset();
        camera_.reset();
    }

private:
    QCameraDevice device_;
    CameraResolutionPreset preset_;
    DevicePermission *permission_;
    QPointer<QObject> preview_;
    std::unique_ptr<QCamera> camera_;
    std::unique_ptr<QImageCapture> capture_;
    std::unique_ptr<QMediaCaptureSession> session_;
    bool initialized_ = false;
};

}  // namespace

DesktopCameraProvider::DesktopCameraProvider(DevicePermission *permission) : permission_(permission) {}

QCoro::Task<std::vector<CameraDescription>> DesktopCameraProvider::availableCameras() {
    std::vector<CameraDescription> out;
    for (const QCameraDevice &device : QMediaDevices::videoInputs()) {
        out.push_back({QString::fromUtf8(device.id()), device.description()});
    }
    co_return out;
}

std::unique_ptr<CameraController> DesktopCameraProvider::createController(const CameraDescription &camera,
                                                                          CameraResolutionPreset preset) {
    for (const QCameraDevice &device : QMediaDevices::videoInputs()) {
        if (QString::fromUtf8(device.id()) == camera.id)
            return std::make_unique<DesktopCameraController>(device, preset, permission_);
    }
    throw CameraError("the camera " + camera.name.toStdString() + " is no longer there");
}

}  // namespace korvella
