#include "features/body/view/widgets/body_backdrop.h"

#include <QtQml/qqml.h>

namespace korvella {

BodyBackdropAttached::BodyBackdropAttached(QObject *owner) : QObject(owner) {}

void BodyBackdropAttached::setBlurred(QQuickItem *item) {
    if (blurred_ == item) return;
    blurred_ = item;
    Q_EMIT blurredChanged();
}

void BodyBackdropAttached::lookUp() {
    QQuickItem *found = nullptr;
    auto *owner = qobject_cast<QQuickItem *>(parent());
    for (QQuickItem *item = owner ? owner->parentItem() : nullptr; item && !found; item = item->parentItem()) {
        auto *attached = qobject_cast<BodyBackdropAttached *>(qmlAttachedPropertiesObject<BodyBackdrop>(item, false));
        if (attached && attached->blurred()) found = attached->blurred();
    }
    if (source_ == found) return;
    source_ = found;
    Q_EMIT sourceChanged();
}

}  // namespace korvella
