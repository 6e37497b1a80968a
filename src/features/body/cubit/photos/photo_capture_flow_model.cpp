#include "features/body/cubit/photos/photo_capture_flow_model.h"

#include "features/alert/cubit/alert_protocol.h"
#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/cubit/photos/photo_capture_errors.h"
#include "features/body/cubit/photos/photo_capture_library_date.h"
#include "features/body/cubit/photos/photo_texts.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/device/app_state_source.h"
#include "platform/device/photo_library.h"
#include "platform/device/photo_picker.h"

#include <QFile>
#include <QTimer>

#include <algorithm>

namespace korvella {

namespace {

constexpr int kTimerValues[] = {0, 3, 5, 10};

int poseBit(PhotoPose pose) { return 1 << int(pose); }

}  // namespace

QString captureStepText(CaptureStep step) {
    return step == CaptureStep::camera ? QStringLiteral("_CaptureStep.camera") : QStringLiteral("_CaptureStep.reviewing");
}

PhotoCaptureFlowModel::PhotoCaptureFlowModel(Services services, QObject *parent)
    : Cubit(PhotoCaptureFlowState{}, parent), s_(std::move(services)), photos_(s_.photos),
      scheduler_(s_.scheduler ? s_.scheduler : &appScheduler()), extractor_(s_.extractor) {
    Q_ASSERT(s_.photos && s_.haptics);
    if (photos_) photos_->listen(this, [this](const BodyPhotosState &) { refreshGhost(); });
    if (s_.appState)
        connect(s_.appState, &AppStateSource::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { applicationStateChanged(state); });
    refreshGhost();
}

PhotoCaptureFlowModel::~PhotoCaptureFlowModel() {
    if (!isClosed()) close();
}

void PhotoCaptureFlowModel::update(const std::function<void(PhotoCaptureFlowState &)> &change) {
    if (isClosed()) return;
    PhotoCaptureFlowState next = state();
    change(next);
    emit(std::move(next));
}

// ---- Start and end ----

void PhotoCaptureFlowModel::viewShown() {
    if (viewShown_ || isClosed()) return;
    viewShown_ = true;
    QPointer<PhotoCaptureFlowModel> self(this);
    const auto start = [self] {
        if (self && !self->isClosed()) self->initializeCamera();
    };
    if (s_.frames) {
        s_.frames->addPostFrameCallback(start);
    } else {
        QTimer::singleShot(0, this, start);
    }
}

void PhotoCaptureFlowModel::onClose() {
    if (countdownTimer_) countdownTimer_->cancel();
    countdownTimer_.reset();
    if (messageTimer_) messageTimer_->cancel();
    messageTimer_.reset();
    releaseCamera();
    // A still a running save reads is deleted by that save.
    if (busy_ == 0) dropStill();
}

void PhotoCaptureFlowModel::pageClosed() {
    pageGone_ = true;
    close();
    if (busy_ == 0) deleteLater();
}

void PhotoCaptureFlowModel::finishBusy() {
    --busy_;
    if (busy_ == 0 && pageGone_) deleteLater();
}

void PhotoCaptureFlowModel::setPreviewOutput(QObject *output) {
    preview_ = output;
    if (controller_) controller_->setPreviewOutput(output);
}

// ---- Camera ----

void PhotoCaptureFlowModel::initializeCamera() {
    started_ = true;
    runGuarded(this, QStringLiteral("PhotoCaptureFlow.initializeCamera"), &PhotoCaptureFlowModel::initializeTask);
}

GuardedTask PhotoCaptureFlowModel::initializeTask() {
    try {
        if (!s_.cameras) throw CameraError("no camera layer");
        CameraProvider *cameras = s_.cameras;
        std::vector<CameraDescription> listed = co_await cameras->availableCameras();
        if (isClosed()) co_return;
        cameras_ = std::move(listed);
        update([&](PhotoCaptureFlowState &s) { s.cameraCount = int(cameras_.size()); });
        if (cameras_.empty()) {
            KorvellaLogger::log(QStringLiteral("Photo capture: no camera listed"), EKorvellaLoggerLevels::info);
            markCameraError();
            co_return;
        }
        update([](PhotoCaptureFlowState &s) { s.cameraIndex = 0; });
        runGuarded(this, QStringLiteral("PhotoCaptureFlow.setupCamera"), &PhotoCaptureFlowModel::setupTask,
                   cameras_.front());
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("Photo capture: the cameras could not be listed: ") +
                                photoFailureText(std::current_exception()),
                            EKorvellaLoggerLevels::error);
        markCameraError();
    }
}

