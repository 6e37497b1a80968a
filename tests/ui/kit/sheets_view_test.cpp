// The sheet frame, the action sheet and the drag-resizable sheet as views:
// where the content starts, the bottom gap, rows that run their action and
// leave the sheet open, the one pop at the minimum extent, and the header
// kept above the keyboard.

#include "core/extensions.h"
#include "ui/draggable_sheet_controller.h"
#include "ui/keyboard_inset.h"
#include "ui/sheet_extent_listener.h"

#include "support/counting_navigator.h"
#include "support/view_harness.h"

#include <QColor>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace sheets_view_test {

using korvella::DraggableSheetController;
using korvella::KeyboardInset;
using korvella::SheetExtentListener;
using korvella::test::ViewHarness;

using korvella::test::CountingNavigator;

namespace {

class SimulatedKeyboard {
public:
    ~SimulatedKeyboard() { KeyboardInset::setSimulatedInset(std::nullopt); }
    void set(double px) { KeyboardInset::setSimulatedInset(px); }
};

double sceneY(QQuickItem *item) { return item->mapToScene(QPointF(0, 0)).y(); }

// An action sheet standing on the bottom of a 360 x 690 window, which it
// reaches through the sizes `via` from the harness's own.
bool loadActionSheet(ViewHarness &view, const QByteArray &sheetBody, CountingNavigator *navigator,
                     const std::vector<QSize> &via = {}) {
    const bool loaded = view.loadSource("import QtQuick\nimport Korvella\nItem {\n property QtObject nav\n property int presses: 0\n"
                           " CustomActionSheet {\n anchors.bottom: parent.bottom\n width: parent.width\n"
                           " height: implicitHeight\n navigator: parent.nav\n" +
                               sheetBody + "\n }\n}",
                           {{"nav", QVariant::fromValue<QObject *>(navigator)}});
    for (const QSize &size : via) view.resize(size.width(), size.height());
    view.resize(360, 690);
    return loaded;
}

const QByteArray kTwoOptions = R"(
    options: [
        ActionSheetOption { title: "Edit"; subtitle: "Change the sets"; onPressed: presses++ },
        ActionSheetOption { title: "Delete"; onPressed: presses += 10 }
    ])";

}  // namespace

TEST(BottomSheetWrapperView, ContentStartsBelowTheHandleOrTheGap) {
    const struct { const char *name; bool handle; double contentTop; } cases[] = {
        {"WithoutHandle", false, 20},
        {"WithHandle", true, 34},
    };
    for (const auto &c : cases) {
        ViewHarness view;
        ASSERT_TRUE(view.loadSource(QByteArray("import QtQuick\nimport Korvella\nItem {\n BottomSheetWrapper {\n"
                                               " objectName: \"w\"; width: 360; height: implicitHeight\n"
                                               " showHandle: ") +
                                    (c.handle ? "true" : "false") +
                                    "\n Rectangle { objectName: \"content\"; width: parent.width; implicitHeight: 80; "
                                    "height: 80 }\n }\n}"))
            << c.name;
        auto *wrapper = view.item("w");
        auto *content = view.item("content");
        const auto scale = view.scale();
        EXPECT_DOUBLE_EQ(content->mapToItem(wrapper, QPointF(0, 0)).y(), c.contentTop * scale.height) << c.name;
        EXPECT_DOUBLE_EQ(wrapper->height(), c.contentTop * scale.height + 80) << c.name;
        EXPECT_EQ(view.isVisible("bottomSheetHandle"), c.handle) << c.name;
        if (c.handle) {
            auto *bar = view.item("bottomSheetHandle");
            EXPECT_DOUBLE_EQ(bar->y(), 15 * scale.height) << c.name;
            EXPECT_DOUBLE_EQ(bar->width(), 35 * scale.width) << c.name;
            EXPECT_DOUBLE_EQ(bar->height(), 4 * scale.height) << c.name;
            EXPECT_NEAR(bar->mapToItem(wrapper, QPointF(0, 0)).x(), (360 - 35 * scale.width) / 2.0, 0.5) << c.name;
        }
        EXPECT_EQ(view.property("bottomSheetWrapperBackground", "color").value<QColor>().name(),
                  korvella::ColorBrightness::lighten(QColor("#1E213E"), 0.2).name())
            << c.name;
        EXPECT_DOUBLE_EQ(view.property("bottomSheetWrapperBackground", "radius").toDouble(), 20 * scale.radius)
            << c.name;
    }
}

