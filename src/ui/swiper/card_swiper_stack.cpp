#include "ui/swiper/card_swiper_stack.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

FrameScheduler &defaultFrames() {
    static QtFrameScheduler frames;
    return frames;
}

constexpr int kDrivenDurationMs = 400;
constexpr double kOffsetStep = 40;
constexpr double kOpacityStep = 0.25;
constexpr double kBlurPerScale = 35;

}  // namespace

CardSwiperStack::CardSwiperStack(QObject *parent)
    : QObject(parent), clock_(&appClock()), frames_(&defaultFrames()) {}

CardSwiperStack::~CardSwiperStack() {
    ++generation_;   // no further ticks
    if (running_) {
        Completer<bool> ended = running_->ended;
        running_.reset();
        ended.complete(true);
    }
    // Only from this stack: a stack made later may hold the controller now.
    if (controller_ && controller_->stack_ == this) controller_->detach();
}

void CardSwiperStack::componentComplete() {
    ready_ = true;
    rebuild();
}

void CardSwiperStack::setTiming(Clock &clock, FrameScheduler &frames) {
    clock_ = &clock;
    frames_ = &frames;
}

void CardSwiperStack::setNumberOfCards(int count) {
    count = std::max(count, 0);
    if (count == numberOfCards_) return;
    numberOfCards_ = count;
    Q_EMIT numberOfCardsChanged();
    if (position_) position_->notify();
    rebuild();
}

void CardSwiperStack::setStartIndex(int index) {
    if (index == startIndex_) return;
    startIndex_ = index;
    Q_EMIT startIndexChanged();
}

void CardSwiperStack::setBackgroundDepth(int depth) {
    depth = std::max(depth, 0);
    if (depth == backgroundDepth_) return;
    backgroundDepth_ = depth;
    Q_EMIT backgroundDepthChanged();
    rebuild();
}

void CardSwiperStack::setAllowedDirections(SwipeOptions options) {
    if (options == allowed_) return;
    allowed_ = options;
    Q_EMIT allowedDirectionsChanged();
}

void CardSwiperStack::setAllowUp(bool on) { setAllowedDirections({on, allowed_.down, allowed_.left, allowed_.right}); }
void CardSwiperStack::setAllowDown(bool on) { setAllowedDirections({allowed_.up, on, allowed_.left, allowed_.right}); }
void CardSwiperStack::setAllowLeft(bool on) { setAllowedDirections({allowed_.up, allowed_.down, on, allowed_.right}); }
void CardSwiperStack::setAllowRight(bool on) { setAllowedDirections({allowed_.up, allowed_.down, allowed_.left, on}); }

void CardSwiperStack::setSettings(const SwiperSettings &settings) {
    if (settings == settings_) return;
    settings_ = settings;
    if (position_) position_->setSettings(settings_);
    Q_EMIT settingsChanged();
    rebuild();
}

void CardSwiperStack::setDurationMs(int ms) { auto s = settings_; s.durationMs = std::max(ms, 0); setSettings(s); }
void CardSwiperStack::setMaxAngle(double degrees) { auto s = settings_; s.maxAngle = degrees; setSettings(s); }
void CardSwiperStack::setThreshold(double px) { auto s = settings_; s.threshold = px > 0 ? px : 1; setSettings(s); }
void CardSwiperStack::setBackgroundScale(double scale) { auto s = settings_; s.scale = scale; setSettings(s); }

void CardSwiperStack::setController(CardSwiperController *controller) {
    if (controller == controller_) return;
    if (controller_ && controller_->stack_ == this) controller_->detach();
    controller_ = controller;
    Q_EMIT controllerChanged();
    if (controller) attachAfterFrame();
}

void CardSwiperStack::attachAfterFrame() {
    frames_->addPostFrameCallback([self = QPointer<CardSwiperStack>(this), wanted = QPointer<CardSwiperController>(controller_.data())] {
        if (!self || !wanted || self->controller_ != wanted) return;
        wanted->attach(self);
    });
}

