#include "platform/device/scripted_camera.h"

#include "core/async.h"
#include "core/temporary_files.h"
#include "platform/device/device_permission.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QUuid>

namespace korvella {

class ScriptedCameraController : public CameraController {
public:
    ScriptedCameraController(ScriptedCameraProvider &provider) : provider_(&provider) {}
    ~ScriptedCameraController() override { release(); }

    QCoro::Task<void> initialize() override {
        QPointer<QObject> alive(this);
        if (provider_->permission_) {
            const bool granted = co_await provider_->permission_->request();
            if (!alive) co_return;
            if (!granted) throw CameraError("the camera permission was denied");
        }
        if (provider_->script_.holdStart) {
            const Completer<bool> started = provider_->started_;
            co_await started.future();
            if (!alive) co_return;
        }
        if (provider_->script_.startFailure) throw CameraError(provider_->script_.startFailure->toStdString());
        initialized_ = true;
        released_ = false;
    }
    bool isInitialized() const override { return initialized_; }
    QSize previewSize() const override { return initialized_ ? provider_->script_.previewSize : QSize(); }
    void setPreviewOutput(QObject *output) override { preview_ = output; }
    QCoro::Task<QString> takePicture() override {
        provider_->calls_ << QStringLiteral("capture");
        if (!initialized_) throw CameraError("the camera is not running");
        if (provider_->script_.captureFailure) throw CameraError(provider_->script_.captureFailure->toStdString());
        const QString path = QDir(appTemporaryFolder())
                                 .filePath(QStringLiteral("camera-") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
                                           QStringLiteral(".jpg"));
        if (!QFile::copy(provider_->script_.fixturePhoto, path)) throw CameraError("the still could not be written");
        provider_->captures_ << path;
        co_return path;
    }
    QCoro::Task<void> setFlashMode(CameraFlashMode mode) override {
        provider_->calls_ << QStringLiteral("flash ") + cameraFlashModeName(mode);
        if (!initialized_) throw CameraError("the camera is not running");
        if (provider_->script_.flashFailure) throw CameraError(provider_->script_.flashFailure->toStdString());
        co_return;
    }
    void release() override {
        if (released_) return;
        released_ = true;
        initialized_ = false;
        provider_->calls_ << QStringLiteral("release");
    }
    void fail(const QString &error) {
        if (!initialized_) return;
        initialized_ = false;
        Q_EMIT failed(error);
    }

private:
    ScriptedCameraProvider *provider_;
    QPointer<QObject> preview_;
    bool initialized_ = false;
    bool released_ = false;
};

ScriptedCameraProvider::ScriptedCameraProvider() : ScriptedCameraProvider(Script{}) {}

ScriptedCameraProvider::ScriptedCameraProvider(Script script, DevicePermission *permission)
    : script_(std::move(script)), permission_(permission) {}

// A copy: returned as it stands, the list would be moved out of the script,
// and the next listing would find no camera.
QCoro::Task<std::vector<CameraDescription>> ScriptedCameraProvider::availableCameras() {
    ++listings_;
    if (script_.listFailure) throw CameraError(script_.listFailure->toStdString());
    co_return copied(script_.cameras);
}

std::unique_ptr<CameraController> ScriptedCameraProvider::createController(const CameraDescription &camera,
                                                                           CameraResolutionPreset preset) {
    calls_ << QStringLiteral("open %1 %2").arg(camera.id).arg(int(preset));
    auto controller = std::make_unique<ScriptedCameraController>(*this);
    running_.emplace_back(controller.get());
    return controller;
}

void ScriptedCameraProvider::finishStart() { started_.complete(true); }

void ScriptedCameraProvider::failRunning(const QString &error) {
    for (const auto &c : running_) {
        if (c) static_cast<ScriptedCameraController *>(c.data())->fail(error);
    }
}

QStringList ScriptedCameraProvider::flashCalls() const {
    QStringList out;
    for (const QString &c : calls_) {
        if (c.startsWith(QStringLiteral("flash "))) out << c.mid(6);
    }
    return out;
}

int ScriptedCameraProvider::releases() const { return int(calls_.count(QStringLiteral("release"))); }

}  // namespace korvella