TEST(CustomActionSheetView, WithoutOptionsShowsTheHeaderAndTheBottomGap) {
    for (bool withHeader : {false, true}) {
        CountingNavigator navigator;
        ViewHarness view;
        ASSERT_TRUE(loadActionSheet(
            view, withHeader ? "header: Component { Rectangle { objectName: \"head\"; implicitHeight: 40 } }" : "",
            &navigator));
        auto *sheet = view.item("customActionSheet");
        const double header = withHeader ? 40 : 0;
        // The frame's gap of 20, the header, the gap of 100.
        EXPECT_DOUBLE_EQ(sheet->height(), 20 + header + 100) << withHeader;
        EXPECT_DOUBLE_EQ(view.item("actionSheetBottomGap")->height(), 100);
        EXPECT_DOUBLE_EQ(sceneY(view.item("actionSheetBottomGap")) + 100, 690);
        EXPECT_EQ(view.isVisible("actionSheetHeaderAvoider"), withHeader);
        if (withHeader) {
            EXPECT_DOUBLE_EQ(sceneY(view.item("head")), 690 - (20 + 40 + 100) + 20);
        }
        EXPECT_EQ(view.item("actionSheetOption_0"), nullptr);
    }
}

TEST(CustomActionSheetView, RowRunsItsActionAndTheSheetStays) {
    CountingNavigator navigator;
    ViewHarness view;
    ASSERT_TRUE(loadActionSheet(view, kTwoOptions, &navigator));
    // Rows in list order, above the gap; the one without subtitle is one line.
    auto *first = view.item("actionSheetOption_0");
    auto *second = view.item("actionSheetOption_1");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(sceneY(first), sceneY(second));
    EXPECT_TRUE(view.isVisible("actionSheetOptionSubtitle_0"));
    EXPECT_FALSE(view.isVisible("actionSheetOptionSubtitle_1"));
    EXPECT_GE(second->height(), 55);
    EXPECT_DOUBLE_EQ(view.item("actionSheetOptionButton_1")->mapToItem(second, QPointF(0, 0)).x(), 20);
    EXPECT_DOUBLE_EQ(view.item("actionSheetOptionButton_1")->width(), 320);
    EXPECT_EQ(view.text("actionSheetOptionTitle_1"), "Delete");

    view.click("actionSheetOptionArea_1");
    view.click("actionSheetOptionArea_0");
    EXPECT_EQ(view.root()->property("presses").toInt(), 11);
    EXPECT_EQ(navigator.pops, 0);
    EXPECT_TRUE(view.isVisible("customActionSheet"));
}

TEST(CustomActionSheetView, HeaderLiftsOnlyAsFarAsTheKeyboardOverlapsIt) {
    // The header's natural place is where it ends up, whatever sizes the
    // window passed through on the way (the rows follow the window's height,
    // and the sheet scrolls while its content catches up with its height).
    const struct { const char *name; std::vector<QSize> via; } routes[] = {
        {"Direct", {}},
        {"NarrowerFirst", {{360, 844}}},
        {"ShorterFirst", {{390, 690}}},
        {"ThroughATallerWindow", {{360, 780}}},
    };
    for (const auto &route : routes) {
        SCOPED_TRACE(route.name);
        SimulatedKeyboard keyboard;
        CountingNavigator navigator;
        ViewHarness view;
        ASSERT_TRUE(loadActionSheet(
            view, kTwoOptions + "\n header: Component { Rectangle { objectName: \"head\"; implicitHeight: 50 } }",
            &navigator, route.via));
        auto *head = view.item("head");
        const double top = sceneY(head);
        const double bottom = top + 50;
        ASSERT_LT(bottom, 690);

        // A keyboard that stops short of the header lifts nothing.
        keyboard.set(690 - bottom - 10);
        QTest::qWait(300);
        EXPECT_DOUBLE_EQ(sceneY(head), top);

        // One that covers 30 of it lifts the header by 30, and the rows stay.
        // The natural place is kept to within 1 (a move of 1 or less is not
        // taken), so the lift is too.
        const double rowTop = sceneY(view.item("actionSheetOption_0"));
        keyboard.set(690 - bottom + 30);
        ASSERT_TRUE(view.waitUntil([&] {
            const double lift = view.property("actionSheetHeaderAvoider", "lift").toDouble();
            return lift > 0 && view.property("actionSheetHeaderAvoider", "padding").toDouble() == lift;
        }));
        EXPECT_NEAR(sceneY(head), top - 30, 1.0) << "it stood at " << top;
        EXPECT_DOUBLE_EQ(sceneY(view.item("actionSheetOption_0")), rowTop);

        keyboard.set(0);
        ASSERT_TRUE(view.waitUntil([&] { return std::abs(sceneY(head) - top) < 0.01; }));
    }
}

