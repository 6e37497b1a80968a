#include "ui/drawn_extent.h"

#include "support/view_harness.h"

#include <gtest/gtest.h>

#include <QQuickItem>

// Where what a view shows really ends: padding, empty texts, bare
// rectangles, hidden and all but transparent items draw nothing; a clipping
// item cuts what lies below it.
namespace drawn_extent_test {

using namespace korvella;
using namespace korvella::test;

const QByteArray kScene = R"(
import QtQuick
Item {
    width: 390; height: 844
    Column {
        objectName: "padded"
        y: 10
        Text { text: "row"; height: 20 }
        Rectangle { width: 100; height: 40; color: "red" }
        Item { width: 1; height: 200 }
        Rectangle { width: 100; height: 50; color: "transparent" }
        Text { text: "  "; height: 30 }
        Rectangle { width: 100; height: 30; color: "blue"; opacity: 0.01 }
        Rectangle { width: 100; height: 30; color: "blue"; visible: false }
    }
    Item {
        objectName: "fadedParent"
        y: 400
        opacity: 0.1
        Column {
            objectName: "fadedColumn"
            Rectangle { width: 100; height: 40; color: "red" }
            Rectangle { width: 100; height: 40; color: "red"; opacity: 0.1 }
        }
    }
    Item {
        objectName: "clipped"
        y: 500
        width: 100; height: 50
        clip: true
        Rectangle { width: 100; height: 200; color: "transparent"; border.width: 1; border.color: "white" }
    }
    Item {
        objectName: "empty"
        y: 600
        Item { width: 10; height: 10 }
    }
}
)";

TEST(DrawnExtent, EndsAtTheLastDrawnRow) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kScene));
    QQuickItem *padded = view.item(QStringLiteral("padded"));
    ASSERT_TRUE(padded);
    EXPECT_DOUBLE_EQ(DrawnExtent::lowestDrawn(padded), 70) << "the red row ends 70 down the scene";
    EXPECT_DOUBLE_EQ(DrawnExtent::lowestDrawn(padded, padded), 60) << "in the column's own coordinates";
    // 10 % of the parent's opacity leaves the first row shown (10 %), and
    // the second, at 1 %, not.
    EXPECT_DOUBLE_EQ(DrawnExtent::lowestDrawn(view.item(QStringLiteral("fadedColumn"))), 440);
    EXPECT_DOUBLE_EQ(DrawnExtent::lowestDrawn(view.item(QStringLiteral("clipped"))), 550) << "cut by the clip";
    EXPECT_DOUBLE_EQ(DrawnExtent::lowestDrawn(view.item(QStringLiteral("empty"))), -1);
    EXPECT_DOUBLE_EQ(DrawnExtent::lowestDrawn(nullptr), -1);
}

}  // namespace drawn_extent_test
