#include "ui/signature/signature_controller.h"
#include "ui/signature/signature_pad.h"

#include "support/view_harness.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

// The kit's signature pad: its controller's points, strokes and callbacks,
// and the pad item under simulated pointer input (in and out of its bounds,
// a tap, a clear during a stroke), and its drawing.
namespace signature_pad_test {

using namespace korvella;
using namespace korvella::test;

using Kind = SignaturePoint::Kind;

TEST(SignatureController, RecordsTapAndMovePointsAndTheStrokeHistory) {
    SignatureController c;
    QStringList calls;
    c.setOnDrawStart([&] { calls << QStringLiteral("start"); });
    c.setOnDrawMove([&] { calls << QStringLiteral("move"); });
    c.setOnDrawEnd([&] { calls << QStringLiteral("end"); });
    c.moveStroke(QPointF(1, 1));
    c.endStroke();
    EXPECT_TRUE(calls.isEmpty()) << "no stroke: nothing";
    c.beginStroke(QPointF(1, 1));
    c.moveStroke(QPointF(2, 2));
    c.moveStroke(std::nullopt);
    c.endStroke();
    c.beginStroke(QPointF(5, 5));
    c.endStroke();
    EXPECT_EQ(calls, (QStringList{"start", "move", "move", "end", "start", "end"}));
    ASSERT_EQ(c.points().size(), 3u);
    EXPECT_EQ(c.points()[0], (SignaturePoint{QPointF(1, 1), Kind::tap}));
    EXPECT_EQ(c.points()[1], (SignaturePoint{QPointF(2, 2), Kind::move}));
    EXPECT_EQ(c.points()[2], (SignaturePoint{QPointF(5, 5), Kind::tap}));
    ASSERT_EQ(c.strokes().size(), 2u);
    EXPECT_EQ(c.strokes()[0].size(), 2u);
    c.clear();
    EXPECT_TRUE(c.points().empty());
    EXPECT_TRUE(c.strokes().empty());
    EXPECT_EQ(c.lastPoint(), nullptr);
}

TEST(SignatureController, ANewOwnerGetsThePreviousCallbackBack) {
    SignatureController c;
    QStringList calls;
    c.setOnDrawStart([&] { calls << QStringLiteral("first"); });
    auto previous = c.setOnDrawStart(nullptr);
    c.setOnDrawStart([&, previous] {
        previous();
        calls << QStringLiteral("second");
    });
    c.beginStroke(QPointF(0, 0));
    EXPECT_EQ(calls, (QStringList{"first", "second"}));
}

TEST(SignatureController, AClearDuringAStrokeEndsIt) {
    SignatureController c;
    int ends = 0;
    c.setOnDrawEnd([&] { ++ends; });
    c.beginStroke(QPointF(0, 0));
    c.clear();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(c.drawing());
    c.moveStroke(QPointF(3, 3));
    EXPECT_TRUE(c.points().empty()) << "the ended stroke records nothing more";
}

const QByteArray kPad = R"(
import QtQuick
import Korvella
Item {
    width: 300; height: 300
    SignatureController { id: controller; objectName: "controller" }
    SignaturePad {
        objectName: "pad"
        x: 50; y: 50; width: 200; height: 100
        controller: controller
    }
}
)";

class PadItem : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(view.loadSource(kPad));
        controller = view.root()->findChild<SignatureController *>(QStringLiteral("controller"));
        ASSERT_TRUE(controller);
    }
    void press(QPoint p) { QTest::mousePress(view.window(), Qt::LeftButton, {}, p); }
    void move(QPoint p) { QTest::mouseMove(view.window(), p); }
    void release(QPoint p) { QTest::mouseRelease(view.window(), Qt::LeftButton, {}, p); }
    ViewHarness view;
    SignatureController *controller = nullptr;
};

TEST_F(PadItem, ATapIsOneTapPoint) {
    int starts = 0;
    controller->setOnDrawStart([&] { ++starts; });
    press(QPoint(100, 100));
    release(QPoint(100, 100));
    ASSERT_EQ(controller->points().size(), 1u);
    EXPECT_EQ(controller->points()[0], (SignaturePoint{QPointF(50, 50), Kind::tap}));
    EXPECT_EQ(starts, 1);
}

TEST_F(PadItem, RecordsOnlyInsideItsBoundsButCountsEveryMove) {
    int moves = 0;
    controller->setOnDrawMove([&] { ++moves; });
    press(QPoint(60, 60));
    move(QPoint(80, 70));
    move(QPoint(280, 70));  // outside, to the right
    move(QPoint(90, 200));  // outside, below
    move(QPoint(100, 80));
    release(QPoint(100, 80));
    ASSERT_EQ(controller->points().size(), 3u);
    EXPECT_EQ(controller->points()[1].position, QPointF(30, 20));
    EXPECT_EQ(controller->points()[2].position, QPointF(50, 30));
    EXPECT_EQ(moves, 4);
    EXPECT_FALSE(controller->drawing());
}

TEST_F(PadItem, AStrokeStartedOutsideRecordsNothing) {
    int starts = 0;
    controller->setOnDrawStart([&] { ++starts; });
    press(QPoint(20, 20));
    move(QPoint(100, 100));
    release(QPoint(100, 100));
    EXPECT_TRUE(controller->points().empty());
    EXPECT_EQ(starts, 0);
}

TEST_F(PadItem, AClearDuringADragEndsTheStroke) {
    press(QPoint(60, 60));
    move(QPoint(70, 70));
    controller->clear();
    move(QPoint(80, 80));
    release(QPoint(80, 80));
    EXPECT_TRUE(controller->points().empty());
    press(QPoint(90, 90));
    release(QPoint(90, 90));
    EXPECT_EQ(controller->points().size(), 1u) << "the next stroke records again";
}

// In a scrolling column (the coach's feed) a drag on the pad draws: the
// column neither scrolls nor takes the stroke away past the drag threshold.
TEST(PadInAFlickable, KeepsTheDragToItself) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Flickable {
    objectName: "column"
    width: 300; height: 300
    contentHeight: 900
    SignatureController { id: controller; objectName: "controller" }
    SignaturePad { x: 50; y: 50; width: 200; height: 200; controller: controller }
}
)"));
    auto *controller = view.root()->findChild<SignatureController *>(QStringLiteral("controller"));
    ASSERT_TRUE(controller);
    QTest::mousePress(view.window(), Qt::LeftButton, {}, QPoint(100, 220));
    for (int i = 1; i <= 10; ++i) {
        QTest::mouseMove(view.window(), QPoint(100 + 5 * i, 220 - 15 * i));
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(view.window(), Qt::LeftButton, {}, QPoint(150, 70));
    EXPECT_EQ(controller->points().size(), 11u) << "every move drawn";
    EXPECT_EQ(view.root()->property("contentY").toDouble(), 0.0) << "the column stayed";
    EXPECT_FALSE(controller->drawing());
}

TEST(SignaturePadDrawing, StrokesInThePensColourOnATransparentGround) {
    SignatureController c({.color = QColor(255, 0, 0), .width = 4});
    c.beginStroke(QPointF(10, 20));
    c.moveStroke(QPointF(90, 20));
    c.endStroke();
    c.beginStroke(QPointF(50, 60));  // a dot
    c.endStroke();
    QImage image(100, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        SignaturePad::paintStrokes(p, c);
    }
    EXPECT_EQ(image.pixelColor(50, 20), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(50, 60), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(50, 40).alpha(), 0);
}

}  // namespace signature_pad_test