GuardedTask PhotoCaptureFlowModel::setupTask(CameraDescription camera) {
    try {
        std::unique_ptr<CameraController> made = s_.cameras->createController(camera, CameraResolutionPreset::high);
        CameraController *controller = made.get();
        releaseCamera();
        controller_ = std::move(made);
        connect(controller, &CameraController::failed, this, [this](const QString &error) {
            KorvellaLogger::log(QStringLiteral("Photo capture: the camera failed: ") + error, EKorvellaLoggerLevels::error);
            releaseCamera();
            markCameraError();
        });
        if (preview_) controller->setPreviewOutput(preview_);
        co_await controller->initialize();
        if (isClosed() || controller_.get() != controller) co_return;
        const CameraFlashMode flash = state().flashMode;
        co_await controller->setFlashMode(flash);
        if (isClosed() || controller_.get() != controller) co_return;
        update([](PhotoCaptureFlowState &s) {
            s.isCameraReady = true;
            s.cameraError = false;
        });
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("Photo capture: the camera could not be set up: ") +
                                photoFailureText(std::current_exception()),
                            EKorvellaLoggerLevels::error);
        releaseCamera();
        markCameraError();
    }
}

void PhotoCaptureFlowModel::releaseCamera() {
    if (!controller_) return;
    QObject::disconnect(controller_.get(), nullptr, this, nullptr);
    controller_->setPreviewOutput(nullptr);
    controller_->release();
    controller_.reset();
}

void PhotoCaptureFlowModel::markCameraError() {
    update([](PhotoCaptureFlowState &s) {
        s.cameraError = true;
        s.isCameraReady = false;
    });
}

void PhotoCaptureFlowModel::flipCamera() {
    if (isClosed() || cameras_.size() < 2) return;
    const int index = state().cameraIndex == 0 ? 1 : 0;
    releaseCamera();
    update([index](PhotoCaptureFlowState &s) {
        s.cameraIndex = index;
        s.isCameraReady = false;
    });
    runGuarded(this, QStringLiteral("PhotoCaptureFlow.setupCamera"), &PhotoCaptureFlowModel::setupTask,
               cameras_[std::size_t(index)]);
}

CameraFlashMode PhotoCaptureFlowModel::nextFlashMode(CameraFlashMode mode) {
    switch (mode) {
    case CameraFlashMode::off: return CameraFlashMode::auto_;
    case CameraFlashMode::auto_: return CameraFlashMode::always;
    default: return CameraFlashMode::off;
    }
}

void PhotoCaptureFlowModel::cycleFlash() {
    if (isClosed() || !controller_ || !controller_->isInitialized()) return;
    const CameraFlashMode next = nextFlashMode(state().flashMode);
    update([next](PhotoCaptureFlowState &s) { s.flashMode = next; });
    runGuarded(this, QStringLiteral("PhotoCaptureFlow.flash"), &PhotoCaptureFlowModel::flashTask, next);
}

GuardedTask PhotoCaptureFlowModel::flashTask(CameraFlashMode mode) {
    try {
        CameraController *controller = controller_.get();
        if (controller) co_await controller->setFlashMode(mode);
    } catch (...) {
        // The chosen mode stays shown whatever the camera answered.
        KorvellaLogger::log(QStringLiteral("Photo capture: the flash mode was refused: ") +
                                photoFailureText(std::current_exception()),
                            EKorvellaLoggerLevels::info);
    }
}

void PhotoCaptureFlowModel::applicationStateChanged(Qt::ApplicationState appState) {
    if (isClosed() || !started_) return;
    if (appState == Qt::ApplicationActive) {
        if (!releasedByLifecycle_) return;
        releasedByLifecycle_ = false;
        initializeCamera();
        return;
    }
    // Inactive, hidden or suspended: the camera goes while the app is away.
    if (!controller_ || !controller_->isInitialized()) return;
    cancelCountdown();
    releaseCamera();
    releasedByLifecycle_ = true;
    update([](PhotoCaptureFlowState &s) { s.isCameraReady = false; });
}

// ---- Settings of the view ----

