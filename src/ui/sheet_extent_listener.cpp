#include "ui/sheet_extent_listener.h"

#include <QMetaObject>

namespace korvella {

SheetExtentListener::SheetExtentListener(QObject *parent) : QObject(parent) {}

void SheetExtentListener::setNavigator(QObject *navigator) {
    if (navigator == navigator_) return;
    navigator_ = navigator;
    Q_EMIT navigatorChanged();
}

bool SheetExtentListener::onExtent(double extent, double minExtent) {
    if (popped_ || extent > minExtent) return true;
    popped_ = true;
    if (navigator_) QMetaObject::invokeMethod(navigator_, "pop");
    Q_EMIT closed();
    return true;
}

}  // namespace korvella
