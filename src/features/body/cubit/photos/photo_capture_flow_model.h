#pragma once

// The guided capture page's state and every rule it follows. It sets up the
// first camera after the page's first frame (or shows the fallback), runs the
// flip, the flash cycle (off, auto, always), the self-timer's countdown on
// the injectable scheduler, the capture and the library pick (dated by the
// library only with full access), and saves each reviewed photo through the
// photos state holder, moving on to the first pose not yet saved in this
// visit and closing the page after the fourth. The ghost is the last photo
// of the current pose whose file is there, looked up when the pose or the
// photos change. Going inactive releases the camera; coming back sets it up
// again on the first camera. A back attempt during a countdown is refused
// and cancels it.
//
// Files: a camera still is a temporary copy, deleted once stored, on a
// retake and when the page closes; a picked library file is the user's own
// and is never deleted. A photo's library date is used only when the photo
// has no EXIF date of its own.
//
// Every await is followed by the still-shown check: once the page closed,
// nothing changes here. A save that runs when the page closes runs to its end
// (the model is kept until then).

#include "core/async.h"
#include "core/cubit.h"
#include "domain/body/body_tracking_records.h"
#include "features/body/domain/photo_date_extractor.h"
#include "platform/device/camera.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class AlertProtocol;
class AppStateSource;
class BodyPhotosCubit;
class CrashReporterProtocol;
class FrameScheduler;
class Haptics;
class PhotoLibrary;
class PhotoPicker;
class ScheduledTask;
class Scheduler;

enum class CaptureStep { camera, reviewing };
// "_CaptureStep.camera", "_CaptureStep.reviewing".
QString captureStepText(CaptureStep step);

struct PhotoCaptureFlowState {
    int cameraCount = 0;
    bool isCameraReady = false;
    bool cameraError = false;
    int cameraIndex = 0;
    CaptureStep step = CaptureStep::camera;
    PhotoPose currentPose = PhotoPose::front;
    QString capturedFile;
    bool capturedIsStill = false;  // a camera still (a temporary copy), not a library file
    std::optional<QDateTime> pickedDate;
    bool isSaving = false;
    bool showGhost = true;
    double ghostOpacity = 0.2;
    bool showGrid = false;
    bool showGuide = true;
    CameraFlashMode flashMode = CameraFlashMode::off;
    int timerSeconds = 0;
    int countdown = 0;
    bool isCountingDown = false;
    int countdownRun = 0;  // raised at each start of the countdown number's animation
    int capturedPoses = 0;  // one bit per pose, front first
    QString savedMessage;
    bool isPickingFromGallery = false;
    QString ghostSource;  // the ghost's image address; empty without one
    bool operator==(const PhotoCaptureFlowState &) const = default;
};

class PhotoCaptureFlowModel : public Cubit<PhotoCaptureFlowState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the capture route's builder")
    KORVELLA_STATE_PROPERTY(bool, reviewing, s.step == CaptureStep::reviewing)
    KORVELLA_STATE_PROPERTY(bool, isCameraReady, s.isCameraReady)
    // The camera area: "preview", "fallback" or "spinner".
    KORVELLA_STATE_PROPERTY(QString, cameraArea, cameraAreaOf(s))
    KORVELLA_STATE_PROPERTY(bool, hasGhost, !s.ghostSource.isEmpty())
    KORVELLA_STATE_PROPERTY(QString, ghostSource, s.ghostSource)
    KORVELLA_STATE_PROPERTY(double, ghostOpacity, s.ghostOpacity)
    KORVELLA_STATE_PROPERTY(bool, ghostOn, s.showGhost)
    KORVELLA_STATE_PROPERTY(bool, ghostOverlayVisible, !s.ghostSource.isEmpty() && s.showGhost && s.isCameraReady)
    KORVELLA_STATE_PROPERTY(bool, opacitySliderVisible, !s.ghostSource.isEmpty() && s.showGhost && s.isCameraReady)
    KORVELLA_STATE_PROPERTY(bool, reviewGhostVisible, !s.ghostSource.isEmpty() && s.showGhost)
    KORVELLA_STATE_PROPERTY(bool, guideVisible, s.showGuide && s.isCameraReady)
    KORVELLA_STATE_PROPERTY(bool, guideOn, s.showGuide)
    KORVELLA_STATE_PROPERTY(QString, guideSource, guideSourceOf(s.currentPose))
    KORVELLA_STATE_PROPERTY(bool, gridVisible, s.showGrid && s.isCameraReady)
    KORVELLA_STATE_PROPERTY(bool, gridOn, s.showGrid)
    KORVELLA_STATE_PROPERTY(bool, isCountingDown, s.isCountingDown)
    KORVELLA_STATE_PROPERTY(QString, countdownText, s.isCountingDown ? QString::number(s.countdown) : QString())
    KORVELLA_STATE_PROPERTY(int, countdownRun, s.countdownRun)
    KORVELLA_STATE_PROPERTY(korvella::IconGlyph, flashIcon, flashIconOf(s.flashMode))
    KORVELLA_STATE_PROPERTY(QString, flashModeName, cameraFlashModeName(s.flashMode))
    // {"label", "seconds", "selected"} for 0, 3, 5 and 10 s.
    KORVELLA_STATE_TEXT_PROPERTY(QVariantList, timerChips, timerChipsOf(s))
    // {"label", "on", "icon"} for "grid", "guide" and "ghost".
    KORVELLA_STATE_TEXT_PROPERTY(QVariantMap, toggleChips, toggleChipsOf(s))
    KORVELLA_STATE_PROPERTY(QString, savedMessage, s.savedMessage)
    // Per pose in pose order: {"pose", "label", "current", "captured", "outlined"}.
    KORVELLA_STATE_TEXT_PROPERTY(QVariantList, poseChips, poseChipsOf(s))
    KORVELLA_STATE_PROPERTY(bool, shutterEnabled, s.isCameraReady && !s.isSaving)
    KORVELLA_STATE_PROPERTY(bool, shutterCounting, s.isCountingDown)
    KORVELLA_STATE_PROPERTY(bool, flipEnabled, s.cameraCount >= 2)
    KORVELLA_STATE_PROPERTY(QString, capturedSource, capturedSourceOf(s))
    KORVELLA_STATE_PROPERTY(bool, isSaving, s.isSaving)
    KORVELLA_STATE_PROPERTY(bool, saveEnabled, !s.isSaving && !s.capturedFile.isEmpty())
    KORVELLA_STATE_PROPERTY(double, previewAspect, previewAspectOf(s))
    Q_PROPERTY(QVariantMap icons READ icons CONSTANT)
    Q_PROPERTY(QVariantMap colors READ colors CONSTANT)
    // Sizes, fractions, opacities and durations of the views.
    Q_PROPERTY(QVariantMap style READ style CONSTANT)