void PhotoCaptureFlowModel::setTimerSeconds(int seconds) {
    if (std::ranges::find(kTimerValues, seconds) == std::end(kTimerValues)) return;
    update([seconds](PhotoCaptureFlowState &s) { s.timerSeconds = seconds; });
}

void PhotoCaptureFlowModel::toggleGrid() {
    update([](PhotoCaptureFlowState &s) { s.showGrid = !s.showGrid; });
}

void PhotoCaptureFlowModel::toggleGuide() {
    update([](PhotoCaptureFlowState &s) { s.showGuide = !s.showGuide; });
}

void PhotoCaptureFlowModel::toggleGhost() {
    update([](PhotoCaptureFlowState &s) { s.showGhost = !s.showGhost; });
}

void PhotoCaptureFlowModel::setGhostOpacity(double opacity) {
    const double clamped = std::clamp(opacity, 0.05, 0.4);
    update([clamped](PhotoCaptureFlowState &s) { s.ghostOpacity = clamped; });
}

void PhotoCaptureFlowModel::selectPose(int pose) {
    if (pose < 0 || pose > 3) return;
    update([pose](PhotoCaptureFlowState &s) { s.currentPose = PhotoPose(pose); });
    refreshGhost();
}

void PhotoCaptureFlowModel::refreshGhost() {
    if (isClosed()) return;
    QString source;
    if (photos_) {
        const std::optional<ProgressPhoto> last = photos_->lastPhotoForPose(state().currentPose);
        if (last && photos_->hasFile(last->id)) source = photos_->imageSource(last->id);
    }
    update([&](PhotoCaptureFlowState &s) { s.ghostSource = source; });
}

// ---- Shutter and countdown ----

void PhotoCaptureFlowModel::pressShutter() {
    if (isClosed()) return;
    if (state().isCountingDown) {
        cancelCountdown();
    } else if (!state().isCameraReady || state().isSaving) {
        return;
    } else if (state().timerSeconds != 0) {
        startCountdown();
    } else {
        captureImage();
    }
}

void PhotoCaptureFlowModel::startCountdown() {
    update([](PhotoCaptureFlowState &s) {
        s.isCountingDown = true;
        s.countdown = s.timerSeconds;
        ++s.countdownRun;
    });
    QPointer<PhotoCaptureFlowModel> self(this);
    countdownTimer_ = scheduler_->schedule(std::chrono::seconds(1), [self] {
        if (self) self->countdownTick();
    }, true);
}

void PhotoCaptureFlowModel::countdownTick() {
    s_.haptics->lightImpact();
    if (state().countdown <= 1) {
        if (countdownTimer_) countdownTimer_->cancel();
        update([](PhotoCaptureFlowState &s) {
            s.isCountingDown = false;
            s.countdown = 0;
        });
        captureImage();
        return;
    }
    update([](PhotoCaptureFlowState &s) {
        --s.countdown;
        ++s.countdownRun;
    });
}

void PhotoCaptureFlowModel::cancelCountdown() {
    if (countdownTimer_) countdownTimer_->cancel();
    countdownTimer_.reset();
    update([](PhotoCaptureFlowState &s) {
        s.isCountingDown = false;
        s.countdown = 0;
    });
}

bool PhotoCaptureFlowModel::backAttempt() {
    if (isClosed() || !state().isCountingDown) return true;
    cancelCountdown();
    return false;
}

void PhotoCaptureFlowModel::captureImage() {
    if (isClosed() || !controller_ || !controller_->isInitialized()) return;
    runGuarded(this, QStringLiteral("PhotoCaptureFlow.capture"), &PhotoCaptureFlowModel::captureTask);
}

GuardedTask PhotoCaptureFlowModel::captureTask() {
    s_.haptics->mediumImpact();
    try {
        CameraController *controller = controller_.get();
        const QString path = co_await controller->takePicture();
        if (isClosed()) {
            QFile::remove(path);
            co_return;
        }
        dropStill();
        update([&](PhotoCaptureFlowState &s) {
            s.capturedFile = path;
            s.capturedIsStill = true;
            s.pickedDate.reset();
            s.step = CaptureStep::reviewing;
        });
    } catch (...) {
        // The camera view stays.
        KorvellaLogger::log(QStringLiteral("Photo capture: the picture failed: ") + photoFailureText(std::current_exception()),
                            EKorvellaLoggerLevels::error);
    }
}

// ---- Library pick ----

