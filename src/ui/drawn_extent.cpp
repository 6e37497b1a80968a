#include "ui/drawn_extent.h"

#include <QColor>
#include <QJSValue>
#include <QQmlProperty>
#include <QQuickItem>

#include <algorithm>
#include <limits>

namespace korvella {

namespace {

// Below this opacity an item counts as not shown.
constexpr double kShownOpacity = 0.02;

// A rectangle's gradient is a script value (a Gradient object or a preset's
// name); undefined or null when it has none.
bool hasGradient(const QQuickItem &rectangle) {
    const QVariant gradient = rectangle.property("gradient");
    if (gradient.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue value = gradient.value<QJSValue>();
        return !value.isUndefined() && !value.isNull();
    }
    return gradient.value<QObject *>() != nullptr;
}

// A rectangle's border as it draws. An untouched border reads 1 wide and
// opaque black, though it is not drawn: that pair counts as no border (a
// border set to exactly that is the one missed).
bool hasBorder(const QQuickItem &rectangle) {
    const double width = QQmlProperty::read(&rectangle, QStringLiteral("border.width")).toDouble();
    const QColor color = QQmlProperty::read(&rectangle, QStringLiteral("border.color")).value<QColor>();
    if (width <= 0 || color.alpha() == 0) return false;
    return !(width == 1 && color == QColor(Qt::black));
}

bool drawsItself(const QQuickItem &item) {
    const char *type = item.metaObject()->className();
    if (qstrcmp(type, "QQuickText") == 0) return !item.property("text").toString().trimmed().isEmpty();
    if (qstrcmp(type, "QQuickRectangle") == 0) {
        if (item.property("color").value<QColor>().alpha() > 5) return true;
        if (hasGradient(item)) return true;
        return hasBorder(item);
    }
    // A plain item only lays out; any other kind of leaf draws (an image, a
    // shape, a painted item).
    if (qstrcmp(type, "QQuickItem") == 0) return false;
    return item.childItems().isEmpty();
}

// In scene coordinates; -inf when nothing draws.
double lowestInScene(const QQuickItem *item, double opacity) {
    constexpr double none = -std::numeric_limits<double>::infinity();
    if (!item || !item->isVisible()) return none;
    opacity *= item->opacity();
    if (opacity <= kShownOpacity) return none;
    double lowest = none;
    const bool hasArea = item->width() > 0 && item->height() > 0;
    if (hasArea && drawsItself(*item)) lowest = item->mapToScene(QPointF(0, item->height())).y();
    const double cut = item->clip() ? item->mapToScene(QPointF(0, item->height())).y()
                                    : std::numeric_limits<double>::infinity();
    for (const QQuickItem *child : item->childItems()) {
        const double below = lowestInScene(child, opacity);
        if (below != none) lowest = std::max(lowest, std::min(cut, below));
    }
    return lowest;
}

}  // namespace

double DrawnExtent::lowestDrawn(QQuickItem *item, QQuickItem *in) {
    double parentOpacity = 1;
    for (const QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) parentOpacity *= p->opacity();
    const double scene = lowestInScene(item, parentOpacity);
    if (scene == -std::numeric_limits<double>::infinity()) return -1;
    return in ? in->mapFromScene(QPointF(0, scene)).y() : scene;
}

}  // namespace korvella
