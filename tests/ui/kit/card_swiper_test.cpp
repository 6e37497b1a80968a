// The card stack: drags, swipes and spring-backs on virtual time, the tilt,
// the cards behind the top card, unswipe and driven animations through the
// controller, overlapping activities, and the QML stack driven by real drags.

#include "ui/swiper/card_swiper_controller.h"
#include "ui/swiper/card_swiper_stack.h"

#include "core/async.h"
#include "core/blocking_wait.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include "support/event_loop.h"

#include <gtest/gtest.h>

namespace card_swiper_test {

using korvella::CardSwiperController;
using korvella::CardSwiperStack;
using korvella::SwipeOptions;
using korvella::test::ManualFrames;
using korvella::test::VirtualTime;
using namespace std::chrono_literals;

namespace {

constexpr double kWidth = 400;
constexpr double kHeight = 800;

struct Ended {
    int previous;
    int target;
    QString kind;
};

class SwiperFixture {
public:
    explicit SwiperFixture(int cards = 3, int start = 0, int depth = 1) {
        stack.setTiming(time, frames);
        stack.setStartIndex(start);
        stack.setNumberOfCards(cards);
        stack.setBackgroundDepth(depth);
        stack.setScreenSize(kWidth, kHeight);
        QObject::connect(&stack, &CardSwiperStack::activityEnded, [this](int p, int t, const QString &k) {
            ended.push_back({p, t, k});
        });
    }
    // Draws frames 16 ms apart for `ms`.
    void run(std::chrono::milliseconds ms) {
        for (auto left = ms; left > 0ms; left -= 16ms) {
            time.advance(std::min<std::chrono::milliseconds>(16ms, left));
            frames.drawFrame();
        }
    }
    void drag(QPointF by, QPointF grab = {200, 100}, int steps = 4) {
        stack.dragStart(grab.x(), grab.y());
        for (int i = 0; i < steps; ++i) stack.dragUpdate(by.x() / steps, by.y() / steps);
    }
    VirtualTime time;
    ManualFrames frames;
    CardSwiperStack stack;
    QAbstractItemModelTester tester{stack.backgroundCards(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    std::vector<Ended> ended;
};

struct DragCase {
    const char *name;
    SwipeOptions allowed;
    QPointF drag;
    QPointF offsetDuringDrag;
    const char *kind;
    int indexAfter;
    QPointF flightEnd;   // where the card heads during the activity
};
void PrintTo(const DragCase &c, std::ostream *os) { *os << c.name; }
const SwipeOptions kAll{true, true, true, true};
const SwipeOptions kLeftOnly{false, false, true, false};
const DragCase kDrags[] = {
    {"Left49SpringsBack", kAll, {-49, 0}, {-49, 0}, "cancelSwipe", 0, {0, 0}},
    {"Left60Down10SwipesLeft", kAll, {-60, 10}, {-60, 10}, "swipe", 1, {-kWidth, 0}},
    {"Down60SwipesDown", kAll, {5, 60}, {5, 60}, "swipe", 1, {0, kHeight}},
    {"LeftOnlyIgnoresRight", kLeftOnly, {80, 0}, {0, 0}, "cancelSwipe", 0, {0, 0}},
    {"LeftOnlyTakesHorizontalOfDiagonal", kLeftOnly, {-60, 40}, {-60, 0}, "swipe", 1, {-kWidth, 0}},
    {"LeftOnlyVerticalPastThresholdStays", kLeftOnly, {-10, 90}, {-10, 0}, "cancelSwipe", 0, {0, 0}},
};
class SwiperDrag : public ::testing::TestWithParam<DragCase> {};

}  // namespace

TEST_P(SwiperDrag, SwipesOrSpringsBackIn200Ms) {
    const auto &c = GetParam();
    SwiperFixture f;
    f.stack.setAllowedDirections(c.allowed);
    QSignalSpy dragged(&f.stack, &CardSwiperStack::dragged);
    f.drag(c.drag);
    EXPECT_EQ(dragged.count(), 4);
    EXPECT_EQ(f.stack.position().offset(), c.offsetDuringDrag);
    f.stack.dragEnd();
    ASSERT_TRUE(f.stack.currentActivity());
    EXPECT_EQ(f.stack.currentActivity()->end, c.flightEnd);
    f.run(192ms);
    EXPECT_TRUE(f.stack.currentActivity()) << "still running before 200 ms";
    EXPECT_TRUE(f.ended.empty());
    f.run(16ms);
    EXPECT_FALSE(f.stack.currentActivity());
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].kind, QString::fromLatin1(c.kind));
    EXPECT_EQ(f.ended[0].previous, 0);
    EXPECT_EQ(f.ended[0].target, c.indexAfter);
    EXPECT_EQ(f.stack.position().index(), c.indexAfter);
    EXPECT_EQ(f.stack.topIndex(), c.indexAfter);
    EXPECT_EQ(f.stack.position().offset(), QPointF(0, 0));
    EXPECT_FALSE(f.stack.position().grabPoint());
}
INSTANTIATE_TEST_SUITE_P(Table, SwiperDrag, ::testing::ValuesIn(kDrags),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CardSwiper, TiltIsCappedAndSignedByGrabPoint) {
    SwiperFixture f;
    f.drag({kWidth / 2, 0}, {200, 100});
    EXPECT_DOUBLE_EQ(f.stack.angle(), 7.5);
    EXPECT_NEAR(f.stack.position().angleRadians(), 7.5 * M_PI / 180, 1e-12);
    f.stack.dragUpdate(5000, 0);
    EXPECT_DOUBLE_EQ(f.stack.angle(), 15);
    EXPECT_DOUBLE_EQ(f.stack.pivotX(), 0.5);
    EXPECT_DOUBLE_EQ(f.stack.pivotY(), 0.125);
    f.stack.dragEnd();
    f.run(300ms);
    // Grabbed below the middle of the screen height, the card tilts the other way.
    f.drag({-kWidth / 2, 0}, {200, 700});
    EXPECT_DOUBLE_EQ(f.stack.angle(), 7.5);
    f.stack.dragUpdate(-9000, 0);
    EXPECT_DOUBLE_EQ(f.stack.angle(), 15);
}

TEST(CardSwiper, LastSwipeReportsAllSwipedOnceAndLeavesNoCards) {
    SwiperFixture f(3, 2, 4);
    QSignalSpy all(&f.stack, &CardSwiperStack::allSwiped);
    EXPECT_TRUE(f.stack.hasTopCard());
    f.drag({-120, 0});
    f.stack.dragEnd();
    f.run(250ms);
    EXPECT_EQ(all.count(), 1);
    EXPECT_FALSE(f.stack.hasTopCard());
    EXPECT_EQ(f.stack.backgroundCards()->rowCount(), 0);
    EXPECT_EQ(f.stack.position().index(), 3);
}

struct DepthCase {
    const char *name;
    int depth;
    std::vector<double> scales;
    std::vector<double> opacities;
};
void PrintTo(const DepthCase &c, std::ostream *os) { *os << c.name; }
const DepthCase kDepths[] = {
    {"Depth4", 4, {0.9, 0.8, 0.7, 0.6}, {0.75, 0.5, 0.25, 0}},
    {"Depth1", 1, {0.9, 0.8}, {0.75, 0.5}},
    {"Depth0", 0, {0.9}, {0.75}},
};
class SwiperBackground : public ::testing::TestWithParam<DepthCase> {};

TEST_P(SwiperBackground, CardsAtRest) {
    const auto &c = GetParam();
    SwiperFixture f(5, 0, c.depth);
    const auto &cards = f.stack.backgroundCards()->cards();
    ASSERT_EQ(cards.size(), c.scales.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i].cardIndex, int(i) + 1);
        EXPECT_NEAR(cards[i].scale, c.scales[i], 1e-9);
        EXPECT_NEAR(cards[i].opacity, c.opacities[i], 1e-9);
        EXPECT_NEAR(cards[i].blur, (1 - c.scales[i]) * 35, 1e-9);
        EXPECT_NEAR(cards[i].yOffset, 40.0 * double(i + 1), 1e-9);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, SwiperBackground, ::testing::ValuesIn(kDepths),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CardSwiper, DraggingAwayGrowsTheNearestBackgroundCard) {
    SwiperFixture f(5, 0, 2);
    f.drag({-kWidth / 2, 0});
    const auto &cards = f.stack.backgroundCards()->cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_DOUBLE_EQ(f.stack.dragProgress(), 0.5);
    EXPECT_NEAR(cards[0].scale, 0.95, 1e-9);
    EXPECT_NEAR(cards[0].yOffset, 20, 1e-9);
    EXPECT_NEAR(cards[0].opacity, 0.875, 1e-9);
}

