#pragma once

// The behaviour of a section's swipeable page view: it reports the tab the
// pages settle on to the navigation state when the tabs router does not show
// it yet, and fades the section's navy background to transparent from the
// first page to the last.

#include "core/clock.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

class TabRouteReportsProtocol;

class PageViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The tabs router's tabs: a list model with a "routeName" role and an
    // `activeIndex` property.
    Q_PROPERTY(QAbstractItemModel *tabs READ tabs WRITE setTabs NOTIFY tabsChanged)
    // The navigation state: an object implementing TabRouteReportsProtocol.
    Q_PROPERTY(QObject *navigation READ navigation WRITE setNavigation NOTIFY navigationChanged)
    // The page view's position in pages; NaN while it has none.
    Q_PROPERTY(double page READ page WRITE setPage NOTIFY pageChanged)
    // How far the background has gone from navy to transparent, 0..1.
    Q_PROPERTY(double blend READ blend NOTIFY blendChanged)
    Q_PROPERTY(QColor background READ background NOTIFY blendChanged)
public:
    static inline const QColor kNavy = QColor(0x2D, 0x2D, 0x68);

    // Starts listening after the first frame that `frames` reports.
    explicit PageViewController(FrameScheduler &frames, QObject *parent = nullptr);
    explicit PageViewController(QObject *parent = nullptr);
    // Reports that no tab is shown any more.
    ~PageViewController() override;

    QAbstractItemModel *tabs() const { return tabs_; }
    void setTabs(QAbstractItemModel *tabs);
    QObject *navigation() const { return navigation_; }
    void setNavigation(QObject *navigation);
    double page() const { return page_; }
    void setPage(double page);
    bool isListening() const { return listening_; }

    double blend() const { return blend_; }
    QColor background() const { return backgroundFor(blend_); }
    // Navy at 0, transparent at 1, every channel moving linearly between.
    static QColor backgroundFor(double blend);
    // page ÷ (tabs − 1) within 0..1; 0 with fewer than two tabs or no page.
    static double blendFor(double page, int tabCount);

Q_SIGNALS:
    void tabsChanged();
    void navigationChanged();
    void pageChanged();
    void blendChanged();

private:
    void pageMoved();
    void updateBlend();
    int tabCount() const;
    TabRouteReportsProtocol *reports() const;

    QPointer<QAbstractItemModel> tabs_;
    QPointer<QObject> navigation_;
    double page_;
    double blend_ = 0;
    bool listening_ = false;
    std::optional<QString> reported_;
    QMetaObject::Connection rowsInserted_, rowsRemoved_, reset_;
};

}  // namespace korvella