void PhotoCaptureFlowModel::pickFromGallery() {
    if (isClosed() || state().isPickingFromGallery) return;
    update([](PhotoCaptureFlowState &s) { s.isPickingFromGallery = true; });
    runGuarded(this, QStringLiteral("PhotoCaptureFlow.pickFromGallery"), &PhotoCaptureFlowModel::pickTask);
}

GuardedTask PhotoCaptureFlowModel::pickTask() {
    try {
        PhotoLibraryAccess access = PhotoLibraryAccess::denied;
        PhotoLibrary *library = s_.library;
        if (library) access = co_await library->requestAccess();
        if (isClosed()) co_return;
        if (!s_.picker) throw PhotoPickerError("no photo picker");
        PhotoPicker *picker = s_.picker;
        const std::optional<QString> picked = co_await picker->pickOriginal();
        if (isClosed()) co_return;
        if (!picked || picked->isEmpty()) {
            update([](PhotoCaptureFlowState &s) { s.isPickingFromGallery = false; });
            co_return;
        }
        std::optional<QDateTime> date;
        if (access == PhotoLibraryAccess::full) {
            date = co_await photo_library_date::findAssetDate(library, *picked);
            if (isClosed()) co_return;
        }
        dropStill();
        update([&](PhotoCaptureFlowState &s) {
            s.capturedFile = *picked;
            s.capturedIsStill = false;
            s.pickedDate = date;
            s.step = CaptureStep::reviewing;
            s.isPickingFromGallery = false;
        });
    } catch (...) {
        reportPickFailure(photoFailureText(std::current_exception()));
        update([](PhotoCaptureFlowState &s) { s.isPickingFromGallery = false; });
    }
}

void PhotoCaptureFlowModel::reportPickFailure(const QString &error) {
    KorvellaLogger::log(QStringLiteral("Photo capture: the library pick failed: ") + error, EKorvellaLoggerLevels::error);
    if (s_.crashReporter)
        s_.crashReporter->recordError(CrashReporterProtocol::Report{
            .exception = error, .stackTrace = {}, .fatal = false,
            .reason = QStringLiteral("PhotoCaptureFlow.pickFromGallery"), .information = {}});
}

// ---- Review and save ----

void PhotoCaptureFlowModel::dropStill() {
    const PhotoCaptureFlowState &s = state();
    if (s.capturedIsStill && !s.capturedFile.isEmpty()) QFile::remove(s.capturedFile);
}

void PhotoCaptureFlowModel::retake() {
    if (isClosed() || state().isSaving) return;
    dropStill();
    update([](PhotoCaptureFlowState &s) {
        s.capturedFile.clear();
        s.capturedIsStill = false;
        s.pickedDate.reset();
        s.step = CaptureStep::camera;
    });
}

void PhotoCaptureFlowModel::save() {
    if (isClosed() || state().isSaving || state().capturedFile.isEmpty() || !photos_) return;
    update([](PhotoCaptureFlowState &s) { s.isSaving = true; });
    s_.haptics->mediumImpact();
    ++busy_;
    runGuarded(this, QStringLiteral("PhotoCaptureFlow.save"), &PhotoCaptureFlowModel::saveTask);
}

GuardedTask PhotoCaptureFlowModel::saveTask() {
    const QString file = state().capturedFile;
    const bool still = state().capturedIsStill;
    const std::optional<QDateTime> pickedDate = state().pickedDate;
    const PhotoPose pose = state().currentPose;
    try {
        const ProcessedPhoto processed = co_await extractor_.processPhoto(file);
        // A library date only for a photo without its own EXIF date.
        const QDateTime date =
            pickedDate && processed.dateSource != PhotoDateSource::exif ? *pickedDate : processed.dateTaken;
        ProgressPhoto photo = ProgressPhoto::create(date, processed.file, pose);
        BodyPhotosCubit *photos = photos_.data();
        if (!photos) throw std::runtime_error("the photos tab is gone");
        co_await storeProcessedPhoto(*photos, std::move(photo), processed);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("Photo capture: the photo could not be saved: ") +
                                photoFailureText(std::current_exception()),
                            EKorvellaLoggerLevels::error);
        if (isClosed()) {
            if (still) QFile::remove(file);
        } else {
            update([](PhotoCaptureFlowState &s) { s.isSaving = false; });
            if (s_.alert) s_.alert->showAlert(Translations().error());
        }
        finishBusy();
        co_return;
    }
    if (still) QFile::remove(file);
    if (isClosed()) {
        finishBusy();
        co_return;
    }
    update([pose](PhotoCaptureFlowState &s) {
        s.capturedPoses |= poseBit(pose);
        s.capturedIsStill = false;
    });
    const std::optional<PhotoPose> next = nextUncapturedPose();
    if (!next) {
        finishBusy();
        if (s_.close) s_.close();
        co_return;
    }
    const QString message = Translations().poseSaved(PhotoPoseExtension::translatedName(pose));
    update([&](PhotoCaptureFlowState &s) {
        s.currentPose = *next;
        s.capturedFile.clear();
        s.pickedDate.reset();
        s.step = CaptureStep::camera;
        s.isSaving = false;
        s.savedMessage = message;
    });
    refreshGhost();
    QPointer<PhotoCaptureFlowModel> self(this);
    if (messageTimer_) messageTimer_->cancel();
    messageTimer_ = scheduler_->schedule(std::chrono::seconds(2), [self] {
        if (self && !self->isClosed()) self->update([](PhotoCaptureFlowState &s) { s.savedMessage.clear(); });
    });
    finishBusy();
}

