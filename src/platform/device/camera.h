#pragma once

// The device's cameras as the app uses them: list them, open one at a
// resolution preset, show its live picture in a QML VideoOutput, take a still
// into a new file of the app-private temporary folder, set the flash (off,
// auto, always) or switch the torch on, and release it. Failures are CameraErrors; a machine
// without a camera lists none.

#include <QObject>
#include <QSize>
#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace korvella {

class CameraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CameraResolutionPreset { low, medium, high, veryHigh, ultraHigh, max };
// The flash for stills (off, auto_, always) or the torch kept on (torch).
// Their text forms: "off", "auto", "always", "torch".
enum class CameraFlashMode { off, auto_, always, torch };

// The largest picture a preset asks for (none for max).
QSize cameraPresetSize(CameraResolutionPreset preset);
QString cameraFlashModeName(CameraFlashMode mode);

struct CameraDescription {
    QString id;
    QString name;
    bool operator==(const CameraDescription &) const = default;
};

// One opened camera. Nothing runs until initialize; release (or the
// destructor) stops it and lets the device go.
class CameraController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Asks for the permission where the platform does, then starts the
    // camera. Throws CameraError when refused or when it cannot start.
    virtual QCoro::Task<void> initialize() = 0;
    virtual bool isInitialized() const = 0;
    // The size of the pictures the preview shows (empty before initialize).
    virtual QSize previewSize() const = 0;
    // Where the live picture goes: a QML VideoOutput (or a QVideoSink);
    // nullptr detaches it.
    virtual void setPreviewOutput(QObject *output) = 0;
    // Takes one still into a new file of the app-private temporary folder
    // and gives its path. Throws CameraError.
    virtual QCoro::Task<QString> takePicture() = 0;
    // Throws CameraError when the camera cannot use the mode.
    virtual QCoro::Task<void> setFlashMode(CameraFlashMode mode) = 0;
    virtual void release() = 0;

Q_SIGNALS:
    // The camera went away or stopped working while it ran.
    void failed(const QString &error);
};

class CameraProvider {
public:
    virtual ~CameraProvider() = default;
    // In the platform's order; empty without a camera.
    virtual QCoro::Task<std::vector<CameraDescription>> availableCameras() = 0;
    virtual std::unique_ptr<CameraController> createController(const CameraDescription &camera,
                                                               CameraResolutionPreset preset) = 0;
};

inline constexpr char kCameraPermissionFileName[] = "camera_permission.json";
inline constexpr char kCameraDialogUrl[] = "qrc:/qt/qml/Korvella/platform/device/CameraPermissionDialog.qml";

// The desktop's question: a small window with two buttons; closing it refuses.
QCoro::Task<bool> askCameraPermissionWithDialog(std::function<void(QObject *window)> shown = {});

}  // namespace korvella
