#pragma once

// The photo comparison page: the title (how far apart the two photos were
// taken), the three modes and their chips, the slider position and the
// overlay opacity (both from 0.5), the two side-by-side zoom controllers kept
// in step, each photo's image and date label, the share card's title and the
// share: the card shown off screen, captured after 200 ms at pixel ratio 3,
// saved in the app-private temporary folder and handed to the share sheet
// while the page is shown; the card goes in every case. A share needs both
// photo files to pass the photo-file check; a second share tap while one
// runs is ignored; a failure is logged and shows the app-wide error alert.

#include "core/async.h"
#include "domain/body/body_tracking_records.h"
#include "ui/icons/icon_fonts.h"
#include "ui/zoom_controller.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

namespace korvella {

class AlertProtocol;
class Haptics;
class Scheduler;
class ShareHelper;

class PhotoComparisonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the comparison page's route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString shareTitle READ shareTitle CONSTANT)
    // 0 side by side, 1 slider, 2 overlay.
    Q_PROPERTY(int mode READ mode NOTIFY modeChanged)
    // Per chip {"icon", "label", "selected", "fill", "border", "borderWidth", "iconColor", "labelColor"}.
    Q_PROPERTY(QVariantList modeChips READ modeChips NOTIFY modeChanged)
    Q_PROPERTY(double sliderPosition READ sliderPosition NOTIFY sliderPositionChanged)
    Q_PROPERTY(double overlayOpacity READ overlayOpacity WRITE setOverlayOpacity NOTIFY overlayOpacityChanged)
    // {"imageSource", "hasFile", "label", "date"} of each photo.
    Q_PROPERTY(QVariantMap before READ before CONSTANT)
    Q_PROPERTY(QVariantMap after READ after CONSTANT)
    Q_PROPERTY(korvella::ZoomController *beforeZoom READ beforeZoom CONSTANT)
    Q_PROPERTY(korvella::ZoomController *afterZoom READ afterZoom CONSTANT)
    Q_PROPERTY(bool shareCardShown READ shareCardShown NOTIFY shareCardShownChanged)
    Q_PROPERTY(QVariantMap icons READ icons CONSTANT)
    Q_PROPERTY(QVariantMap colors READ colors CONSTANT)
public:
    enum Mode { sideBySide = 0, slider = 1, overlay = 2 };
    struct Services {
        Haptics *haptics = nullptr;  // required
        ShareHelper *share = nullptr;
        AlertProtocol *alert = nullptr;
        Scheduler *scheduler = nullptr;  // appScheduler() when null
        // The checked file of a photo; none when it fails the photo check or is
        // missing. When empty, the image provider of the page's engine checks it.
        std::function<std::optional<QString>(const ProgressPhoto &)> checkedFile = {};
        // The item captured as an image at a pixel ratio; captureItem when empty.
        std::function<QCoro::Task<QImage>(QPointer<QQuickItem>, qreal)> capture = {};
        // Writes the PNG bytes; saveTemporaryImage when empty.
        std::function<QCoro::Task<QString>(QByteArray, QString)> save = {};
    };
    static constexpr std::chrono::milliseconds kCaptureDelay{200};
    static constexpr qreal kSharePixelRatio = 3.0;

    PhotoComparisonModel(ProgressPhoto before, ProgressPhoto after, Services services, QObject *parent = nullptr);
    ~PhotoComparisonModel() override;

    QString title() const;
    QString shareTitle() const;
    int mode() const { return mode_; }
    QVariantList modeChips() const;
    double sliderPosition() const { return position_; }
    double overlayOpacity() const { return opacity_; }
    void setOverlayOpacity(double opacity);
    QVariantMap before() const { return photoMap(before_, true); }
    QVariantMap after() const { return photoMap(after_, false); }
    ZoomController *beforeZoom() { return &beforeZoom_; }
    ZoomController *afterZoom() { return &afterZoom_; }
    bool shareCardShown() const { return cardShown_; }
    QVariantMap icons() const;
    QVariantMap colors() const;

    Q_INVOKABLE void selectMode(int mode);
    // A horizontal drag began: a selection click.
    Q_INVOKABLE void sliderDragStarted();
    // The drag at `x` over a view `width` wide.
    Q_INVOKABLE void sliderDraggedTo(double x, double width);
    // The share icon: `page` is the page, the share's origin.
    Q_INVOKABLE void share(QQuickItem *page);
    // The off-screen card registers itself once it is made.
    Q_INVOKABLE void setShareCard(QQuickItem *card);
    // The page left the screen: no share sheet opens after this.
    Q_INVOKABLE void pageHidden();
    bool isSharing() const { return sharing_; }
    // The path of the image the last share wrote; empty before.
    QString lastSharedImage() const { return lastImage_; }

Q_SIGNALS:
    void modeChanged();
    void sliderPositionChanged();
    void overlayOpacityChanged();
    void shareCardShownChanged();
    void shareFinished();

private:
    GuardedTask shareFlow(QPointer<QQuickItem> page);
    QCoro::Task<void> shareSteps(QPointer<QQuickItem> page);
    QVariantMap photoMap(const ProgressPhoto &photo, bool isBefore) const;
    void syncFrom(ZoomController &from, ZoomController &to);
    void setCardShown(bool shown);

    ProgressPhoto before_;
    ProgressPhoto after_;
    Services services_;
    int mode_ = sideBySide;
    double position_ = 0.5;
    double opacity_ = 0.5;
    ZoomController beforeZoom_;
    ZoomController afterZoom_;
    bool syncing_ = false;
    bool cardShown_ = false;
    bool sharing_ = false;
    bool pageShown_ = true;
    QPointer<QQuickItem> card_;
    QString lastImage_;
};

// The photo's image address on its current file, and whether it has one.
QString progressPhotoAddressFor(const ProgressPhoto &photo);

}  // namespace korvella
