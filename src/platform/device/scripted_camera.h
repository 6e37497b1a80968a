#pragma once

// The camera stand-in for tests and machines without Qt Multimedia's camera:
// it lists the cameras of its script (none by default), and its controllers
// start or fail, capture a copy of a fixture picture into the app-private
// temporary folder (its EXIF data and all) or fail, as scripted.
// The listing itself may fail. A held start waits for
// finishStart. Every flash-mode call and release is recorded.

#include "core/completer.h"
#include "platform/device/camera.h"

#include <QPointer>
#include <QStringList>

#include <optional>

namespace korvella {

class DevicePermission;

class ScriptedCameraProvider : public CameraProvider {
public:
    struct Script {
        std::vector<CameraDescription> cameras;
        std::optional<QString> listFailure;     // availableCameras throws it
        std::optional<QString> startFailure;    // initialize throws it
        std::optional<QString> captureFailure;  // takePicture throws it
        std::optional<QString> flashFailure;    // setFlashMode throws it
        // Copied byte for byte by takePicture: a fixture with an EXIF date
        // gives captures with that date.
        QString fixturePhoto;
        QSize previewSize{640, 480};
        bool holdStart = false;                 // initialize waits for finishStart
    };

    ScriptedCameraProvider();
    explicit ScriptedCameraProvider(Script script, DevicePermission *permission = nullptr);

    Script &script() { return script_; }

    QCoro::Task<std::vector<CameraDescription>> availableCameras() override;
    std::unique_ptr<CameraController> createController(const CameraDescription &camera,
                                                       CameraResolutionPreset preset) override;

    // Lets held starts go on.
    void finishStart();
    // Makes the running controllers report a failure, as a camera that goes away.
    void failRunning(const QString &error);

    // What the controllers were asked, in order: "open <id> <preset>", "flash
    // off", "flash torch", "capture", "release".
    const QStringList &calls() const { return calls_; }
    QStringList flashCalls() const;
    int releases() const;
    // How often the cameras were listed.
    int listings() const { return listings_; }
    // The files the captures wrote.
    const QStringList &captures() const { return captures_; }

private:
    friend class ScriptedCameraController;
    Script script_;
    DevicePermission *permission_;
    QStringList calls_;
    QStringList captures_;
    int listings_ = 0;
    Completer<bool> started_;
    std::vector<QPointer<CameraController>> running_;
};

}  // namespace korvella
