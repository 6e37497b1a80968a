#include "shell/frame/progress_overlay_controller.h"

#include "core/clock.h"

#include <QQmlEngine>

namespace korvella {

namespace {
constexpr char32_t kCheckCircle = 0xE86C;  // material
constexpr char32_t kError = 0xE000;        // material
}  // namespace

ProgressOverlayController::ProgressOverlayController(Scheduler *scheduler, QObject *parent)
    : QObject(parent), scheduler_(scheduler) {}

ProgressOverlayController::~ProgressOverlayController() = default;

ProgressOverlayController *ProgressOverlayController::of(QQmlEngine &engine) {
    auto *overlay = engine.findChild<ProgressOverlayController *>(QString(), Qt::FindDirectChildrenOnly);
    if (!overlay) {
        overlay = new ProgressOverlayController(nullptr, &engine);
        QJSEngine::setObjectOwnership(overlay, QJSEngine::CppOwnership);
    }
    return overlay;
}

ProgressOverlayController *ProgressOverlayController::create(QQmlEngine *engine, QJSEngine *) { return of(*engine); }

IconGlyph ProgressOverlayController::mark() const {
    switch (style_) {
    case Style::success: return IconFonts::icon(IconStyle::material, kCheckCircle, 40);
    case Style::failure: return IconFonts::icon(IconStyle::material, kError, 40);
    case Style::loading:
    case Style::toast: break;
    }
    return {};
}

void ProgressOverlayController::show(ProgressOverlayStyle style, const QString &text) {
    if (autoDismiss_) autoDismiss_->cancel();
    autoDismiss_.reset();
    set(true, Style(int(style)), text);
    if (style == ProgressOverlayStyle::loading) return;
    Scheduler &timers = scheduler_ ? *scheduler_ : appScheduler();
    autoDismiss_ = timers.schedule(kDisplayDuration, [this] { dismiss(); });
}

void ProgressOverlayController::dismiss() {
    if (autoDismiss_) autoDismiss_->cancel();
    autoDismiss_.reset();
    set(false, style_, text_);
}

void ProgressOverlayController::set(bool shown, Style style, const QString &text) {
    const bool blockedBefore = blocksInput();
    const bool shownChange = shown != shown_;
    const bool styleChange = style != style_;
    const bool textChange = text != text_;
    shown_ = shown;
    style_ = style;
    text_ = text;
    if (shownChange) Q_EMIT shownChanged();
    if (styleChange) Q_EMIT styleChanged();
    if (textChange) Q_EMIT textChanged();
    if (blockedBefore != blocksInput()) Q_EMIT blocksInputChanged();
}

}  // namespace korvella