TEST(CardSwiper, UnswipeReturnsCardsFromTheSidesTheyLeft) {
    SwiperFixture f(4);
    CardSwiperController controller;
    f.stack.setController(&controller);
    EXPECT_FALSE(controller.isAttached());
    f.frames.drawFrame();
    ASSERT_TRUE(controller.isAttached());
    f.drag({-100, 0});
    f.stack.dragEnd();
    f.run(208ms);
    f.drag({0, -100});
    f.stack.dragEnd();
    f.run(208ms);
    ASSERT_EQ(controller.index(), 2);

    QSignalSpy changed(&controller, &CardSwiperController::changed);
    struct Step { int topWhileRunning; QPointF from; int indexAfter; };
    const Step steps[] = {{1, {0, -kHeight}, 1}, {0, {-kWidth, 0}, 0}};
    for (const Step &s : steps) {
        bool done = false;
        korvella::runDetached([&]() -> QCoro::Task<void> {
            co_await controller.unswipe();
            done = true;
        });
        ASSERT_TRUE(f.stack.currentActivity());
        EXPECT_EQ(f.stack.currentActivity()->start, s.from);
        f.run(16ms);
        EXPECT_EQ(f.stack.topIndex(), s.topWhileRunning);
        f.run(208ms);
        EXPECT_TRUE(done);
        EXPECT_EQ(controller.index(), s.indexAfter);
        EXPECT_EQ(f.stack.position().offset(), QPointF(0, 0));
    }
    EXPECT_EQ(f.ended.back().kind, QStringLiteral("unswipe"));
    const size_t endedBefore = f.ended.size();
    const int notifiedBefore = int(changed.count());
    bool done = false;
    korvella::runDetached([&]() -> QCoro::Task<void> {
        co_await controller.unswipe();
        done = true;
    });
    EXPECT_TRUE(done);
    EXPECT_FALSE(f.stack.currentActivity());
    EXPECT_EQ(f.ended.size(), endedBefore);
    EXPECT_EQ(changed.count(), notifiedBefore + 1);
    EXPECT_EQ(controller.index(), 0);
}

