#include "features/home/cubit/home_carousel_controller.h"

#include "core/clock.h"
#include "core/korvella_logger.h"

#include <QLoggingCategory>
#include <QPointer>

#include <exception>

namespace korvella {

namespace {
Q_LOGGING_CATEGORY(lcHomeCarousel, "HomeCarouselController")
}  // namespace

HomeCarouselController::HomeCarouselController(FrameScheduler *frames, QObject *parent) : QObject(parent) {
    if (!frames) {
        ownFrames_ = std::make_unique<QtFrameScheduler>();
        frames = ownFrames_.get();
    }
    frames_ = frames;
}

HomeCarouselController::~HomeCarouselController() = default;

QString HomeCarouselController::staleRequestMessage() {
    return QStringLiteral("Ignored a stale home carousel navigation request");
}

QString HomeCarouselController::logName() { return QStringLiteral("HomeCarouselController"); }

void HomeCarouselController::jumpToPage(int page) { queue(Request{.kind = RequestKind::jump, .page = page, .duration = {}, .curve = {}}); }

void HomeCarouselController::animateToPage(int page, std::chrono::milliseconds duration) {
    queue(Request{.kind = RequestKind::animate, .page = page, .duration = duration, .curve = CarouselCurve{}});
}

void HomeCarouselController::queue(Request request) {
    if (disposed_) return;
    pending_ = request;
    schedulePendingRequest();
}

void HomeCarouselController::schedulePendingRequest() {
    if (disposed_ || !attached_ || !pending_ || scheduled_) return;
    scheduled_ = true;
    const int g = generation_;
    frames_->addPostFrameCallback([self = QPointer<HomeCarouselController>(this), g] {
        if (!self || self->disposed_ || !self->attached_) return;
        if (self->generation_ != g) return;  // a newer binding scheduled its own run
        self->scheduled_ = false;
        self->executePendingRequest(g);
    });
}

void HomeCarouselController::executePendingRequest(int g) {
    if (disposed_ || !attached_ || generation_ != g || !carousel_) return;
    if (!carousel_->isReady()) {
        carousel_->whenReady([self = QPointer<HomeCarouselController>(this), g](std::optional<QString> error) {
            if (!self) return;
            if (error) {
                self->pending_.reset();
                self->logControllerError(*error);
                return;
            }
            if (!self->disposed_ && self->attached_ && self->generation_ == g) self->schedulePendingRequest();
        });
        return;
    }
    const std::optional<Request> request = std::exchange(pending_, std::nullopt);
    if (!request) return;
    try {
        if (request->kind == RequestKind::animate)
            carousel_->animateToPage(request->page, request->duration, request->curve);
        else
            carousel_->jumpToPage(request->page);
    } catch (...) {
        logControllerError(describeCurrentException());
    }
}

void HomeCarouselController::logControllerError(const QString &error) const {
    KorvellaLogger::log(lcHomeCarousel(), staleRequestMessage(), EKorvellaLoggerLevels::warning, error);
}

void HomeCarouselController::attach(CarouselAdapter *carousel) {
    if (disposed_ || attached_ || !carousel) return;
    carousel_ = carousel;
    attached_ = true;
    ++generation_;
    schedulePendingRequest();
}

void HomeCarouselController::detach() {
    if (!attached_) return;
    attached_ = false;
    carousel_ = nullptr;
    ++generation_;
    scheduled_ = false;
}

void HomeCarouselController::dispose() {
    if (disposed_) return;
    disposed_ = true;
    attached_ = false;
    carousel_ = nullptr;
    pending_.reset();
    ++generation_;
    scheduled_ = false;
}

}  // namespace korvella
