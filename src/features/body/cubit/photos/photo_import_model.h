#pragma once

// The batch import page's state and rules. It opens the multiple-image
// picker at once (and again through Change); picking nothing closes the
// page. With full library access the newest 500 library images are loaded
// once per pick and each picked file takes the creation date of the first
// one of its pixel size whose file the library still has. Every photo starts
// as front; a tile's pose picker or the set-all row changes them. The import
// stores the photos strictly one after another through the photos state
// holder, counting them, then closes the page. A photo's library date is
// used only when it has no EXIF date of its own.
//
// A photo that fails stops the import there: those stored before it stay
// stored and leave the grid, the rest stay with their poses and dates, and
// the app-wide alert says so. Picked files that are no pictures (a text
// file named .jpg) are left out of the grid at the pick, and the alert names
// them; one that has become no picture by the import stops it too. An import that runs when the page closes runs
// to its end (the model is kept until then) and closes nothing.

#include "core/async.h"
#include "core/cubit.h"
#include "domain/body/body_tracking_records.h"
#include "features/body/cubit/photos/photo_import_tile_model.h"
#include "features/body/domain/photo_date_extractor.h"
#include "ui/icons/icon_fonts.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <vector>

namespace korvella {

class AlertProtocol;
class BodyPhotosCubit;
class CrashReporterProtocol;
class Haptics;
class PhotoLibrary;
class PhotoPicker;

struct PhotoBatchImportState {
    QStringList pickedFiles;
    std::vector<PhotoPose> poses;           // one per picked file
    std::map<int, QDateTime> matchedDates;  // by index in pickedFiles
    bool isSaving = false;
    int savedCount = 0;
    bool isPicking = false;
    int sheetIndex = -1;  // the tile whose pose picker is open; -1: none
    bool operator==(const PhotoBatchImportState &) const = default;
};

class PhotoBatchImportModel : public Cubit<PhotoBatchImportState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the import route's builder")
    KORVELLA_STATE_PROPERTY(bool, showSpinner, s.pickedFiles.isEmpty())
    // "1 photo selected", "3 photos selected" (fixed English).
    KORVELLA_STATE_PROPERTY(QString, title, titleOf(int(s.pickedFiles.size())))
    KORVELLA_STATE_PROPERTY(bool, changeVisible, !s.isSaving)
    KORVELLA_STATE_PROPERTY(bool, setAllVisible, !s.isSaving)
    KORVELLA_STATE_PROPERTY(bool, tilesTappable, !s.isSaving)
    KORVELLA_STATE_PROPERTY(bool, isSaving, s.isSaving)
    KORVELLA_STATE_PROPERTY(int, savedCount, s.savedCount)
    KORVELLA_STATE_TEXT_PROPERTY(QString, buttonLabel, buttonLabelOf(s))
    KORVELLA_STATE_PROPERTY(bool, buttonEnabled, !s.isSaving && !s.pickedFiles.isEmpty())
    KORVELLA_STATE_PROPERTY(bool, sheetOpen, s.sheetIndex >= 0)
    // Per pose in pose order: {"pose", "label", "source", "selected"}.
    KORVELLA_STATE_TEXT_PROPERTY(QVariantList, sheetOptions, sheetOptionsOf(s))
    Q_PROPERTY(korvella::PhotoImportTileModel *tiles READ tiles CONSTANT)
    // {"letter", "pose"} for F, S, B and Fc.
    Q_PROPERTY(QVariantList setAllChips READ setAllChips CONSTANT)
    Q_PROPERTY(QVariantMap icons READ icons CONSTANT)
    Q_PROPERTY(QVariantMap colors READ colors CONSTANT)

public:
    struct Services {
        BodyPhotosCubit *photos = nullptr;  // required
        Haptics *haptics = nullptr;         // required
        PhotoPicker *picker = nullptr;      // none: a pick fails (reported)
        PhotoLibrary *library = nullptr;    // none: no library dates
        AlertProtocol *alert = nullptr;
        CrashReporterProtocol *crashReporter = nullptr;
        PhotoDateExtractor::Options extractor = {};
        std::function<void()> close = {};   // leaves the page
    };

    explicit PhotoBatchImportModel(Services services, QObject *parent = nullptr);
    ~PhotoBatchImportModel() override;

    // The page is shown: the first pick starts.
    Q_INVOKABLE void viewShown();
    // The page went away: closes the model; the model deletes itself once no
    // import runs.
    void pageClosed();

    Q_INVOKABLE void change();
    Q_INVOKABLE void tapTile(int index);
    Q_INVOKABLE void choosePose(int pose);
    Q_INVOKABLE void dismissSheet();
    Q_INVOKABLE void setAll(int pose);
    Q_INVOKABLE void saveAll();

    PhotoImportTileModel *tiles() { return &tiles_; }
    QVariantList setAllChips() const;
    QVariantMap icons() const;
    QVariantMap colors() const;
    PhotoPose poseAt(int index) const;

    static QString titleOf(int count);
    // The alert's message for picked files that are no pictures, by name
    // (fixed English, as the page's other texts).
    static QString notAPictureText(const QStringList &fileNames);
    // Whether an image codec reads the file's format from its content (its
    // header only: a damaged picture still counts).
    static bool isPicture(const QString &path);

protected:
    void stateChanged(const PhotoBatchImportState &before, const PhotoBatchImportState &after) override;

private:
    QString buttonLabelOf(const PhotoBatchImportState &s) const;
    QVariantList sheetOptionsOf(const PhotoBatchImportState &s) const;
    void update(const std::function<void(PhotoBatchImportState &)> &change);
    void pickImages();
    GuardedTask pickTask();
    GuardedTask saveTask();
    void closePage();

    Services s_;
    QPointer<BodyPhotosCubit> photos_;
    PhotoDateExtractor extractor_;
    PhotoImportTileModel tiles_;
    bool started_ = false;
    bool pageGone_ = false;
    bool importRunning_ = false;
    bool newPick_ = false;
};

}  // namespace korvella
