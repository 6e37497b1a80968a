#include "ui/slide_switch_state.h"

#include <QQmlComponent>

namespace korvella {

void SlideSwitchState::setKind(const QString &kind) {
    if (kind_ == kind) return;
    kind_ = kind;
    Q_EMIT kindChanged();
    schedule();
}

void SlideSwitchState::setKey(const QVariant &key) {
    if (key_ == key) return;
    key_ = key;
    Q_EMIT keyChanged();
    schedule();
}

void SlideSwitchState::setSourceComponent(QQmlComponent *component) {
    if (component_ == component) return;
    component_ = component;
    Q_EMIT sourceComponentChanged();
    schedule();
}

void SlideSwitchState::schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &SlideSwitchState::settle, Qt::QueuedConnection);
}

void SlideSwitchState::settle() {
    scheduled_ = false;
    const bool sameIdentity = shown_ && kind_ == shownKind_ && key_ == shownKey_;
    if (sameIdentity && component_ == shownComponent_) return;
    const bool animate = shown_ && !sameIdentity;
    shown_ = true;
    shownKind_ = kind_;
    shownKey_ = key_;
    shownComponent_ = component_;
    Q_EMIT replace(animate);
}

}  // namespace korvella