TEST(CardSwiper, AnimateToKeepsTheIndexAndTheOffset) {
    SwiperFixture f(3, 1);
    CardSwiperController controller;
    f.stack.setController(&controller);
    f.frames.drawFrame();
    bool done = false;
    korvella::runDetached([&]() -> QCoro::Task<void> {
        co_await controller.animateTo(QPointF(30, -40), QEasingCurve(QEasingCurve::InOutQuad));
        done = true;
    });
    f.run(208ms);
    EXPECT_FALSE(done) << "driven animations last 400 ms";
    f.run(200ms);
    EXPECT_TRUE(done);
    EXPECT_EQ(f.stack.position().offset(), QPointF(30, -40));
    EXPECT_EQ(controller.index(), 1);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].previous, 1);
    EXPECT_EQ(f.ended[0].target, 1);
    EXPECT_EQ(controller.swipeProgress(), QPointF(30 / kWidth, -40 / kHeight));
}

TEST(CardSwiper, ANewActivityCancelsARunningSwipeWhichStillAdvances) {
    SwiperFixture f(3);
    QSignalSpy started(&f.stack, &CardSwiperStack::activityStarted);
    f.drag({-100, 0});
    f.stack.dragEnd();
    f.run(96ms);
    const QPointF stoppedAt = f.stack.position().offset();
    EXPECT_LT(stoppedAt.x(), -100);
    EXPECT_GT(stoppedAt.x(), -kWidth);
    f.stack.animateTo(QPointF(0, 0), QEasingCurve(QEasingCurve::Linear));
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].kind, QStringLiteral("swipe"));
    EXPECT_EQ(f.ended[0].target, 1);
    EXPECT_EQ(f.stack.position().index(), 1);
    EXPECT_EQ(f.stack.position().offset(), stoppedAt) << "a cancelled swipe leaves the card where it stopped";
    ASSERT_EQ(started.count(), 2);
    EXPECT_EQ(started[1][0].toInt(), 1);
    EXPECT_EQ(started[1][1].toInt(), 1);
    f.run(416ms);
    ASSERT_EQ(f.ended.size(), 2u);
    EXPECT_EQ(f.ended[1].kind, QStringLiteral("driven"));
    EXPECT_EQ(f.ended[1].previous, 0);
    EXPECT_EQ(f.ended[1].target, 1);
    EXPECT_EQ(f.stack.position().offset(), QPointF(0, 0));
}

TEST(CardSwiper, ControllerJumpsAndNotifiesAttachedOrNot) {
    SwiperFixture f(5);
    CardSwiperController controller;
    QSignalSpy changed(&controller, &CardSwiperController::changed);
    controller.setCardIndex(3);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(controller.index(), -1);
    EXPECT_FALSE(controller.swipeProgress());
    EXPECT_EQ(f.stack.topIndex(), 0);
    f.stack.setController(&controller);
    f.frames.drawFrame();
    controller.setCardIndex(3);
    EXPECT_EQ(f.stack.topIndex(), 3);
    EXPECT_EQ(f.stack.backgroundCards()->rowCount(), 1);
    EXPECT_EQ(controller.swipeProgress(), QPointF(0, 0));
    // Drags of the attached stack reach the controller's listeners.
    const int before = int(changed.count());
    f.drag({-40, 0});
    EXPECT_GT(changed.count(), before);
    f.stack.setController(nullptr);
    EXPECT_FALSE(controller.isAttached());
    EXPECT_THROW(korvella::blockingWait(controller.unswipe()), std::logic_error);
}