std::optional<PhotoPose> PhotoCaptureFlowModel::nextUncapturedPose() const {
    for (PhotoPose pose : photo_texts::kPoses)
        if (!(state().capturedPoses & poseBit(pose))) return pose;
    return std::nullopt;
}

// ---- What the views show ----

QString PhotoCaptureFlowModel::cameraAreaOf(const PhotoCaptureFlowState &s) {
    if (s.isCameraReady) return QStringLiteral("preview");
    if (s.cameraError) return QStringLiteral("fallback");
    return QStringLiteral("spinner");
}

QString PhotoCaptureFlowModel::capturedSourceOf(const PhotoCaptureFlowState &s) {
    return s.capturedFile.isEmpty() ? QString() : QUrl::fromLocalFile(s.capturedFile).toString();
}

double PhotoCaptureFlowModel::previewAspectOf(const PhotoCaptureFlowState &) { return 3.0 / 4.0; }

QString PhotoCaptureFlowModel::guideSourceOf(PhotoPose pose) {
    return QStringLiteral("qrc:/assets/images/photos/pose_") + PhotoPoseExtension::storedKey(pose) + QStringLiteral(".webp");
}

IconGlyph PhotoCaptureFlowModel::flashIconOf(CameraFlashMode mode) {
    switch (mode) {
    case CameraFlashMode::auto_: return photo_texts::materialIcon(0xE3E5, 24);
    case CameraFlashMode::always: return photo_texts::materialIcon(0xE3E7, 24);
    default: return photo_texts::materialIcon(0xE3E6, 24);
    }
}

QVariantList PhotoCaptureFlowModel::timerChipsOf(const PhotoCaptureFlowState &s) const {
    const AppLocalizations &t = Translations();
    QVariantList out;
    for (int seconds : kTimerValues) {
        out << QVariantMap{{QStringLiteral("label"), seconds == 0 ? t.timerOff() : t.timerSeconds(seconds)},
                           {QStringLiteral("seconds"), seconds},
                           {QStringLiteral("selected"), s.timerSeconds == seconds}};
    }
    return out;
}

QVariantMap PhotoCaptureFlowModel::toggleChipsOf(const PhotoCaptureFlowState &s) const {
    const AppLocalizations &t = Translations();
    const auto chip = [](const QString &label, bool on, const IconGlyph &icon) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("on"), on},
                           {QStringLiteral("icon"), QVariant::fromValue(icon)}};
    };
    return {{QStringLiteral("grid"), chip(t.grid(), s.showGrid, photo_texts::materialIcon(0xE3EC, 16))},
            {QStringLiteral("guide"), chip(t.guide(), s.showGuide, photo_texts::materialIcon(0xE84E, 16))},
            // Layers, filled while on; the cleared layers while off.
            {QStringLiteral("ghost"),
             chip(t.ghost(), s.showGhost, photo_texts::materialIcon(s.showGhost ? 0xE53B : 0xE53C, 16))}};
}