SwiperPosition &CardSwiperStack::position() {
    if (!position_) {
        position_ = new SwiperPosition(screenSize_, startIndex_, settings_, this);
        connect(position_, &SwiperPosition::changed, this, &CardSwiperStack::rebuild);
    }
    return *position_;
}

std::optional<SwiperActivity> CardSwiperStack::currentActivity() const {
    if (!running_) return std::nullopt;
    return running_->activity;
}

void CardSwiperStack::setScreenSize(double width, double height) {
    screenSize_ = QSizeF(width, height);
    if (position_) position_->setScreenSize(screenSize_);
    rebuild();
}

void CardSwiperStack::dragStart(double x, double y) {
    // A finger takes the card out of a driven movement (the owner nudging
    // it), where it stands: the movement ends cancelled.
    if (running_ && running_->activity.kind == SwiperActivity::Kind::DrivenActivity) finishRunning(true);
    position().setGrabPoint(QPointF(x, y));
}

void CardSwiperStack::dragUpdate(double dx, double dy) {
    SwiperPosition &p = position();
    p.setOffset(p.offset() + allowed_.allowedPart(QPointF(dx, dy)));
    Q_EMIT dragged();
}

void CardSwiperStack::dragEnd() {
    SwiperPosition &p = position();
    const QPointF rel = p.offsetRelativeToThreshold();
    if (std::abs(rel.x()) < 1 && std::abs(rel.y()) < 1) {
        startActivity({SwiperActivity::Kind::CancelSwipe, p.offset(), QPointF(0, 0), settings_.durationMs});
        return;
    }
    const AxisDirection direction = OffsetUtils::toAxisDirection(p.offset());
    startActivity({SwiperActivity::Kind::Swipe, p.offset(), directionToTarget(direction), settings_.durationMs});
}

QPointF CardSwiperStack::directionToTarget(AxisDirection direction) {
    const QSizeF size = position().screenSize();
    switch (direction) {
    case AxisDirection::up: return {0, -size.height()};
    case AxisDirection::right: return {size.width(), 0};
    case AxisDirection::down: return {0, size.height()};
    case AxisDirection::left: return {-size.width(), 0};
    }
    return {};
}

Completer<bool> CardSwiperStack::startActivity(SwiperActivity activity) {
    SwiperPosition &p = position();
    const int previous = p.index();
    if (running_) finishRunning(true);
    int target = p.index();
    if (activity.kind == SwiperActivity::Kind::Swipe) target += 1;
    if (activity.kind == SwiperActivity::Kind::Unswipe) target -= 1;
    running_ = Running{activity, previous, target, clock_->nowMs(), ++generation_, {}};
    if (activity.kind == SwiperActivity::Kind::Swipe) history_.push_back(activity);
    Completer<bool> ended = running_->ended;
    rebuild();
    Q_EMIT activityStarted(p.index(), target, swiperActivityName(activity.kind));
    if (running_ && running_->generation == generation_) scheduleTick(generation_);
    return ended;
}

Completer<bool> CardSwiperStack::unswipe() {
    if (history_.empty()) {
        Completer<bool> nothing;
        nothing.complete(false);
        return nothing;
    }
    const SwiperActivity last = history_.back();
    history_.pop_back();
    return startActivity(
        {SwiperActivity::Kind::Unswipe, directionToTarget(last.direction()), QPointF(0, 0), settings_.durationMs});
}

Completer<bool> CardSwiperStack::animateTo(QPointF offset, QEasingCurve curve) {
    return startActivity(
        {SwiperActivity::Kind::DrivenActivity, position().offset(), offset, kDrivenDurationMs, std::move(curve)});
}

void CardSwiperStack::setIndex(int index) {
    position().setIndex(index);
    rebuild();
}

void CardSwiperStack::scheduleTick(quint64 generation) {
    frames_->addPostFrameCallback([self = QPointer<CardSwiperStack>(this), generation] {
        if (self) self->tick(generation);
    });
}

