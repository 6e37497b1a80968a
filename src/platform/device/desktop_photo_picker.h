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
    // Several files, from a dialog opened for several.
    Q_INVOKABLE void chooseMany(const QList<QUrl> &files);
    Q_INVOKABLE void cancel() {
        answer(std::nullopt);
        answerMany(QStringList());
    }
    Completer<std::optional<QString>> result;
    Completer<QStringList> results;

private:
    void answer(std::optional<QString> path);
    void answerMany(QStringList paths);
    bool answeredMany_ = false;
    bool answered_ = false;
};

inline constexpr char kPhotoLibraryDialogUrl[] = "qrc:/qt/qml/Korvella/platform/device/PhotoLibraryDialog.qml";

// Opens the file dialog and gives the chosen file's path, none on a cancel.
// `shown` receives the dialog's window (tests answer it).
QCoro::Task<std::optional<QString>> choosePhotoFileWithDialog(std::function<void(QObject *window)> shown = {});
// The same for several files, in the dialog's order; empty on a cancel.
QCoro::Task<QStringList> choosePhotoFilesWithDialog(std::function<void(QObject *window)> shown = {});

class DesktopPhotoPicker : public PhotoPicker {
public:
    using ChooseFile = std::function<QCoro::Task<std::optional<QString>>()>;
    using ChooseFiles = std::function<QCoro::Task<QStringList>()>;
    // `cameras` may be null: the camera source then fails. `chooseFile` and
    // `chooseFiles` default to the file dialog.
    explicit DesktopPhotoPicker(CameraProvider *cameras, ChooseFile chooseFile = {}, ChooseFiles chooseFiles = {});

    QCoro::Task<std::optional<PickedPhoto>> pickImage(PhotoPickRequest request) override;
    // The chosen files as they are; a chosen path that is no readable,
    // non-empty regular file is a PhotoPickerError.
    QCoro::Task<std::optional<QString>> pickOriginal() override;
    QCoro::Task<QStringList> pickOriginals() override;
    bool offersCamera() const override { return cameras_ != nullptr; }

private:
    CameraProvider *cameras_;
    ChooseFile chooseFile_;
    ChooseFiles chooseFiles_;
};

}  // namespace korvella
