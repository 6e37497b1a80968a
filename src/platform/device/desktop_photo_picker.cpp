#include "platform/device/desktop_photo_picker.h"

#include "core/completer.h"
#include "platform/device/camera.h"

#include <QFile>
#include <QFileInfo>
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

void PhotoFileQuestion::chooseMany(const QList<QUrl> &files) {
    QStringList paths;
    for (const QUrl &file : files) {
        if (file.isLocalFile()) paths.append(file.toLocalFile());
    }
    answerMany(std::move(paths));
}

void PhotoFileQuestion::answerMany(QStringList paths) {
    if (answeredMany_) return;
    answeredMany_ = true;
    results.completeLater(std::move(paths));
}

namespace {

// The original as picked: a readable, non-empty regular file.
QString checkedOriginal(const QString &path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) throw PhotoPickerError("the picked file cannot be read");
    if (info.size() == 0) throw PhotoPickerError("the picked file is empty");
    return info.absoluteFilePath();
}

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

QCoro::Task<QStringList> choosePhotoFilesWithDialog(std::function<void(QObject *window)> shown) {
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    PhotoFileQuestion question;
    QQmlComponent component(&engine, QUrl(QString::fromLatin1(kPhotoLibraryDialogUrl)));
    std::unique_ptr<QObject> window(component.createWithInitialProperties(
        {{QStringLiteral("question"), QVariant::fromValue<QObject *>(&question)}, {QStringLiteral("multiple"), true}}));
    if (!window) throw PhotoPickerError(component.errorString().toStdString());
    if (shown) shown(window.get());
    const Completer<QStringList> results = question.results;
    co_return co_await results.future();
}

DesktopPhotoPicker::DesktopPhotoPicker(CameraProvider *cameras, ChooseFile chooseFile, ChooseFiles chooseFiles)
    : cameras_(cameras), chooseFile_(std::move(chooseFile)), chooseFiles_(std::move(chooseFiles)) {
    if (!chooseFile_) chooseFile_ = [] { return choosePhotoFileWithDialog(); };
    if (!chooseFiles_) chooseFiles_ = [] { return choosePhotoFilesWithDialog(); };
}

QCoro::Task<std::optional<QString>> DesktopPhotoPicker::pickOriginal() {
    ChooseFile choose = chooseFile_;
    const std::optional<QString> chosen = co_await choose();
    if (!chosen || chosen->isEmpty()) co_return std::nullopt;
    co_return checkedOriginal(*chosen);
}

QCoro::Task<QStringList> DesktopPhotoPicker::pickOriginals() {
    ChooseFiles choose = chooseFiles_;
    const QStringList chosen = co_await choose();
    QStringList originals;
    for (const QString &path : chosen) originals.append(checkedOriginal(path));
    co_return originals;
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
