#pragma once

// The desktop's photo picker: the library is a file dialog over the common
// picture formats; the camera source takes one still through the camera
// layer (the first camera listed, at the high preset). Either picture is
// re-encoded on a worker (photo_picker.h).

#include "core/completer.h"
#include "platform/device/photo_picker.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

namespace korvella {

class CameraProvider;

// The file dialog's answer, given from QML once.
class PhotoFileQuestion : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void choose(const QUrl &file) { answer(file.isLocalFile() ? file.toLocalFile() : QString()); }
    Q_INVOKABLE void cancel() { answer(std::nullopt); }
    Completer<std::optional<QString>> result;

private:
    void answer(std::optional<QString> path);
    bool answered_ = false;
};

inline constexpr char kPhotoLibraryDialogUrl[] = "qrc:/qt/qml/Korvella/platform/device/PhotoLibraryDialog.qml";

// Opens the file dialog and gives the chosen file's path, none on a cancel.
// `shown` receives the dialog's window (tests answer it).
QCoro::Task<std::optional<QString>> choosePhotoFileWithDialog(std::function<void(QObject *window)> shown = {});

class DesktopPhotoPicker : public PhotoPicker {
public:
    using ChooseFile = std::function<QCoro::Task<std::optional<QString>>()>;
    // `cameras` may be null: the camera source then fails. `chooseFile`
    // defaults to the file dialog.
    explicit DesktopPhotoPicker(CameraProvider *cameras, ChooseFile chooseFile = {});

    QCoro::Task<std::optional<PickedPhoto>> pickImage(PhotoPickRequest request) override;
    bool offersCamera() const override { return cameras_ != nullptr; }

private:
    CameraProvider *cameras_;
    ChooseFile chooseFile_;
};

}  // namespace korvella
