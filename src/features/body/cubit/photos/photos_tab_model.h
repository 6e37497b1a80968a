#pragma once

// The photos tab as its view lays it out, computed from the photos state
// holder: the spinner, the empty state or the collection, the toolbar (the
// layout toggle's icon, the timelapse and compare buttons and their
// thresholds), the pose filter's chips, the compare header (its slots, the
// date difference and the Compare button), the grid's and the timeline's
// photos, the empty state's picture and texts, the colours, and the routes
// it opens. A control whose route has no page is disabled; outside compare
// mode a tile takes no tap until the viewer has a page. Whether a route has
// a page is read once, when the tab is built.

#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_timeline_model.h"
#include "navigation/route.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class Haptics;
class UserServiceProtocol;

class PhotosTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the photos tab's route")
    Q_PROPERTY(korvella::BodyPhotosCubit *cubit READ cubit CONSTANT)
    Q_PROPERTY(bool showSpinner READ showSpinner NOTIFY changed)
    Q_PROPERTY(bool showEmptyState READ showEmptyState NOTIFY changed)
    Q_PROPERTY(bool showCollection READ showCollection NOTIFY changed)
    Q_PROPERTY(bool showTimelapseButton READ showTimelapseButton NOTIFY changed)
    Q_PROPERTY(bool showCompareButton READ showCompareButton NOTIFY changed)
    Q_PROPERTY(bool compareActive READ compareActive NOTIFY changed)
    Q_PROPERTY(bool showCompareHeader READ showCompareHeader NOTIFY changed)
    // {"label", "emptyText", "filled", "imageSource", "hasFile"} per slot.
    Q_PROPERTY(QVariantMap beforeSlot READ beforeSlot NOTIFY changed)
    Q_PROPERTY(QVariantMap afterSlot READ afterSlot NOTIFY changed)
    Q_PROPERTY(bool showCompareResult READ showCompareResult NOTIFY changed)
    Q_PROPERTY(QString apartText READ apartText NOTIFY changed)
    // Per chip {"label", "count", "selected", "pose"} ("All" first, pose -1).
    Q_PROPERTY(QVariantList filterChips READ filterChips NOTIFY changed)
    Q_PROPERTY(bool showNoPhotosForPose READ showNoPhotosForPose NOTIFY changed)
    Q_PROPERTY(korvella::ProgressPhotoListModel *gridPhotos READ gridPhotos CONSTANT)
    Q_PROPERTY(korvella::PhotoTimelineModel *timeline READ timeline CONSTANT)
    Q_PROPERTY(bool takePhotoEnabled READ takePhotoEnabled CONSTANT)
    Q_PROPERTY(bool libraryEnabled READ libraryEnabled CONSTANT)
    // A tile takes a tap: in compare mode, or when the viewer has a page.
    Q_PROPERTY(bool tilesTappable READ tilesTappable NOTIFY changed)
    Q_PROPERTY(QString previewImage READ previewImage NOTIFY changed)
    // {"camera", "library", "grid", "timeline", "play", "brokenImage", "check",
    //  "addPhoto", "compareArrows", "sparkle", "shield"}.
    Q_PROPERTY(QVariantMap icons READ icons CONSTANT)
    // {"accent", "accentTint", "green", "purple", "band", "faint", ...}.
    Q_PROPERTY(QVariantMap colors READ colors CONSTANT)
    // The empty state's three steps: {"icon", "text", "color", "tint"}.
    Q_PROPERTY(QVariantList steps READ steps CONSTANT)
    // The durations and delays of the views' animations, in ms.
    Q_PROPERTY(QVariantList entranceDelays READ entranceDelays CONSTANT)
public:
    struct Services {
        std::function<void(router::RouteValue)> push = {};
        std::function<bool(const QString &)> hasPage = {};
        Haptics *haptics = nullptr;           // required
        UserServiceProtocol *users = nullptr; // the preview picture's gender; may be null
    };

    PhotosTabModel(BodyPhotosCubit &cubit, Services services, QObject *parent = nullptr);

    BodyPhotosCubit *cubit() const { return &cubit_; }
    bool showSpinner() const { return !state().isLoaded; }
    bool showEmptyState() const { return state().isLoaded && state().allPhotos.empty(); }
    bool showCollection() const { return state().isLoaded && !state().allPhotos.empty(); }
    bool showTimelapseButton() const;
    bool showCompareButton() const { return state().allPhotos.size() >= 2; }
    bool compareActive() const { return state().isCompareMode; }
    bool showCompareHeader() const { return state().isCompareMode; }
    QVariantMap beforeSlot() const;
    QVariantMap afterSlot() const;
    bool showCompareResult() const { return state().compareFirst && state().compareSecond; }
    QString apartText() const;
    QVariantList filterChips() const;
    bool showNoPhotosForPose() const { return state().filteredPhotos.empty(); }
    ProgressPhotoListModel *gridPhotos() const { return cubit_.filteredPhotosModel(); }
    PhotoTimelineModel *timeline() { return &timeline_; }
    bool takePhotoEnabled() const { return captureEnabled_; }
    bool libraryEnabled() const { return importEnabled_; }
    bool tilesTappable() const { return state().isCompareMode || viewerEnabled_; }
    QString previewImage() const;
    QVariantMap icons() const;
    QVariantMap colors() const;
    QVariantList steps() const;
    QVariantList entranceDelays() const { return {0, 100, 200}; }

    // The layout toggle's icon: the layout it switches to.
    Q_INVOKABLE korvella::IconGlyph layoutToggleIcon(bool timelineShown) const;
    // The toggle tapped: a selection click (the view flips its flag).
    Q_INVOKABLE void layoutToggled();
    Q_INVOKABLE void selectFilter(int pose);
    Q_INVOKABLE void toggleCompareMode();
    Q_INVOKABLE void tapPhoto(const QString &id);
    Q_INVOKABLE void openComparison();
    Q_INVOKABLE void openTimelapse();
    Q_INVOKABLE void takePhoto();
    Q_INVOKABLE void openLibrary();

    // The timelapse's photos: the filtered ones, oldest first.
    std::vector<ProgressPhoto> timelapsePhotos() const;

Q_SIGNALS:
    void changed();

private:
    const BodyPhotosState &state() const { return cubit_.state(); }
    void refresh();
    QVariantMap slotFor(const QString &label, const std::optional<ProgressPhoto> &photo) const;

    BodyPhotosCubit &cubit_;
    Services services_;
    PhotoTimelineModel timeline_;
    bool captureEnabled_ = false;
    bool importEnabled_ = false;
    bool viewerEnabled_ = false;
};

}  // namespace korvella