TEST(CardSwiper, AStackThatGoesLeavesTheControllerWithItsSuccessor) {
    // A page rebuilt around one controller: the new stack takes it, and the
    // old one going (or letting go) must not take it from the new one.
    CardSwiperController controller;
    ManualFrames frames;
    VirtualTime time;
    auto old = std::make_unique<CardSwiperStack>();
    old->setTiming(time, frames);
    old->setController(&controller);
    frames.drawFrame();
    ASSERT_TRUE(controller.isAttached());
    CardSwiperStack successor;
    successor.setTiming(time, frames);
    successor.setNumberOfCards(4);
    successor.setController(&controller);
    frames.drawFrame();
    controller.setCardIndex(2);
    ASSERT_EQ(successor.topIndex(), 2);
    old.reset();
    EXPECT_TRUE(controller.isAttached());
    controller.setCardIndex(3);
    EXPECT_EQ(successor.topIndex(), 3);
}

TEST(CardSwiperView, FollowsSimulatedDrags) {
    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Item {
    width: 360; height: 640
    property int ends: 0
    property string lastKind
    CardSwiper {
        id: swiper
        objectName: "swiper"
        anchors.fill: parent
        numberOfCards: 4
        backgroundDepth: 2
        controller: CardSwiperController { objectName: "controller" }
        onActivityEnded: (p, t, kind) => { parent.ends++; parent.lastKind = kind }
        cardDelegate: Rectangle {
            property int cardIndex
            objectName: "card" + cardIndex
            color: "steelblue"
            radius: 12
        }
    }
})"));
    auto *root = view.root();
    QQuickItem *top = view.item(QStringLiteral("topCard"));
    ASSERT_TRUE(top);
    auto *stack = view.item(QStringLiteral("swiper"))->property("stack").value<CardSwiperStack *>();
    ASSERT_TRUE(stack);
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("card0")) != nullptr; }));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("backgroundCard1")) != nullptr; }));
    ASSERT_TRUE(stack->controller());
    EXPECT_TRUE(stack->controller()->isAttached());

    auto dragBy = [&](QPoint from, QPoint by) {
        QTest::mousePress(view.window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 6; ++i) QTest::mouseMove(view.window(), from + by * i / 6);
        EXPECT_NEAR(top->x(), by.x(), 1);
        QTest::mouseRelease(view.window(), Qt::LeftButton, {}, from + by);
    };
    dragBy({180, 200}, {-30, 0});
    ASSERT_TRUE(view.waitUntil([&] { return root->property("ends").toInt() == 1; }));
    EXPECT_EQ(root->property("lastKind").toString(), QStringLiteral("cancelSwipe"));
    EXPECT_DOUBLE_EQ(top->x(), 0);
    EXPECT_EQ(stack->topIndex(), 0);

    dragBy({180, 200}, {-120, 0});
    ASSERT_TRUE(view.waitUntil([&] { return root->property("ends").toInt() == 2; }));
    EXPECT_EQ(root->property("lastKind").toString(), QStringLiteral("swipe"));
    EXPECT_EQ(stack->topIndex(), 1);
    EXPECT_DOUBLE_EQ(top->x(), 0);
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("card1")) != nullptr; }));
    view.screenshot(QStringLiteral("card_swiper"));
}

// A tap on the top card reaches the card's own tap areas; a drag does not.
TEST(CardSwiperView, ATapReachesTheTopCardAndADragDoesNot) {
    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Item {
    id: frame
    width: 360; height: 640
    property int taps: 0
    CardSwiper {
        anchors.fill: parent
        numberOfCards: 3
        backgroundDepth: 1
        cardDelegate: Rectangle {
            id: card
            property int cardIndex
            objectName: "card" + cardIndex
            color: "steelblue"
            MouseArea {
                objectName: "cardButton" + card.cardIndex
                x: 100; y: 150; width: 160; height: 100
                onClicked: frame.taps++
            }
        }
    }
})"));
    auto *root = view.root();
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("cardButton0")) != nullptr; }));
    QTest::mouseClick(view.window(), Qt::LeftButton, {}, QPoint(180, 200));
    ASSERT_TRUE(view.waitUntil([&] { return root->property("taps").toInt() == 1; }));
    // A short drag that springs back is no tap.
    QTest::mousePress(view.window(), Qt::LeftButton, {}, QPoint(180, 200));
    for (int i = 1; i <= 6; ++i) QTest::mouseMove(view.window(), QPoint(180 - 5 * i, 200));
    QTest::mouseRelease(view.window(), Qt::LeftButton, {}, QPoint(150, 200));
    korvella::test::drainEventLoop();
    EXPECT_EQ(root->property("taps").toInt(), 1);
}

}  // namespace card_swiper_test
