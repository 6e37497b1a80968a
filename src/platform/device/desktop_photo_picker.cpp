#include "platform/device/desktop_photo_picker.h"

#include "core/completer.h"
#include "platform/device/camera.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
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

PhotoFileQuestion::PhotoFileQuestion(bool multiple, const QString &folder, QObject *parent)
    : QObject(parent), multiple_(multiple) {
    openFolder(folder);
}

const QStringList &PhotoFileQuestion::pictureSuffixes() {
    static const QStringList suffixes{QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
                                      QStringLiteral("webp"), QStringLiteral("heic"), QStringLiteral("heif"),
                                      QStringLiteral("bmp"),  QStringLiteral("gif"),  QStringLiteral("tif"),
                                      QStringLiteral("tiff")};
    return suffixes;
}

void PhotoFileQuestion::openFolder(const QString &folder) {
    const QUrl url(folder);
    const QString path = url.isLocalFile() ? url.toLocalFile() : folder.trimmed();
    const QFileInfo info(path);
    folder_ = path.isEmpty() ? QString() : info.absoluteFilePath();
    entries_.clear();
    note_.clear();
    if (path.isEmpty() || !info.isDir() || !info.isReadable()) {
        note_ = QStringLiteral("This folder cannot be read");
    } else {
        QStringList filters;
        for (const QString &suffix : pictureSuffixes()) filters << QStringLiteral("*.") + suffix;
        QDir dir(folder_);
        dir.setNameFilters(filters);
        dir.setFilter(QDir::Files | QDir::Readable);
        dir.setSorting(QDir::Name | QDir::IgnoreCase);
        entries_ = dir.entryList();
        if (entries_.isEmpty()) note_ = QStringLiteral("No pictures in this folder");
    }
    const bool hadSelection = !selected_.isEmpty();
    selected_.clear();
    Q_EMIT folderChanged();
    if (hadSelection) Q_EMIT selectionChanged();
}

void PhotoFileQuestion::toggle(const QString &name) {
    if (!entries_.contains(name)) return;
    if (selected_.contains(name)) {
        selected_.removeAll(name);
    } else if (multiple_) {
        selected_.append(name);
    } else {
        selected_ = QStringList{name};
    }
    Q_EMIT selectionChanged();
}

void PhotoFileQuestion::open() {
    if (selected_.isEmpty()) return;
    const QDir dir(folder_);
    QStringList paths;
    // In the list's order, whatever order they were ticked in.
    for (const QString &name : entries_)
        if (selected_.contains(name)) paths.append(dir.filePath(name));
    if (multiple_) {
        answerMany(paths);
    } else {
        answer(paths.first());
    }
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

// Where the next photo window opens: the folder of the last pick, else the
// user's pictures folder, else the home folder.
QString &lastPhotoFolder() {
    static QString folder;
    return folder;
}

QString photoWindowFolder() {
    if (!lastPhotoFolder().isEmpty() && QFileInfo(lastPhotoFolder()).isDir()) return lastPhotoFolder();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

std::unique_ptr<QObject> openPhotoWindow(QQmlEngine &engine, PhotoFileQuestion &question) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine, QUrl(QString::fromLatin1(kPhotoLibraryDialogUrl)));
    std::unique_ptr<QObject> window(
        component.createWithInitialProperties({{QStringLiteral("question"), QVariant::fromValue<QObject *>(&question)}}));
    if (!window) throw PhotoPickerError(component.errorString().toStdString());
    return window;
}

}  // namespace

QCoro::Task<std::optional<QString>> choosePhotoFileWithDialog(std::function<void(QObject *window)> shown) {
    QQmlEngine engine;
    PhotoFileQuestion question(false, photoWindowFolder());
    const std::unique_ptr<QObject> window = openPhotoWindow(engine, question);
    if (shown) shown(window.get());
    const Completer<std::optional<QString>> result = question.result;
    std::optional<QString> chosen = co_await result.future();
    if (chosen) lastPhotoFolder() = question.folder();
    co_return chosen;
}

QCoro::Task<QStringList> choosePhotoFilesWithDialog(std::function<void(QObject *window)> shown) {
    QQmlEngine engine;
    PhotoFileQuestion question(true, photoWindowFolder());
    const std::unique_ptr<QObject> window = openPhotoWindow(engine, question);
    if (shown) shown(window.get());
    const Completer<QStringList> results = question.results;
    QStringList chosen = co_await results.future();
    if (!chosen.isEmpty()) lastPhotoFolder() = question.folder();
    co_return chosen;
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
