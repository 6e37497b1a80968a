#pragma once

// The app's two navigator keys. The root router's host mounts the global key
// when its navigator exists and unmounts it when it goes; the frame does the
// same with the overlay key, and the coach layer hands the overlay key its
// daily-briefing entry.

#include "core/navigator_key_protocol.h"

#include <QPointer>

namespace korvella {

class NavigatorKey : public NavigatorKeyProtocol {
    Q_OBJECT
public:
    using NavigatorKeyProtocol::NavigatorKeyProtocol;

    bool isMounted() const override { return !navigator_.isNull(); }
    // The mounted navigator (its QML item or holder), or null.
    QObject *navigator() const { return navigator_.data(); }

    // Mounts `navigator`; it unmounts by itself when destroyed. Mounting null
    // is unmounting.
    void mount(QObject *navigator);
    void unmount() { mount(nullptr); }

private:
    QPointer<QObject> navigator_;
    QMetaObject::Connection destroyed_;
};

class OverlayNavigatorKey : public OverlayNavigatorKeyProtocol {
    Q_OBJECT
public:
    using OverlayNavigatorKeyProtocol::OverlayNavigatorKeyProtocol;

    bool isMounted() const override { return !navigator_.isNull(); }
    QObject *navigator() const { return navigator_.data(); }
    void mount(QObject *navigator);
    void unmount() { mount(nullptr); }

    // The coach's entry; an empty function withdraws it.
    void setDailyBriefingEntry(std::function<void()> entry) { entry_ = std::move(entry); }
    // Given only while the overlay is mounted: the coach lives below it.
    std::function<void()> dailyBriefingEntry() const override { return isMounted() ? entry_ : nullptr; }

private:
    QPointer<QObject> navigator_;
    QMetaObject::Connection destroyed_;
    std::function<void()> entry_;
};

// The process-wide keys.
NavigatorKey &globalNavigatorKey();
OverlayNavigatorKey &overlayNavigatorKey();

}  // namespace korvella
