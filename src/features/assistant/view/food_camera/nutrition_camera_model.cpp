#include "features/assistant/view/food_camera/nutrition_camera_model.h"

#include "core/async.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "platform/apple/haptics.h"
#include "platform/device/photo_picker.h"

#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace {

NutritionCameraState stateFor(bool demo) {
    NutritionCameraState s;
    s.demo = demo;
    return s;
}

constexpr auto kDemoDelay = std::chrono::milliseconds(900);

QString cameraErrorText(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

}  // namespace

NutritionCameraModel::NutritionCameraModel(Services services, bool demo, Submit submit, QObject *parent)
    : Cubit(stateFor(demo), parent), s_(services), submit_(std::move(submit)) {
    requiredHaptics(s_.haptics, "NutritionCameraModel");
    if (!s_.frames) throw std::invalid_argument("NutritionCameraModel needs a frame scheduler");
}

NutritionCameraModel::~NutritionCameraModel() { releaseCamera(); }

double NutritionCameraModel::boxHeightOf(const NutritionCameraState &s) {
    const double available = s.availableHeight < 0 ? s.screenHeight : s.availableHeight;
    return std::min(s.screenWidth, std::max(220.0, available - 150));
}

QUrl NutritionCameraModel::photoUrlOf(const QString &photo) {
    if (photo.isEmpty()) return {};
    if (photo.startsWith(QLatin1String("assets/"))) return QUrl(QStringLiteral("qrc:/") + photo);
    return QUrl::fromLocalFile(photo);
}

QString NutritionCameraModel::boxContentOf(const NutritionCameraState &s) {
    if (s.demo) return QStringLiteral("demo");
    if (!s.photo.isEmpty()) return QStringLiteral("photo");
    if (s.cameraInitialized) return QStringLiteral("preview");
    if (s.unavailable) return QStringLiteral("unavailable");
    return QStringLiteral("starting");
}

QString NutritionCameraModel::controlsOf(const NutritionCameraState &s) {
    if (s.photo.isEmpty()) return QStringLiteral("capture");
    if (s.analysing) return QStringLiteral("analysing");
    return QStringLiteral("none");
}

QVariantList NutritionCameraModel::arrowChevrons() const {
    QVariantList out;
    const double sizes[] = {24, 22, 20};
    const double opacities[] = {0.8, 0.6, 0.4};
    for (int i = 0; i < 3; ++i) out << QVariantMap{{QStringLiteral("size"), sizes[i]}, {QStringLiteral("opacity"), opacities[i]}};
    return out;
}

IconGlyph NutritionCameraModel::torchGlyphOf(bool torchOn) {
    constexpr char32_t flashOn = 0xE3E7, flashOff = 0xE3E6;  // Material
    return IconFonts::icon(IconStyle::material, torchOn ? flashOff : flashOn, 28);
}

IconGlyph NutritionCameraModel::unavailableIcon() const {
    constexpr char32_t noPhotography = 0xF1A8;  // Material
    return IconFonts::icon(IconStyle::material, noPhotography, 48);
}

IconGlyph NutritionCameraModel::galleryIcon() const {
    constexpr char32_t photoLibrary = 0xE413;  // Material
    return IconFonts::icon(IconStyle::material, photoLibrary, 20);
}

IconGlyph NutritionCameraModel::chevronIcon() const {
    constexpr char32_t chevronRight = 0xE5CC;  // Material
    return IconFonts::icon(IconStyle::material, chevronRight, 24);
}

void NutritionCameraModel::emitCopy(const std::function<void(NutritionCameraState &)> &change) {
    NutritionCameraState next = state();
    change(next);
    safeEmit(std::move(next));
}

void NutritionCameraModel::viewShown() {
    if (everShown_ || isClosed()) return;
    everShown_ = true;
    shown_ = true;
    if (state().demo) {
        Scheduler &scheduler = s_.scheduler ? *s_.scheduler : appScheduler();
        demoTimer_ = scheduler.schedule(kDemoDelay, [this] {
            if (shown_) submitSimulationPhoto();
        });
        return;
    }
    QPointer<NutritionCameraModel> self(this);
    s_.frames->addPostFrameCallback([self] {
        if (self && self->shown_) runGuarded(self.data(), QStringLiteral("NutritionCamera.initializeCamera"), &NutritionCameraModel::initializeCamera);
    });
}

void NutritionCameraModel::viewClosed() {
    shown_ = false;
    demoTimer_.reset();
    releaseCamera();
    emitCopy([](NutritionCameraState &s) {
        s.cameraInitialized = false;
        s.torchOn = false;
    });
}

void NutritionCameraModel::onClose() {
    shown_ = false;
    demoTimer_.reset();
    releaseCamera();
}

void NutritionCameraModel::releaseCamera() {
    if (!controller_) return;
    QObject::disconnect(controller_.get(), nullptr, this, nullptr);
    controller_->release();
    controller_.reset();
}

void NutritionCameraModel::setSpace(double screenWidth, double screenHeight, double availableHeight) {
    emitCopy([&](NutritionCameraState &s) {
        s.screenWidth = std::max(0.0, screenWidth);
        s.screenHeight = std::max(0.0, screenHeight);
        s.availableHeight = availableHeight;
    });
}

void NutritionCameraModel::setPreviewOutput(QObject *output) {
    preview_ = output;
    if (controller_) controller_->setPreviewOutput(output);
}

