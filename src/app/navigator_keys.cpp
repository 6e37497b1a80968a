#include "app/navigator_keys.h"

namespace korvella {

namespace {

// Mounts `next` on `key`, which keeps it in `held`; signals only a change of
// the mounted state. A navigator replaced by another while mounted stays
// mounted without a signal.
template <typename Key>
void mountOn(Key &key, QPointer<QObject> &held, QMetaObject::Connection &destroyed, QObject *next) {
    if (held.data() == next) return;
    const bool before = key.isMounted();
    QObject::disconnect(destroyed);
    held = next;
    if (next) {
        destroyed = QObject::connect(next, &QObject::destroyed, &key, [&key, &held] {
            held.clear();
            Q_EMIT key.mountedChanged(false);
        });
    }
    if (key.isMounted() != before) Q_EMIT key.mountedChanged(key.isMounted());
}

}  // namespace

void NavigatorKey::mount(QObject *navigator) { mountOn(*this, navigator_, destroyed_, navigator); }

void OverlayNavigatorKey::mount(QObject *navigator) { mountOn(*this, navigator_, destroyed_, navigator); }

NavigatorKey &globalNavigatorKey() {
    static NavigatorKey key;
    return key;
}

OverlayNavigatorKey &overlayNavigatorKey() {
    static OverlayNavigatorKey key;
    return key;
}

}  // namespace korvella
