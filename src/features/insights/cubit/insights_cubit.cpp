#include "features/insights/cubit/insights_cubit.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace korvella {

InsightsCubit::InsightsCubit(QObject *parent) : Cubit<InsightsState>(InsightsState{}, parent) {}

InsightsCubit::~InsightsCubit() {
    for (const auto &c : listeners_) QObject::disconnect(c);
}

void InsightsCubit::setPageController(QObject *controller) {
    if (adopted_ || !controller || isClosed()) return;
    adopted_ = true;
    controller_ = controller;
    // The position follows each of the three properties it is made of.
    const QMetaObject *meta = controller->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfMethod("pageViewMoved()"));
    for (const char *name : {"contentX", "originX", "width"}) {
        const int index = meta->indexOfProperty(name);
        if (index < 0) continue;
        const QMetaProperty property = meta->property(index);
        if (property.hasNotifySignal())
            listeners_.push_back(QObject::connect(controller, property.notifySignal(), this, slot));
    }
}

void InsightsCubit::pageViewMoved() { onPageChanged(); }

void InsightsCubit::onPageChanged() {
    if (!controller_) return;
    const double width = controller_->property("width").toDouble();
    if (width <= 0) return;
    const double x = controller_->property("contentX").toDouble() - controller_->property("originX").toDouble();
    emit(InsightsState{.page = x / width});
}

void InsightsCubit::onClose() {
    for (const auto &c : listeners_) QObject::disconnect(c);
    listeners_.clear();
}

}  // namespace korvella
