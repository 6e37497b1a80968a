#pragma once

// Whether a view's label shows its text inside the room it has: every line
// within the label's own width less its padding (a wrapped or elided label
// never draws past it) and the label inside `room`, in the window's
// coordinates. A title
// between a bar's buttons gets the room between them; a sheet's title the
// sheet's width.

#include <QQuickItem>
#include <QRectF>

#include <gtest/gtest.h>

#include <sstream>

namespace korvella::test {

inline QRectF sceneRectOf(const QQuickItem *item) {
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

inline ::testing::AssertionResult textFitsIn(const QQuickItem *label, const QRectF &room) {
    if (!label) return ::testing::AssertionFailure() << "no label";
    const double painted = label->property("contentWidth").toDouble();
    const QRectF box = sceneRectOf(label);
    const double inner =
        box.width() - label->property("leftPadding").toDouble() - label->property("rightPadding").toDouble();
    std::ostringstream what;
    what << "\"" << label->property("text").toString().toStdString() << "\": " << painted << " wide in a label of "
         << inner << " inside at x " << box.x() << ", room from x " << room.left() << " to " << room.right();
    // Half a pixel of rounding either way.
    if (painted > inner + 0.5) return ::testing::AssertionFailure() << what.str() << " (runs past its label)";
    if (box.left() < room.left() - 0.5 || box.right() > room.right() + 0.5)
        return ::testing::AssertionFailure() << what.str() << " (out of its room)";
    return ::testing::AssertionSuccess();
}

}  // namespace korvella::test