void CardSwiperStack::tick(quint64 generation) {
    if (!running_ || running_->generation != generation) return;
    const int duration = running_->activity.durationMs;
    const double t = duration > 0 ? double(clock_->nowMs() - running_->startMs) / duration : 1.0;
    position().setOffset(running_->activity.valueAt(t));
    if (!running_ || running_->generation != generation) return;   // a listener started another
    if (t >= 1.0) {
        finishRunning(false);
    } else {
        scheduleTick(generation);
    }
}

void CardSwiperStack::finishRunning(bool cancelled) {
    Running done = std::move(*running_);
    running_.reset();
    SwiperPosition &p = position();
    p.setGrabPointSilently(std::nullopt);
    p.setIndexSilently(done.targetIndex);
    const bool driven = done.activity.kind == SwiperActivity::Kind::DrivenActivity;
    if (!cancelled && !driven) p.setOffsetSilently(QPointF(0, 0));
    const bool swipe = done.activity.kind == SwiperActivity::Kind::Swipe;
    Q_EMIT activityEnded(done.previousIndex, done.targetIndex, swiperActivityName(done.activity.kind), done.activity.start,
                         done.activity.end);
    if (swipe && done.targetIndex == numberOfCards_) Q_EMIT allSwiped();
    if (!(swipe && done.targetIndex > numberOfCards_)) {
        p.notify();   // listeners of the position learn the new index; the stack rebuilds
    }
    done.ended.complete(cancelled);
}

void CardSwiperStack::rebuild() {
    const View before = view_;
    View next;
    const int n = numberOfCards_;
    if (position_ || ready_) {
        const SwiperPosition &p = position();
        const bool unswiping = running_ && running_->activity.kind == SwiperActivity::Kind::Unswipe;
        const QPointF rel = p.offsetRelativeToSize();
        next.dragProgress = std::clamp(std::max(std::abs(rel.x()), std::abs(rel.y())), 0.0, 1.0);
        next.topIndex = p.index();
        if (unswiping && n > 0) next.topIndex = ((p.index() - 1) % n + n) % n;
        next.hasTopCard = next.topIndex >= 0 && next.topIndex < n;
        next.offset = p.offset();
        next.angle = p.angle();
        if (const auto alignment = p.rotationAlignment()) {
            next.pivot = QPointF((alignment->x() + 1) / 2, (alignment->y() + 1) / 2);
        }
        int count = 0;
        if (n > 0) count = std::clamp(n - p.index() - 1 + (unswiping ? 1 : 0), 0, backgroundDepth_ + 1);
        std::vector<BackgroundCard> cards;
        const double base = 1 - next.dragProgress;
        const double step = 1 - settings_.scale;
        for (int i = 0; i < count; ++i) {
            BackgroundCard c;
            c.cardIndex = ((next.topIndex + i + 1) % n + n) % n;
            c.place = i;
            c.depth = base + i;
            c.scale = 1 - c.depth * step;
            if (c.scale <= 0) continue;
            c.blur = (1 - c.scale) * kBlurPerScale;
            c.yOffset = kOffsetStep * c.depth;
            c.opacity = std::max(1 - c.depth * kOpacityStep, 0.0);
            cards.push_back(c);
        }
        background_.setCards(cards);
    } else {
        next.topIndex = startIndex_;
        next.hasTopCard = startIndex_ >= 0 && startIndex_ < n;
    }
    view_ = next;
    if (before.topIndex != next.topIndex) Q_EMIT topIndexChanged();
    if (before.hasTopCard != next.hasTopCard) Q_EMIT hasTopCardChanged();
    if (before.offset.x() != next.offset.x()) Q_EMIT offsetXChanged();
    if (before.offset.y() != next.offset.y()) Q_EMIT offsetYChanged();
    if (before.angle != next.angle) Q_EMIT angleChanged();
    if (before.pivot.x() != next.pivot.x()) Q_EMIT pivotXChanged();
    if (before.pivot.y() != next.pivot.y()) Q_EMIT pivotYChanged();
    if (before.dragProgress != next.dragProgress) Q_EMIT dragProgressChanged();
}

}  // namespace korvella