void NutritionCameraModel::markUnavailable() {
    releaseCamera();
    if (!shown_) return;
    emitCopy([](NutritionCameraState &s) {
        s.unavailable = true;
        s.cameraInitialized = false;
        s.torchOn = false;
    });
}

GuardedTask NutritionCameraModel::initializeCamera() {
    try {
        if (!s_.cameras) throw CameraError("no camera layer in this build");
        CameraProvider *cameras = s_.cameras;
        const std::vector<CameraDescription> listed = co_await cameras->availableCameras();
        if (!shown_) co_return;
        emitCopy([&](NutritionCameraState &s) { s.cameraCount = int(listed.size()); });
        if (listed.empty()) {
            KorvellaLogger::log(QStringLiteral("No cameras available"), EKorvellaLoggerLevels::info);
            markUnavailable();
            co_return;
        }
        controller_ = cameras->createController(listed.front(), CameraResolutionPreset::medium);
        CameraController *controller = controller_.get();
        connect(controller, &CameraController::failed, this, [this](const QString &error) {
            KorvellaLogger::log(error, EKorvellaLoggerLevels::error, error, QStringLiteral("NutritionCamera.preview"));
            markUnavailable();
        });
        if (preview_) controller->setPreviewOutput(preview_);
        co_await controller->initialize();
        if (!shown_ || controller_.get() != controller) co_return;  // closed while it started
        co_await controller->setFlashMode(CameraFlashMode::off);
        if (!shown_ || controller_.get() != controller) co_return;
        emitCopy([](NutritionCameraState &s) {
            s.cameraInitialized = true;
            s.unavailable = false;
        });
    } catch (...) {
        const QString error = cameraErrorText(std::current_exception());
        KorvellaLogger::log(error, EKorvellaLoggerLevels::error, error, QStringLiteral("NutritionCamera.initializeCamera"));
        markUnavailable();
    }
}

void NutritionCameraModel::submit(const QString &photo) {
    emitCopy([&](NutritionCameraState &s) {
        s.photo = photo;
        s.analysing = true;
    });
    if (submit_) submit_(photo, std::nullopt, false);
}

void NutritionCameraModel::submitSimulationPhoto() {
    if (state().demoSubmitted || isClosed()) return;
    demoTimer_.reset();
    const QString photo = QString::fromLatin1(kSampleFoodPhoto);
    emitCopy([&](NutritionCameraState &s) {
        s.demoSubmitted = true;
        s.capturing = true;
        s.photo = photo;
        s.analysing = true;
    });
    s_.haptics->mediumImpact();
    if (submit_) submit_(photo, std::nullopt, false);
}

void NutritionCameraModel::tapShutter() {
    if (isClosed()) return;
    if (state().demo) {
        submitSimulationPhoto();
        return;
    }
    if (!state().photo.isEmpty()) return;
    if (controller_ && state().cameraInitialized) {
        if (state().capturing) return;
        runGuarded(this, QStringLiteral("NutritionCamera.capture"), &NutritionCameraModel::capture);
        return;
    }
    pickFromLibrary();
}

GuardedTask NutritionCameraModel::capture() {
    emitCopy([](NutritionCameraState &s) { s.capturing = true; });
    Haptics &haptics = *s_.haptics;
    try {
        CameraController *controller = controller_.get();
        const QString path = co_await controller->takePicture();
        haptics.mediumImpact();
        if (!shown_) co_return;
        submit(path);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("Error taking picture: ") + cameraErrorText(std::current_exception()));
        haptics.mediumImpact();
        emitCopy([](NutritionCameraState &s) { s.capturing = false; });
    }
}

void NutritionCameraModel::pickFromLibrary() {
    if (isClosed() || state().demo || state().picking || !state().photo.isEmpty()) return;
    runGuarded(this, QStringLiteral("NutritionCamera.pickImage"), &NutritionCameraModel::pickTask);
}

GuardedTask NutritionCameraModel::pickTask() {
    emitCopy([](NutritionCameraState &s) { s.picking = true; });
    try {
        if (!s_.picker) throw PhotoPickerError("no photo library in this build");
        PhotoPicker *picker = s_.picker;
        const PhotoPickRequest request{PhotoSource::gallery, 1024, 1024, 50};
        const std::optional<PickedPhoto> picked = co_await picker->pickImage(request);
        emitCopy([](NutritionCameraState &s) { s.picking = false; });
        if (picked && shown_ && state().photo.isEmpty()) submit(picked->path);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("pickImage failed: ") + cameraErrorText(std::current_exception()));
        emitCopy([](NutritionCameraState &s) { s.picking = false; });
    }
}

void NutritionCameraModel::toggleTorch() {
    if (isClosed() || !controller_ || !state().cameraInitialized) return;
    const bool on = !state().torchOn;
    emitCopy([on](NutritionCameraState &s) { s.torchOn = on; });
    runGuarded(this, QStringLiteral("NutritionCamera.torch"), &NutritionCameraModel::torchTask, on);
}

GuardedTask NutritionCameraModel::torchTask(bool on) {
    try {
        CameraController *controller = controller_.get();
        if (!controller) co_return;
        const CameraFlashMode mode = on ? CameraFlashMode::torch : CameraFlashMode::off;
        co_await controller->setFlashMode(mode);
    } catch (...) {
        // The switch shows the new position whatever the camera answered.
    }
}

}  // namespace korvella
