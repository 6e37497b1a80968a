#pragma once

// The food camera's state and rules: it opens the first camera listed (at
// the medium preset, flash off) after the first frame, or shows the
// unavailable panel without one; the shutter takes a still, or with no
// running camera picks from the library; the chosen photo goes to the host
// once and the view then shows it under the scanning overlay. The demo form
// submits its sample picture by itself 900 ms after it is first shown, or
// at a tap before that. Every delayed step first checks that the view is
// still shown; closing it releases the camera.

#include "core/async.h"
#include "core/cubit.h"
#include "platform/device/camera.h"
#include "ui/icons/icon_fonts.h"

#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class FrameScheduler;
class Haptics;
class PhotoPicker;
class ScheduledTask;
class Scheduler;

inline constexpr char kSampleFoodPhoto[] = "assets/images/sample_food_images/food.webp";

struct NutritionCameraState {
    bool demo = false;
    bool cameraInitialized = false;  // a controller runs
    int cameraCount = 0;
    QString photo;
    bool capturing = false;
    bool unavailable = false;
    bool analysing = false;
    bool picking = false;
    bool demoSubmitted = false;
    bool torchOn = false;
    // The space the view is given.
    double screenWidth = 0;
    double screenHeight = 0;
    double availableHeight = -1;  // below 0: unbounded
    bool operator==(const NutritionCameraState &) const = default;
};

class NutritionCameraModel : public Cubit<NutritionCameraState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's input feed")
    KORVELLA_STATE_PROPERTY(bool, demo, s.demo)
    KORVELLA_STATE_PROPERTY(bool, cameraInitialized, s.cameraInitialized)
    KORVELLA_STATE_PROPERTY(bool, capturing, s.capturing)
    KORVELLA_STATE_PROPERTY(bool, unavailable, s.unavailable)
    KORVELLA_STATE_PROPERTY(bool, analysing, s.analysing)
    KORVELLA_STATE_PROPERTY(bool, picking, s.picking)
    KORVELLA_STATE_PROPERTY(bool, demoSubmitted, s.demoSubmitted)
    KORVELLA_STATE_PROPERTY(bool, torchOn, s.torchOn)
    KORVELLA_STATE_PROPERTY(QString, photo, s.photo)
    // The picture in the box as an image source: the demo's sample from the
    // app's resources, a capture or pick as a local file; empty without one.
    KORVELLA_STATE_PROPERTY(QUrl, photoUrl, photoUrlOf(s.demo ? QString::fromLatin1(kSampleFoodPhoto) : s.photo))
    // The camera box: as wide as the screen, min(width, max(220, available − 150)) high.
    KORVELLA_STATE_PROPERTY(double, boxHeight, boxHeightOf(s))
    // 20 above the hint while there is no photo and no capture, else 0; the hint shows then.
    KORVELLA_STATE_PROPERTY(double, hintGap, hintShown(s) ? 20.0 : 0.0)
    KORVELLA_STATE_PROPERTY(bool, hintVisible, hintShown(s))
    // What the box holds: "demo", "photo", "preview", "unavailable" or "starting".
    KORVELLA_STATE_PROPERTY(QString, boxContent, boxContentOf(s))
    KORVELLA_STATE_PROPERTY(bool, overlayVisible, !s.photo.isEmpty() && s.analysing)
    // The controls: "capture" (no photo yet), "analysing", or "none".
    KORVELLA_STATE_PROPERTY(QString, controls, controlsOf(s))
    // The torch switch's icon: a crossed-out flash while on.
    KORVELLA_STATE_PROPERTY(QString, torchIcon, s.torchOn ? QStringLiteral("flash_off") : QStringLiteral("flash_on"))
    KORVELLA_STATE_PROPERTY(korvella::IconGlyph, torchGlyph, torchGlyphOf(s.torchOn))
    Q_PROPERTY(korvella::IconGlyph unavailableIcon READ unavailableIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph galleryIcon READ galleryIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph chevronIcon READ chevronIcon CONSTANT)
    KORVELLA_STATE_PROPERTY(bool, torchEnabled, s.cameraInitialized && s.photo.isEmpty())
    // The demo's chevrons, from the shutter outwards: size and opacity.
    Q_PROPERTY(QVariantList arrowChevrons READ arrowChevrons CONSTANT)

public:
    // Called with the photo, an additional text (always none here) and
    // whether that text is a recording.
    using Submit = std::function<void(const QString &photo, const std::optional<QString> &text, bool isAudio)>;

    struct Services {
        CameraProvider *cameras = nullptr;  // none: no camera, the library only
        PhotoPicker *picker = nullptr;      // none: a pick fails
        Haptics *haptics = nullptr;         // required
        Scheduler *scheduler = nullptr;     // appScheduler() when null
        FrameScheduler *frames = nullptr;   // required
    };

    NutritionCameraModel(Services services, bool demo, Submit submit, QObject *parent = nullptr);
    ~NutritionCameraModel() override;

    static double boxHeightOf(const NutritionCameraState &s);
    static QUrl photoUrlOf(const QString &photo);
    QVariantList arrowChevrons() const;
    static IconGlyph torchGlyphOf(bool torchOn);
    IconGlyph unavailableIcon() const;
    IconGlyph galleryIcon() const;
    IconGlyph chevronIcon() const;

    // The view's life: first shown (starts the camera after the next frame,
    // or the demo's timer), and closed (releases everything).
    Q_INVOKABLE void viewShown();
    Q_INVOKABLE void viewClosed();
    bool isShown() const { return shown_; }
    // The screen's size and the height the view may take (below 0: unbounded).
    Q_INVOKABLE void setSpace(double screenWidth, double screenHeight, double availableHeight);
    // The QML VideoOutput the preview goes to.
    Q_INVOKABLE void setPreviewOutput(QObject *output);

    Q_INVOKABLE void tapShutter();
    Q_INVOKABLE void pickFromLibrary();
    Q_INVOKABLE void toggleTorch();

    CameraController *controller() const { return controller_.get(); }

protected:
    void onClose() override;

private:
    static bool hintShown(const NutritionCameraState &s) { return s.photo.isEmpty() && !s.capturing; }
    static QString boxContentOf(const NutritionCameraState &s);
    static QString controlsOf(const NutritionCameraState &s);
    void emitCopy(const std::function<void(NutritionCameraState &)> &change);
    void submit(const QString &photo);
    void submitSimulationPhoto();
    void markUnavailable();
    void releaseCamera();

    GuardedTask initializeCamera();
    GuardedTask capture();
    GuardedTask pickTask();
    GuardedTask torchTask(bool on);

    Services s_;
    Submit submit_;
    bool shown_ = false;
    bool everShown_ = false;
    std::unique_ptr<CameraController> controller_;
    QPointer<QObject> preview_;
    std::unique_ptr<ScheduledTask> demoTimer_;
};

}  // namespace korvella
