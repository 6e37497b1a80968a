#pragma once

// The app's two navigator keys. The root router's host mounts the global key
// when its navigator exists and unmounts it when it goes; the frame does the
// same with the overlay key, and the coach layer hands the overlay key its
// daily-briefing entry.

#include "core/navigator_key_protocol.h"

#include <QPointer>

namespace korvella {

// The mounting both keys share, over the protocol each implements.
template <typename Protocol>
class MountableNavigatorKey : public Protocol {
public:
    using Protocol::Protocol;

    bool isMounted() const override { return !navigator_.isNull(); }
    // The mounted navigator (its QML item or holder), or null.
    QObject *navigator() const { return navigator_.data(); }

    // Mounts `navigator`; it unmounts by itself when destroyed. Mounting null
    // is unmounting. Signals only a change of the mounted state: a navigator
    // replaced by another while mounted stays mounted without a signal.
    void mount(QObject *navigator) {
        if (navigator_.data() == navigator) return;
        const bool before = isMounted();
        QObject::disconnect(destroyed_);
        navigator_ = navigator;
        if (navigator) {
            destroyed_ = QObject::connect(navigator, &QObject::destroyed, this, [this] {
                navigator_.clear();
                Q_EMIT this->mountedChanged(false);
            });
        }
        if (isMounted() != before) Q_EMIT this->mountedChanged(isMounted());
    }
    void unmount() { mount(nullptr); }

private:
    QPointer<QObject> navigator_;
    QMetaObject::Connection destroyed_;
};

class NavigatorKey : public MountableNavigatorKey<NavigatorKeyProtocol> {
    Q_OBJECT
public:
    using MountableNavigatorKey::MountableNavigatorKey;
};

class OverlayNavigatorKey : public MountableNavigatorKey<OverlayNavigatorKeyProtocol> {
    Q_OBJECT
public:
    using MountableNavigatorKey::MountableNavigatorKey;

    // The coach's entry; an empty function withdraws it.
    void setDailyBriefingEntry(std::function<void()> entry) { entry_ = std::move(entry); }
    // Given only while the overlay is mounted: the coach lives below it.
    std::function<void()> dailyBriefingEntry() const override { return isMounted() ? entry_ : nullptr; }

private:
    std::function<void()> entry_;
};

// The process-wide keys.
NavigatorKey &globalNavigatorKey();
OverlayNavigatorKey &overlayNavigatorKey();

}  // namespace korvella
