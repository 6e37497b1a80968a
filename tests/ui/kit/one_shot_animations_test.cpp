// The kit's one-shot animations: the shimmer sweep crosses its item once and
// signals its end, or in its repeating mode sweeps on; the shake swings and
// comes back to rest, then signals.

#include "support/view_harness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace one_shot_animations_test {

using korvella::test::ViewHarness;

namespace {

TEST(OneShotAnimations, EachRunsOnceAndSignalsItsEnd) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    width: 200; height: 80
    color: "#2D2D68"
    property int shimmers: 0
    property int shakes: 0
    Rectangle {
        objectName: "box"
        width: 100; height: 40
        color: "white"
        transform: ShakeAnimation { id: shake; objectName: "shake"; duration: 160; onFinished: shakes += 1 }
        ShimmerSweep { id: sweep; objectName: "sweep"; anchors.fill: parent; duration: 120; onFinished: shimmers += 1 }
    }
    function run() { sweep.start(); shake.start() }
}
)"));
    QObject *root = view.root();
    EXPECT_FALSE(view.isVisible(QStringLiteral("sweep"))) << "drawn only while it runs";
    QMetaObject::invokeMethod(root, "run");
    EXPECT_TRUE(view.property(QStringLiteral("sweep"), "running").toBool());
    ASSERT_TRUE(view.waitUntil([&] { return root->property("shimmers").toInt() == 1 && root->property("shakes").toInt() == 1; }));
    EXPECT_FALSE(view.property(QStringLiteral("sweep"), "running").toBool());
    EXPECT_FALSE(view.isVisible(QStringLiteral("sweep")));
    QObject *shake = root->findChild<QObject *>(QStringLiteral("shake"));
    ASSERT_TRUE(shake);
    EXPECT_DOUBLE_EQ(shake->property("x").toDouble(), 0.0);
    // Once: nothing more follows by itself.
    QDeadlineTimer settle(300);
    while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(root->property("shimmers").toInt(), 1);
    EXPECT_EQ(root->property("shakes").toInt(), 1);
}

TEST(OneShotAnimations, ARepeatingShimmerSweepsAgainAndNeverFinishes) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Item {
    width: 200; height: 80
    property int finishes: 0
    property int wraps: 0
    property real last: -1
    ShimmerSweep {
        id: sweep; objectName: "sweep"; anchors.fill: parent
        repeating: true; baseColor: "gold"; highlightColor: "white"; period: 100
        onFinished: finishes += 1
        onSweepChanged: { if (sweep.sweep < last) wraps += 1; last = sweep.sweep }
    }
}
)"));
    QObject *root = view.root();
    EXPECT_TRUE(view.isVisible(QStringLiteral("sweep"))) << "shown from the start, without start()";
    EXPECT_TRUE(view.property(QStringLiteral("sweep"), "running").toBool());
    ASSERT_TRUE(view.waitUntil([&] { return root->property("wraps").toInt() >= 2; }));
    EXPECT_EQ(root->property("finishes").toInt(), 0);
    EXPECT_TRUE(view.property(QStringLiteral("sweep"), "running").toBool());
}

}  // namespace
}  // namespace one_shot_animations_test
