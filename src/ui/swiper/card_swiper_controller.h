#pragma once

// What the owner of a card stack reads and drives: the drag progress and the
// position of the attached stack, a jump to a card, bringing back the last
// swiped card and driving the top card to an offset. Every notification of
// the attached stack's position is forwarded as changed().

#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

#include <optional>

namespace korvella {

class CardSwiperStack;
class SwiperPosition;

class CardSwiperController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool attached READ isAttached NOTIFY changed)
    // The offset relative to the screen size; (0, 0) while not attached.
    Q_PROPERTY(QPointF swipeProgress READ swipeProgressOrZero NOTIFY changed)
    Q_PROPERTY(int index READ index NOTIFY changed)
public:
    explicit CardSwiperController(QObject *parent = nullptr);
    ~CardSwiperController() override;

    bool isAttached() const { return !stack_.isNull(); }
    std::optional<QPointF> swipeProgress() const;
    QPointF swipeProgressOrZero() const { return swipeProgress().value_or(QPointF()); }
    // None while not attached.
    SwiperPosition *position() const;
    int index() const;   // -1 while not attached

    // When attached, moves the stack to `index`; notifies in any case.
    Q_INVOKABLE void setCardIndex(int index);
    // Both need an attached stack (std::logic_error otherwise); they finish
    // when the animation has ended, then notify.
    QCoro::Task<void> unswipe();
    QCoro::Task<void> animateTo(QPointF offset, QEasingCurve curve = QEasingCurve(QEasingCurve::Linear));
    // The same for QML, started and not awaited; nothing without a stack.
    Q_INVOKABLE void requestUnswipe();
    Q_INVOKABLE void requestAnimateTo(double x, double y);

Q_SIGNALS:
    void changed();

private:
    friend class CardSwiperStack;
    void attach(CardSwiperStack *stack);
    void detach();

    QPointer<CardSwiperStack> stack_;
    QMetaObject::Connection forward_;
};

}  // namespace korvella
