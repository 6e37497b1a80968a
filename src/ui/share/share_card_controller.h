#pragma once

// The share frame's holder: whether the frame is being captured (square
// corners, no share icon, the logo shown) and its share action. A tap on the
// share icon captures the frame after 200 ms (with the progress overlay in
// its loading form), saves it as a temporary PNG named after the analytics
// event, gives a medium haptic, opens the share sheet with "#korvella"
// anchored at the share icon and, only when the share succeeded, sends the
// event. A capture that yields nothing ends the share without a message or
// an event; any other failure is logged, and the frame always returns to its
// normal form.

#include "core/async.h"
#include "ui/icons/icon_fonts.h"
#include "services/analytics/kv_analytics_event.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

namespace korvella {

class AnalyticsServiceProtocol;
class Haptics;
class ProgressOverlayProtocol;
class Scheduler;
class ShareHelper;

class ShareCardController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page that shows a share frame")
    Q_PROPERTY(bool isCapturing READ isCapturing NOTIFY isCapturingChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius NOTIFY isCapturingChanged)
    Q_PROPERTY(bool showsShareIcon READ showsShareIcon NOTIFY isCapturingChanged)
    // Whether the logo is part of the frame at all times.
    Q_PROPERTY(bool showLogo READ showLogo WRITE setShowLogo NOTIFY showLogoChanged)
    Q_PROPERTY(bool logoVisible READ logoVisible NOTIFY logoVisibleChanged)
    Q_PROPERTY(korvella::IconGlyph shareIcon READ shareIcon CONSTANT)

public:
    struct Services {
        ShareHelper *share = nullptr;                     // no share sheet when null: the share fails, logged
        AnalyticsServiceProtocol *analytics = nullptr;    // may be null
        // Its show and dismiss, handed in by the page builder; may be null.
        ProgressOverlayProtocol *progress = nullptr;
        Haptics *haptics = nullptr;                       // required
        Scheduler *scheduler = nullptr;                   // appScheduler() when null
        // The area as an image; QQuickItem::grabToImage when empty.
        std::function<QCoro::Task<QImage>(QPointer<QQuickItem>)> capture;
        // Writes the PNG bytes; saveTemporaryImage when empty.
        std::function<QCoro::Task<QString>(QByteArray, QString)> save;
    };
    static constexpr std::chrono::milliseconds kCaptureDelay{200};

    ShareCardController(KVAnalyticsEvent analyticsEvent, Services services, QObject *parent = nullptr);

    bool isCapturing() const { return capturing_; }
    double cornerRadius() const { return capturing_ ? 0.0 : 15.0; }
    bool showsShareIcon() const { return !capturing_; }
    bool showLogo() const { return showLogo_; }
    void setShowLogo(bool show);
    bool logoVisible() const { return showLogo_ || capturing_; }
    KVAnalyticsEvent analyticsEvent() const { return event_; }
    static IconGlyph shareIcon() { return IconFonts::icon(IconStyle::solid, 0xF1E0, 18); }

    // The share icon tapped: `area` is the frame to capture, `origin` the icon.
    Q_INVOKABLE void share(QQuickItem *area, QQuickItem *origin);
    // The whole share; the saved image's path, or none when nothing was
    // captured. Errors after the capture pass on (the overlay hidden).
    QCoro::Task<std::optional<QString>> shareCard(QPointer<QQuickItem> area, QPointer<QQuickItem> origin);

Q_SIGNALS:
    void isCapturingChanged();
    void showLogoChanged();
    void logoVisibleChanged();
    // The share action ended; `path` empty when nothing was shared.
    void shareFinished(QString path);

private:
    GuardedTask shareFlow(QPointer<QQuickItem> area, QPointer<QQuickItem> origin);
    void setCapturing(bool capturing);

    KVAnalyticsEvent event_;
    Services services_;
    bool capturing_ = false;
    bool showLogo_ = false;
};

}  // namespace korvella
