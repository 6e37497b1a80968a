#pragma once

// The app's one confetti facility: a launch puts a ConfettiLayer over the
// whole app (above the general dialogs and overlay entries), bursts it once
// and hands back a handle whose kill removes the burst at once. A layer whose
// pieces are all gone removes itself.

#include "ui/confetti/confetti_options.h"

#include <QPointer>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace korvella {

class ConfettiHandle {
public:
    virtual ~ConfettiHandle() = default;
    // Stops and removes the burst; later calls do nothing.
    virtual void kill() = 0;
    // The burst is still on screen (not killed, not emptied).
    virtual bool isAlive() const = 0;
};

class ConfettiLauncherProtocol {
public:
    virtual ~ConfettiLauncherProtocol() = default;
    // None when there is nowhere to draw (no window yet).
    virtual std::shared_ptr<ConfettiHandle> launch(const ConfettiOptions &options) = 0;
};

class ItemConfettiLauncher : public ConfettiLauncherProtocol {
public:
    using HostLookup = std::function<QQuickItem *()>;
    ItemConfettiLauncher(QQmlEngine &engine, HostLookup host);

    std::shared_ptr<ConfettiHandle> launch(const ConfettiOptions &options) override;

    static QString layerUrl() { return QStringLiteral("qrc:/qt/qml/Korvella/ui/confetti/ConfettiBurstLayer.qml"); }

private:
    QQmlEngine &engine_;
    HostLookup host_;
};

}  // namespace korvella
