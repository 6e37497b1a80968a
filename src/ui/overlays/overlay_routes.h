#pragma once

// General dialogs and overlay entries. A general dialog is a QML page of the
// module over a barrier of a given colour, over the root or the overlay
// navigator, dismissible by a tap on the barrier or not, faded in over a
// given time along a given curve; an overlay entry is a QML item inserted
// above everything in the navigator's overlay, without a barrier. Each show
// is a task that completes exactly once: when its route is popped (removed),
// or when its host goes away.

#include "core/clock.h"
#include "ui/adaptive_dialog.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace korvella {

class OverlayRoute;

struct GeneralDialogOptions {
    DialogNavigator navigator = DialogNavigator::root;
    QColor barrierColor = QColor(0, 0, 0, 138);
    bool barrierDismissible = false;
    std::chrono::milliseconds transition{200};
    // The fade's curve over 0..1; none is linear.
    std::function<double(double)> curve;
};

struct GeneralDialogRequest {
    QUrl page;  // a QML file of the module
    // The page's initial properties, made once the route exists (a page's
    // holder pops it through the route).
    std::function<QVariantMap(OverlayRoute &route)> properties;
    GeneralDialogOptions options;
};

struct OverlayEntryRequest {
    QUrl item;  // a QML file of the module
    std::function<QVariantMap(OverlayRoute &route)> properties;
    DialogNavigator navigator = DialogNavigator::overlay;
};

// One shown dialog or entry, as OverlayRouteFrame.qml draws it.
class OverlayRoute : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the overlay routes")
    Q_PROPERTY(bool isDialog READ isDialog CONSTANT)
    Q_PROPERTY(QColor barrierColor READ barrierColor CONSTANT)
    Q_PROPERTY(bool barrierDismissible READ barrierDismissible CONSTANT)
    Q_PROPERTY(int transitionMs READ transitionMs CONSTANT)
    Q_PROPERTY(QUrl page READ page CONSTANT)
    Q_PROPERTY(QVariantMap pageProperties READ pageProperties CONSTANT)
    // The fade: the transition's value along its curve (1 for an entry).
    Q_PROPERTY(double opacity READ opacity NOTIFY opacityChanged)
    Q_PROPERTY(bool isRemoved READ isRemoved NOTIFY removed)

public:
    // A dialog; its fade runs on the clock and scheduler from construction.
    OverlayRoute(QUrl page, GeneralDialogOptions options, Clock &clock, Scheduler &scheduler,
                 QObject *parent = nullptr);
    // An entry.
    explicit OverlayRoute(QUrl page, QObject *parent = nullptr);
    ~OverlayRoute() override;

    bool isDialog() const { return dialog_; }
    QColor barrierColor() const { return options_.barrierColor; }
    bool barrierDismissible() const { return options_.barrierDismissible; }
    int transitionMs() const { return int(options_.transition.count()); }
    QUrl page() const { return page_; }
    QVariantMap pageProperties() const { return pageProperties_; }
    void setPageProperties(QVariantMap properties) { pageProperties_ = std::move(properties); }
    double opacity() const { return opacity_; }
    bool isRemoved() const { return removed_; }

    // Pops the dialog (removes the entry); later calls do nothing.
    Q_INVOKABLE void pop();
    // Pops when the barrier dismisses, else does nothing.
    Q_INVOKABLE void tapBarrier();

Q_SIGNALS:
    void opacityChanged();
    // Once: popped, removed, or its host went away.
    void removed();

private:
    void tick();

    QUrl page_;
    GeneralDialogOptions options_;
    bool dialog_ = false;
    Clock *clock_ = nullptr;
    QVariantMap pageProperties_;
    QDateTime startedAt_;
    std::unique_ptr<ScheduledTask> ticker_;
    double opacity_ = 1;
    bool removed_ = false;
};

class OverlayRoutesProtocol {
public:
    virtual ~OverlayRoutesProtocol() = default;
    virtual QCoro::Task<void> showGeneralDialog(GeneralDialogRequest request) = 0;
    virtual QCoro::Task<void> insertOverlayEntry(OverlayEntryRequest request) = 0;
};

// Shows routes as children filling a host item (the frame's route layer, or
// a test's item); the root and the overlay navigator may share one host.
class ItemOverlayRoutes : public OverlayRoutesProtocol {
public:
    using HostLookup = std::function<QQuickItem *(DialogNavigator)>;
    ItemOverlayRoutes(QQmlEngine &engine, HostLookup hosts, Clock &clock, Scheduler &scheduler);

    QCoro::Task<void> showGeneralDialog(GeneralDialogRequest request) override;
    QCoro::Task<void> insertOverlayEntry(OverlayEntryRequest request) override;

    static QString frameUrl() { return QStringLiteral("qrc:/qt/qml/Korvella/ui/overlays/OverlayRouteFrame.qml"); }

private:
    QCoro::Task<void> present(std::unique_ptr<OverlayRoute> route, DialogNavigator navigator,
                              std::function<QVariantMap(OverlayRoute &)> properties);

    QQmlEngine &engine_;
    HostLookup hosts_;
    Clock &clock_;
    Scheduler &scheduler_;
};

}  // namespace korvella
