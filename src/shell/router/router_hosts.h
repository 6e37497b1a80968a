#pragma once

// What the QML hosts of the router read: one model per stack router (its
// pages, in order, with the transition of each page's route kind) and one per
// tab router (its tabs and active index). The hosts show these and hand taps,
// drags and animation ends back; every decision is taken here or in the
// router.

#include "shell/router/root_navigator.h"
#include "shell/router/stack_router.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QPointer>
#include <QtCore/QVariantList>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella::router {

// How a page of one route kind enters and leaves. Each animation runs a
// progress from 0 to 1 (entering) or 1 to 0 (leaving) along its curve; the
// curves are cubic Bézier control points as QML's BezierSpline easing reads
// them ([x1, y1, x2, y2, 1, 1]). The leaving curve retraces the entering one
// backwards in time, so both directions follow the same curve.
struct PageTransition {
    QString style;              // "none", "fade", "sheet", "sideMenu", "slide"
    int enterMs = 0;
    int exitMs = 0;
    QVariantList enterCurve;
    QVariantList exitCurve;
    bool opaque = true;
    QColor barrierColor = Qt::transparent;
    bool barrierDismissible = false;
    bool backDrag = false;      // a drag from the start edge pops the page

    static PageTransition forKind(RouteKind kind, const SheetSettings &sheet = {});
};

// The pages of one stack router, bottom first. A page that leaves the router
// stays a row (marked leaving) until its host has played its exit.
class StackHostModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for a stack router")
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY depthChanged)
    Q_PROPERTY(bool pageInPlace READ pageInPlace NOTIFY pageInPlaceChanged)

public:
    enum Role {
        RowIdRole = Qt::UserRole + 1,
        RouteNameRole,
        SourceRole,
        PagePropertiesRole,
        PlaceholderRole,
        StyleRole,
        EnterMsRole,
        ExitMsRole,
        EnterCurveRole,
        ExitCurveRole,
        OpaqueRole,
        BarrierColorRole,
        BarrierDismissibleRole,
        BackDragRole,
        LeavingRole,
        CoveredRole,     // a page above it in this host takes the taps
        ChildStackRole,
        ChildTabsRole,
        HostModelRole,   // the model itself, for the page's taps and exits
    };
    Q_ENUM(Role)

    // The host model of `router`, made on first use and owned by the router.
    static StackHostModel *of(StackRouter *router);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    StackRouter *router() const { return router_; }
    int depth() const;
    bool canPop() const;
    // True from the moment a page of this host has finished entering (at
    // once for a page without a transition) on: the first frame that shows a
    // page in its place, not the empty stack, can be drawn.
    bool pageInPlace() const { return pageInPlace_; }

    // A tap on the tap-away layer or a dismissible barrier, the end of a
    // back drag: pops the router when it can and the top page's back guard
    // (PageContent::backGuard) lets it go.
    Q_INVOKABLE bool pop();
    // A back drag released at `fraction` of the page width (0 to 1) with
    // `velocity` (page widths per second, towards the end edge positive):
    // pops and answers true when the drag went far or fast enough.
    Q_INVOKABLE bool endBackDrag(double fraction, double velocity);
    // The host has played the exit of row `rowId`: the row goes, once the
    // call that reported it has returned.
    Q_INVOKABLE void leaveFinished(int rowId);
    // The host shows the page of row `rowId` in `view`. The root router's
    // first shown page mounts the app's navigator key on `view`.
    Q_INVOKABLE void pageShown(int rowId, QObject *view);
    // The page of row `rowId` has entered: it stands in its place.
    Q_INVOKABLE void pageEntered(int rowId);

Q_SIGNALS:
    void depthChanged();
    void pageInPlaceChanged();

private:
    explicit StackHostModel(StackRouter *router);
    struct Row {
        int id;
        const ActiveRoute *route;   // null once the page left the router
        QString name;
        PageContent page;
        PageTransition transition;
        QPointer<QObject> childStack;
        QPointer<QObject> childTabs;
        bool leaving = false;
        bool covered = false;
    };
    void sync();
    bool topAllowsBack() const;
    void updateCovered();
    void removeLeft(int rowId);
    static QPointer<QObject> childStackOf(const ActiveRoute &route);
    static QPointer<QObject> childTabsOf(const ActiveRoute &route);

    QPointer<StackRouter> router_;
    std::vector<Row> rows_;
    int nextId_ = 1;
    int depth_ = 0;
    bool pageInPlace_ = false;
};

// The tabs of one tab router and the one on screen. Setting the active index
// shows that tab, and the router reports it to its observers.
class TabHostModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for a tab router")
    Q_PROPERTY(int activeIndex READ activeIndex WRITE setActiveIndex NOTIFY activeIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RouteNameRole = Qt::UserRole + 1, SourceRole, PagePropertiesRole, PlaceholderRole, ChildStackRole };
    Q_ENUM(Role)

    static TabHostModel *of(TabRouter *router);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int activeIndex() const { return active_; }
    void setActiveIndex(int index);
    int count() const { return int(tabs_.size()); }

Q_SIGNALS:
    void activeIndexChanged();
    void countChanged();

private:
    explicit TabHostModel(TabRouter *router);
    void sync();

    QPointer<TabRouter> router_;
    std::vector<const ActiveRoute *> tabs_;
    std::vector<QPointer<QObject>> childStacks_;
    int active_ = -1;
};

// The app's navigator key as the navigation state holder reads it: the root
// router while the root host is mounted on the key, none before or after.
class GlobalNavigatorHandle : public RootNavigatorHandle {
public:
    explicit GlobalNavigatorHandle(StackRouter *root) : root_(root) {}
    StackRouter *mountedRouter() const override;

private:
    QPointer<StackRouter> root_;
};

}  // namespace korvella::router
