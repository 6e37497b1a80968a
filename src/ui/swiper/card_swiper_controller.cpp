#include "ui/swiper/card_swiper_controller.h"

#include "core/async.h"
#include "ui/swiper/card_swiper_stack.h"

#include <stdexcept>

namespace korvella {

CardSwiperController::CardSwiperController(QObject *parent) : QObject(parent) {}

CardSwiperController::~CardSwiperController() {
    if (stack_ && stack_->controller() == this) stack_->setController(nullptr);
}

std::optional<QPointF> CardSwiperController::swipeProgress() const {
    if (!stack_) return std::nullopt;
    return stack_->position().offsetRelativeToSize();
}

SwiperPosition *CardSwiperController::position() const {
    return stack_ ? &stack_->position() : nullptr;
}

int CardSwiperController::index() const {
    return stack_ ? stack_->position().index() : -1;
}

void CardSwiperController::setCardIndex(int index) {
    if (stack_) stack_->setIndex(index);
    Q_EMIT changed();
}

QCoro::Task<void> CardSwiperController::unswipe() {
    if (!stack_) throw std::logic_error("unswipe needs an attached card stack");
    QPointer<CardSwiperController> self(this);
    const Completer<bool> done = stack_->unswipe();
    co_await done.future();
    if (self) Q_EMIT self->changed();
}

QCoro::Task<void> CardSwiperController::animateTo(QPointF offset, QEasingCurve curve) {
    if (!stack_) throw std::logic_error("animateTo needs an attached card stack");
    QPointer<CardSwiperController> self(this);
    const Completer<bool> done = stack_->animateTo(offset, curve);
    co_await done.future();
    if (self) Q_EMIT self->changed();
}

void CardSwiperController::requestUnswipe() {
    if (stack_) runDetached(unswipe());
}

void CardSwiperController::requestAnimateTo(double x, double y) {
    if (stack_) runDetached(animateTo(QPointF(x, y), QEasingCurve(QEasingCurve::OutCubic)));
}

void CardSwiperController::attach(CardSwiperStack *stack) {
    if (stack_ == stack) return;
    detach();
    stack_ = stack;
    forward_ = connect(&stack->position(), &SwiperPosition::changed, this, &CardSwiperController::changed);
    Q_EMIT changed();
}

void CardSwiperController::detach() {
    if (!stack_) return;
    disconnect(forward_);
    stack_ = nullptr;
    Q_EMIT changed();
}

}  // namespace korvella