public:
    struct Services {
        BodyPhotosCubit *photos = nullptr;  // required
        Haptics *haptics = nullptr;         // required
        CameraProvider *cameras = nullptr;  // none: the fallback
        PhotoLibrary *library = nullptr;    // none: no library dates
        PhotoPicker *picker = nullptr;      // none: a pick fails (reported)
        AlertProtocol *alert = nullptr;
        CrashReporterProtocol *crashReporter = nullptr;
        AppStateSource *appState = nullptr;
        Scheduler *scheduler = nullptr;     // appScheduler() when null
        FrameScheduler *frames = nullptr;   // none: the set-up starts on the next turn of the event loop
        PhotoDateExtractor::Options extractor = {};
        std::function<void()> close = {};   // leaves the page
    };

    explicit PhotoCaptureFlowModel(Services services, QObject *parent = nullptr);
    ~PhotoCaptureFlowModel() override;

    // The page is shown: starts the set-up after its first frame.
    Q_INVOKABLE void viewShown();
    // The page went away: closes the model; the model deletes itself once no
    // save runs.
    void pageClosed();
    Q_INVOKABLE void setPreviewOutput(QObject *output);

    Q_INVOKABLE void flipCamera();
    Q_INVOKABLE void cycleFlash();
    Q_INVOKABLE void setTimerSeconds(int seconds);
    Q_INVOKABLE void toggleGrid();
    Q_INVOKABLE void toggleGuide();
    Q_INVOKABLE void toggleGhost();
    Q_INVOKABLE void setGhostOpacity(double opacity);
    Q_INVOKABLE void selectPose(int pose);
    Q_INVOKABLE void pressShutter();
    Q_INVOKABLE void pickFromGallery();
    Q_INVOKABLE void retake();
    Q_INVOKABLE void save();
    // A back attempt: refused (false) while a countdown runs, which it cancels.
    bool backAttempt();

    // The first pose of front, side, back, face not saved in this visit.
    std::optional<PhotoPose> nextUncapturedPose() const;
    CameraController *controller() const { return controller_.get(); }

    QVariantMap icons() const;
    QVariantMap colors() const;
    QVariantMap style() const;

    // The review's back arrow, pointing to the start edge.
    Q_INVOKABLE korvella::IconGlyph backIcon(bool rightToLeft) const;
    static QString guideSourceOf(PhotoPose pose);
    static IconGlyph flashIconOf(CameraFlashMode mode);
    static CameraFlashMode nextFlashMode(CameraFlashMode mode);

protected:
    void onClose() override;

private:
    static QString cameraAreaOf(const PhotoCaptureFlowState &s);
    static QString capturedSourceOf(const PhotoCaptureFlowState &s);
    static double previewAspectOf(const PhotoCaptureFlowState &s);
    QVariantList timerChipsOf(const PhotoCaptureFlowState &s) const;
    QVariantMap toggleChipsOf(const PhotoCaptureFlowState &s) const;
    QVariantList poseChipsOf(const PhotoCaptureFlowState &s) const;
    void update(const std::function<void(PhotoCaptureFlowState &)> &change);
    void refreshGhost();

    void initializeCamera();
    GuardedTask initializeTask();
    GuardedTask setupTask(CameraDescription camera);
    void releaseCamera();
    void markCameraError();
    void applicationStateChanged(Qt::ApplicationState state);
    GuardedTask flashTask(CameraFlashMode mode);
    void startCountdown();
    void countdownTick();
    void cancelCountdown();
    void captureImage();
    GuardedTask captureTask();
    GuardedTask pickTask();
    GuardedTask saveTask();
    void dropStill();
    void reportPickFailure(const QString &error);
    void finishBusy();

    Services s_;
    QPointer<BodyPhotosCubit> photos_;
    Scheduler *scheduler_;
    PhotoDateExtractor extractor_;
    std::vector<CameraDescription> cameras_;
    std::unique_ptr<CameraController> controller_;
    QPointer<QObject> preview_;
    std::unique_ptr<ScheduledTask> countdownTimer_;
    std::unique_ptr<ScheduledTask> messageTimer_;
    bool started_ = false;
    bool viewShown_ = false;
    bool releasedByLifecycle_ = false;
    bool pageGone_ = false;
    int busy_ = 0;  // saves running
    std::optional<PhotoPose> ghostPose_;
};

}  // namespace korvella
