#pragma once

// The desktop's photo picker: the library is a window of the app's own that
// lists a folder's pictures (by the common picture formats' endings) to tick,
// a window a person sees and a test drives beside the app's; the camera source takes one still through the camera
// layer (the first camera listed, at the high preset). Either picture is
// re-encoded on a worker (photo_picker.h).

#include "core/completer.h"
#include "platform/device/photo_picker.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace korvella {

class CameraProvider;

// What the desktop's photo window shows and answers: the picture files of
// one folder (by their names' endings), the ones ticked, and the answer,
// given once: the ticked files' paths in the list's order, or a cancel.
class PhotoFileQuestion : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool multiple READ multiple CONSTANT)
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    Q_PROPERTY(QStringList entries READ entries NOTIFY folderChanged)
    // Why the list is empty ("No pictures in this folder", "This folder
    // cannot be read"); empty while it lists pictures.
    Q_PROPERTY(QString note READ note NOTIFY folderChanged)
    Q_PROPERTY(QStringList selected READ selected NOTIFY selectionChanged)
public:
    // `folder`: where the window opens; a missing one leaves the list empty
    // with its note.
    explicit PhotoFileQuestion(bool multiple = false, const QString &folder = {}, QObject *parent = nullptr);

    bool multiple() const { return multiple_; }
    QString folder() const { return folder_; }
    QStringList entries() const { return entries_; }
    QString note() const { return note_; }
    QStringList selected() const { return selected_; }

    // `folder`: a local path or a file: URL; the selection is cleared.
    Q_INVOKABLE void openFolder(const QString &folder);
    // Ticks or unticks a listed file; with one file at a time, a tick
    // replaces the earlier one.
    Q_INVOKABLE void toggle(const QString &name);
    // Answers with the ticked files (nothing when none is ticked).
    Q_INVOKABLE void open();
    Q_INVOKABLE void cancel() {
        answer(std::nullopt);
        answerMany(QStringList());
    }
    Completer<std::optional<QString>> result;
    Completer<QStringList> results;

    // The endings the window lists, lower case.
    static const QStringList &pictureSuffixes();

Q_SIGNALS:
    void folderChanged();
    void selectionChanged();

private:
    void answer(std::optional<QString> path);
    void answerMany(QStringList paths);
    bool multiple_ = false;
    QString folder_;
    QStringList entries_;
    QString note_;
    QStringList selected_;
    bool answeredMany_ = false;
    bool answered_ = false;
};

inline constexpr char kPhotoLibraryDialogUrl[] = "qrc:/qt/qml/Korvella/platform/device/PhotoLibraryDialog.qml";

// Opens the photo window on the user's pictures folder (the home folder
// when there is none, or the folder of the last pick) and gives the chosen
// file's path, none on a cancel. `shown` receives the window (tests answer
// through it).
QCoro::Task<std::optional<QString>> choosePhotoFileWithDialog(std::function<void(QObject *window)> shown = {});
// The same for several files, in the window's order; empty on a cancel.
QCoro::Task<QStringList> choosePhotoFilesWithDialog(std::function<void(QObject *window)> shown = {});

class DesktopPhotoPicker : public PhotoPicker {
public:
    using ChooseFile = std::function<QCoro::Task<std::optional<QString>>()>;
    using ChooseFiles = std::function<QCoro::Task<QStringList>()>;
    // `cameras` may be null: the camera source then fails. `chooseFile` and
    // `chooseFiles` default to the photo window.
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
