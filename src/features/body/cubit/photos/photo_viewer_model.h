#pragma once

// The photo viewer: the photos handed in by the tab (a copy of its list), one
// zoomable page each, opened at the tapped photo (the first when it is not
// listed); the controls (close, the "3/12" counter, annotate, edit, delete)
// and the bottom panel (date, pose, notes, the nearby measurements' chips),
// both toggled by a tap; the edit push whose save shows the rewritten file
// under its new address; and the delete: confirmed in the adaptive dialog,
// done through the photos state holder, then the photo leaves the viewer's
// own list and the viewer moves back to the last page, or closes when at
// most one photo is left. Each page keeps its zoom while the viewer is open.

#include "core/async.h"
#include "domain/body/body_tracking_records.h"
#include "domain/domain_enums.h"
#include "features/body/cubit/photos/progress_photo_list_model.h"
#include "navigation/route.h"
#include "ui/zoom_controller.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace korvella {

class AdaptiveDialogPresenterProtocol;
class BodyPhotosCubit;
class Haptics;

class PhotoViewerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the viewer's route")
    Q_PROPERTY(korvella::ProgressPhotoListModel *pages READ pages CONSTANT)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY controlsVisibleChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY currentChanged)
    Q_PROPERTY(bool showPanel READ showPanel NOTIFY currentChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY currentChanged)
    Q_PROPERTY(QString poseText READ poseText NOTIFY currentChanged)
    Q_PROPERTY(QString notesText READ notesText NOTIFY currentChanged)
    Q_PROPERTY(bool showNotes READ showNotes NOTIFY currentChanged)
    // "Waist: 80.0 cm" per nearby measurement, in the holder's order.
    Q_PROPERTY(QStringList chips READ chips NOTIFY currentChanged)
    Q_PROPERTY(bool showChips READ showChips NOTIFY currentChanged)
    // How far past the screen size a page's image is decoded: the zoom limit.
    Q_PROPERTY(double decodeScale READ decodeScale CONSTANT)
    // {"close", "annotate", "edit", "trash", "brokenImage"}.
    Q_PROPERTY(QVariantMap icons READ icons CONSTANT)
    // {"background", "white", "pose", "notes", "brokenImage", "trash", "chip", "chipText", "shade"}.
    Q_PROPERTY(QVariantMap colors READ colors CONSTANT)
public:
    struct Services {
        Haptics *haptics = nullptr;  // required
        std::function<void(router::RouteValue)> push = {};
        std::function<void()> close = {};
        // The dialog presenter of the window; none: deleting asks nothing and does nothing.
        std::function<AdaptiveDialogPresenterProtocol *()> dialogs = {};
        std::function<UnitSystem()> unitSystem = {};
    };

    PhotoViewerModel(ProgressPhoto photo, std::vector<ProgressPhoto> photos, BodyPhotosCubit *photosCubit,
                     Services services, QObject *parent = nullptr);
    ~PhotoViewerModel() override;

    ProgressPhotoListModel *pages() { return &pages_; }
    int currentIndex() const { return index_; }
    bool controlsVisible() const { return controls_; }
    QString counterText() const;
    bool showPanel() const;
    QString dateText() const;
    QString poseText() const;
    QString notesText() const;
    bool showNotes() const { return !notesText().isEmpty(); }
    QStringList chips() const;
    bool showChips() const { return !chips().isEmpty(); }
    double decodeScale() const { return kZoomLimit; }
    QVariantMap icons() const;
    QVariantMap colors() const;
    const std::vector<ProgressPhoto> &photos() const { return photos_; }

    // The pager settled on `index`; out of range does nothing.
    Q_INVOKABLE void setCurrentIndex(int index);
    Q_INVOKABLE void toggleControls();
    Q_INVOKABLE void close();
    // The page of `id` keeps its own zoom while the viewer is open.
    Q_INVOKABLE korvella::ZoomController *zoomFor(const QString &id);
    Q_INVOKABLE void annotate();
    Q_INVOKABLE void editPhoto();
    Q_INVOKABLE void deletePhoto();
    // The edit page saved: the photos state holder and the pages read the
    // file's address again, so the rewritten file shows.
    void photoSaved(const QString &id);
    // The viewer left the screen: nothing it awaits changes it after this.
    Q_INVOKABLE void pageHidden();
    bool isDeleting() const { return deleting_; }

    static constexpr double kZoomLimit = 4.0;

Q_SIGNALS:
    void currentIndexChanged();
    void controlsVisibleChanged();
    void currentChanged();
    void deleteFinished();

private:
    GuardedTask deleteFlow(ProgressPhoto photo);
    const ProgressPhoto *current() const;
    void setIndex(int index);

    std::vector<ProgressPhoto> photos_;
    QPointer<BodyPhotosCubit> cubit_;
    Services services_;
    ProgressPhotoListModel pages_;
    std::map<QString, std::unique_ptr<ZoomController>> zooms_;
    int index_ = 0;
    bool controls_ = true;
    bool shown_ = true;
    bool deleting_ = false;
};

}  // namespace korvella