QVariantList PhotoCaptureFlowModel::poseChipsOf(const PhotoCaptureFlowState &s) const {
    QVariantList out;
    for (PhotoPose pose : photo_texts::kPoses) {
        const bool current = s.currentPose == pose;
        const bool captured = s.capturedPoses & poseBit(pose);
        out << QVariantMap{{QStringLiteral("pose"), int(pose)},
                           {QStringLiteral("label"), PhotoPoseExtension::translatedName(pose)},
                           {QStringLiteral("current"), current},
                           {QStringLiteral("captured"), captured},
                           {QStringLiteral("outlined"), captured && !current}};
    }
    return out;
}

QVariantMap PhotoCaptureFlowModel::icons() const {
    return {{QStringLiteral("noCamera"), QVariant::fromValue(photo_texts::materialIcon(0xF1A8, 56))},
            {QStringLiteral("library"), QVariant::fromValue(photo_texts::materialIcon(0xE413, 24))},
            {QStringLiteral("libraryButton"), QVariant::fromValue(photo_texts::materialIcon(0xE413, 26))},
            {QStringLiteral("flip"), QVariant::fromValue(photo_texts::materialIcon(0xE41E, 26))},
            {QStringLiteral("opacity"), QVariant::fromValue(photo_texts::materialIcon(0xE91C, 18))},
            {QStringLiteral("check"), QVariant::fromValue(photo_texts::materialIcon(0xE86C, 20))},
            {QStringLiteral("chipCheck"), QVariant::fromValue(photo_texts::materialIcon(0xE5CA, 14))},
            {QStringLiteral("saveCheck"), QVariant::fromValue(photo_texts::materialIcon(0xE5CA, 24))}};
}

IconGlyph PhotoCaptureFlowModel::backIcon(bool rightToLeft) const {
    constexpr char32_t arrowBack = 0xE5C4, arrowForward = 0xE5C8;  // Material
    return photo_texts::materialIcon(rightToLeft ? arrowForward : arrowBack, 24);
}

QVariantMap PhotoCaptureFlowModel::colors() const {
    QColor black85(0, 0, 0), black60(0, 0, 0), black90(0, 0, 0), black30(0, 0, 0), clear(0, 0, 0, 0);
    black85.setAlphaF(0.85f);
    black60.setAlphaF(0.6f);
    black90.setAlphaF(0.9f);
    black30.setAlphaF(0.3f);
    return {{QStringLiteral("background"), QColor(Qt::black)},
            {QStringLiteral("accent"), photo_texts::accentAt(1.0)},
            {QStringLiteral("green"), QColor(0x4A, 0xD9, 0xA0)},
            {QStringLiteral("white"), QColor(Qt::white)},
            {QStringLiteral("red"), QColor(0xE7, 0x4C, 0x3C)},
            {QStringLiteral("white20"), photo_texts::whiteAt(0.2)},
            {QStringLiteral("white30"), photo_texts::whiteAt(0.3)},
            {QStringLiteral("white15"), photo_texts::whiteAt(0.15)},
            {QStringLiteral("white60"), photo_texts::whiteAt(0.6)},
            {QStringLiteral("chip"), photo_texts::whiteAt(0.15)},
            {QStringLiteral("dim"), black30},
            {QStringLiteral("panelTop"), clear},
            {QStringLiteral("panelMiddle"), black60},
            {QStringLiteral("panelBottom"), black85},
            {QStringLiteral("reviewPanel"), black90},
            {QStringLiteral("clear"), clear}};
}

QVariantMap PhotoCaptureFlowModel::style() const {
    return {{QStringLiteral("guideHeight"), 0.55},
            // The white silhouette tinted white at 30 %, drawn at 0.15.
            {QStringLiteral("guideOpacity"), 0.3 * 0.15},
            {QStringLiteral("gridLines"), QVariantList{1.0 / 3.0, 2.0 / 3.0}},
            {QStringLiteral("gridStroke"), 0.5},
            {QStringLiteral("countdownMs"), 900},
            {QStringLiteral("countdownFrom"), 1.2},
            {QStringLiteral("countdownTo"), 0.8},
            {QStringLiteral("chipMs"), 200},
            {QStringLiteral("bannerMs"), 300},
            {QStringLiteral("secondRowGap"), 48},
            {QStringLiteral("opacityMin"), 0.05},
            {QStringLiteral("opacityMax"), 0.4},
            {QStringLiteral("panelMiddleAt"), 0.7},
            // The bottom controls stand clear of the app's floating back button and coach.
            {QStringLiteral("bottomClearance"), 96}};
}

}  // namespace korvella