TEST(CustomActionSheetView, DraggableChildAtItsMinimumPopsTheRouteOnce) {
    CountingNavigator navigator;
    ViewHarness view;
    ASSERT_TRUE(loadActionSheet(view, R"(
        header: Component {
            DraggableSheet { objectName: "inner"; width: 360; availableHeight: 400
                             initialExtent: 0.9; minExtent: 0.25 }
        })",
                                &navigator));
    auto *inner = view.item("inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_DOUBLE_EQ(inner->height(), 360);
    auto *controller = inner->property("controller").value<DraggableSheetController *>();
    ASSERT_NE(controller, nullptr);

    // A finger drags the sheet down, past its minimum.
    QPoint p = inner->mapToScene(QPointF(180, 100)).toPoint();
    QTest::mousePress(view.window(), Qt::LeftButton, {}, p);
    for (int i = 0; i < 30; ++i) {
        p.ry() += 10;
        QTest::mouseMove(view.window(), p);
    }
    QTest::mouseRelease(view.window(), Qt::LeftButton, {}, p);
    EXPECT_DOUBLE_EQ(controller->extent(), 0.25);
    EXPECT_EQ(navigator.pops, 1);

    // Up and down to the minimum again: still one pop.
    controller->dragBy(-100);
    EXPECT_DOUBLE_EQ(controller->extent(), 0.5);
    controller->dragBy(500);
    EXPECT_EQ(navigator.pops, 1);
}

TEST(DraggableSheetController, KeepsItsExtentWithinBoundsAndReportsOnlyChanges) {
    DraggableSheetController sheet;
    sheet.setAvailableHeight(1000);
    sheet.setMinExtent(0.25);
    sheet.setMaxExtent(0.9);
    sheet.setInitialExtent(0.7);
    EXPECT_DOUBLE_EQ(sheet.extent(), 0.7);
    EXPECT_DOUBLE_EQ(sheet.sheetHeight(), 700);
    sheet.dragBy(-500);   // upwards: stops at the maximum
    EXPECT_DOUBLE_EQ(sheet.extent(), 0.9);
    sheet.dragBy(200);
    EXPECT_DOUBLE_EQ(sheet.extent(), 0.7);
    // After a drag, the initial extent no longer moves the sheet.
    sheet.setInitialExtent(0.3);
    EXPECT_DOUBLE_EQ(sheet.extent(), 0.7);
    sheet.dragBy(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(sheet.extent(), 0.7);

    // Reports reach the nearest listener above the sheet's item only.
    QQuickItem outer;
    QQuickItem inner(&outer);
    QQuickItem sheetItem(&inner);
    SheetExtentListener near;
    SheetExtentListener far;
    CountingNavigator nearNav;
    CountingNavigator farNav;
    near.setNavigator(&nearNav);
    far.setNavigator(&farNav);
    inner.setProperty("sheetExtentListener", QVariant::fromValue<QObject *>(&near));
    outer.setProperty("sheetExtentListener", QVariant::fromValue<QObject *>(&far));
    sheet.setSheet(&sheetItem);
    sheet.dragBy(10000);
    EXPECT_DOUBLE_EQ(sheet.extent(), 0.25);
    EXPECT_EQ(nearNav.pops, 1);
    EXPECT_EQ(farNav.pops, 0);
    sheet.dragBy(10);   // already at the minimum: no report
    sheet.jumpTo(0.5);
    sheet.jumpTo(0.1);
    EXPECT_EQ(nearNav.pops, 1);
    EXPECT_TRUE(near.popped());
}

}  // namespace sheets_view_test
