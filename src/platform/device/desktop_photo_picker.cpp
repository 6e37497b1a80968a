#include "platform/device/desktop_photo_picker.h"

#include "core/completer.h"
#include "platform/device/camera.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <memory>

namespace korvella {

void PhotoFileQuestion::answer(std::optional<QString> path) {
    if (answered_) return;
    answered_ = true;
    // The window answers from its own handler: the asker destroys it only
    // after that handler has returned.
    result.completeLater(std::move(path));
}

namespace {

QCoro::Task<QString> captureStill(CameraProvider &provider) {
    const std::vector<CameraDescription> cameras = co_await provider.availableCameras();
    if (cameras.empty()) throw PhotoPickerError("no camera is available");
    std::unique_ptr<CameraController> camera = provider.createController(cameras.front(), CameraResolutionPreset::high);
    try {
        co_await camera->initialize();
        const QString path = co_await camera->takePicture();
        camera->release();
        co_return path;
    } catch (const CameraError &e) {
        throw PhotoPickerError(e.what());
    }
}

}  // namespace

QCoro::Task<std::optional<QString>> choosePhotoFileWithDialog(std::function<void(QObject *window)> shown) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    PhotoFileQuestion question;
    QQmlComponent component(&engine, QUrl(QString::fromLatin1(kPhotoLibraryDialogUrl)));
    std::unique_ptr<QObject> window(
        component.createWithInitialProperties({{QStringLiteral("question"), QVariant::fromValue<QObject *>(&question)}}));
    if (!window) throw PhotoPickerError(component.errorString().toStdString());
    if (shown) shown(window.get());
    const Completer<std::optional<QString>> result = question.result;
    co_return co_await result.future();
}

DesktopPhotoPicker::DesktopPhotoPicker(CameraProvider *cameras, ChooseFile chooseFile)
    : cameras_(cameras), chooseFile_(std::move(chooseFile)) {
    if (!chooseFile_) chooseFile_ = [] { return choosePhotoFileWithDialog(); };
}

QCoro::Task<std::optional<PickedPhoto>> DesktopPhotoPicker::pickImage(PhotoPickRequest request) {
    QString source;
    bool temporary = false;
    if (request.source == PhotoSource::camera) {
        if (!cameras_) throw PhotoPickerError("no camera is available");
        source = co_await captureStill(*cameras_);
        temporary = true;
    } else {
        ChooseFile choose = chooseFile_;
        const std::optional<QString> chosen = co_await choose();
        if (!chosen || chosen->isEmpty()) co_return std::nullopt;
        source = *chosen;
    }
    try {
        PickedPhoto photo = co_await reencodePhotoInBackground(source, request);
        if (temporary) QFile::remove(source);
        co_return photo;
    } catch (...) {
        if (temporary) QFile::remove(source);
        throw;
    }
}

}  // namespace korvella
