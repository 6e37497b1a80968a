#pragma once

// The insights page's holder: the position of its tab page view, 1.0 until
// the first page view reports. It follows the first page view it is given
// (any object with contentX, originX and width, such as a ListView) and
// ignores later ones; closing stops following it.

#include "core/cubit.h"

#include <QMetaObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace korvella {

struct InsightsState {
    double page = 1.0;
    bool operator==(const InsightsState &) const = default;
};

class InsightsCubit : public Cubit<InsightsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the insights route's page builder")
    KORVELLA_STATE_PROPERTY(double, page, s.page)

public:
    explicit InsightsCubit(QObject *parent = nullptr);
    ~InsightsCubit() override;

    // The tab page view; the first one given is kept.
    Q_INVOKABLE void setPageController(QObject *controller);
    QObject *pageController() const { return controller_; }

protected:
    void onClose() override;

private:
    Q_SLOT void pageViewMoved();
    void onPageChanged();

    QPointer<QObject> controller_;
    bool adopted_ = false;
    std::vector<QMetaObject::Connection> listeners_;
};

}  // namespace korvella
