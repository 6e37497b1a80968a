// The carousel controller on a fake carousel and manual frames, the centre
// enlargement, and the workout card's line figure.

#include "features/home/home_fixture.h"

#include "core/korvella_logger.h"
#include "features/home/cubit/home_carousel_adapter.h"
#include "features/home/cubit/y_shape_geometry.h"

namespace korvella::test::home_carousel_controller_test {
namespace {

using namespace home_fixture;
using namespace std::chrono_literals;

class CarouselController : public ::testing::Test {
protected:
    void SetUp() override {
        KorvellaLogger::setSink([this](const LogEntry &e) { log.push_back(e); });
    }
    void TearDown() override { KorvellaLogger::setSink(nullptr); }
    int staleLines() const {
        return int(std::count_if(log.begin(), log.end(), [](const LogEntry &e) {
            return e.message == HomeCarouselController::staleRequestMessage() &&
                   e.category == HomeCarouselController::logName();
        }));
    }

    ManualFrames frames;
    HomeCarouselController controller{&frames};
    FakeCarousel carousel;
    std::vector<LogEntry> log;
};

TEST_F(CarouselController, ARequestBeforeAnyCarouselWaitsForTheAttachAndAFrame) {
    controller.jumpToPage(3);
    EXPECT_EQ(frames.pendingCount(), 0u);
    controller.attach(&carousel);
    EXPECT_TRUE(carousel.calls.isEmpty());  // never inside the call
    frames.drawFrame();
    EXPECT_EQ(carousel.calls, QStringList{QStringLiteral("jump 3")});
    EXPECT_FALSE(controller.pendingRequest());
}

TEST_F(CarouselController, OnlyTheLatestRequestOfAFrameIsCarriedOut) {
    controller.attach(&carousel);
    controller.jumpToPage(1);
    controller.animateToPage(4, 400ms);
    frames.drawFrame();
    EXPECT_EQ(carousel.calls, QStringList{QStringLiteral("animate 4 400ms")});
    EXPECT_EQ(carousel.curves, QList<bool>{true});
}

TEST_F(CarouselController, TenRequestsInOneFrameRegisterOneCallback) {
    controller.attach(&carousel);
    for (int i = 0; i < 10; ++i) controller.jumpToPage(i % 5);
    EXPECT_EQ(frames.pendingCount(), 1u);
    frames.drawFrame();
    EXPECT_EQ(carousel.calls, QStringList{QStringLiteral("jump 4")});
}

TEST_F(CarouselController, ADetachBeforeTheFrameKeepsTheRequestForTheNextAttach) {
    controller.attach(&carousel);
    controller.jumpToPage(2);
    controller.detach();
    frames.drawFrame();
    EXPECT_TRUE(carousel.calls.isEmpty());
    FakeCarousel next;
    controller.attach(&next);
    frames.drawFrame();
    EXPECT_EQ(next.calls, QStringList{QStringLiteral("jump 2")});
    EXPECT_TRUE(carousel.calls.isEmpty());
}

TEST_F(CarouselController, AReattachWithinAFrameMakesTheEarlierCallbackHarmless) {
    controller.attach(&carousel);
    controller.jumpToPage(2);
    controller.detach();
    controller.attach(&carousel);  // a new generation schedules its own run
    EXPECT_EQ(frames.pendingCount(), 2u);
    frames.drawFrame();
    EXPECT_EQ(carousel.calls, QStringList{QStringLiteral("jump 2")});
}

TEST_F(CarouselController, AfterDisposeEverythingIsIgnoredAndDisposeTwiceIsHarmless) {
    controller.attach(&carousel);
    controller.jumpToPage(1);
    controller.dispose();
    controller.dispose();
    controller.animateToPage(3, 400ms);
    controller.attach(&carousel);
    frames.drawFrame();
    EXPECT_TRUE(carousel.calls.isEmpty());
    EXPECT_FALSE(controller.pendingRequest());
    EXPECT_FALSE(controller.isAttached());
}

TEST_F(CarouselController, ACarouselNotReadyYetIsWaitedFor) {
    carousel.ready = false;
    controller.attach(&carousel);
    controller.jumpToPage(3);
    frames.drawFrame();
    EXPECT_TRUE(carousel.calls.isEmpty());
    ASSERT_EQ(carousel.waiting.size(), 1u);
    controller.animateToPage(4, 400ms);  // replaces the waiting request
    carousel.becomeReady();
    EXPECT_TRUE(carousel.calls.isEmpty());  // after the next frame
    frames.drawFrame();
    EXPECT_EQ(carousel.calls, QStringList{QStringLiteral("animate 4 400ms")});
}

TEST_F(CarouselController, AFailedWaitIsLoggedAndDropsTheRequest) {
    carousel.ready = false;
    controller.attach(&carousel);
    controller.jumpToPage(3);
    frames.drawFrame();
    carousel.becomeReady(QStringLiteral("gone"));
    EXPECT_FALSE(controller.pendingRequest());
    EXPECT_EQ(staleLines(), 1);
    frames.drawFrame();
    EXPECT_TRUE(carousel.calls.isEmpty());
}

TEST_F(CarouselController, AnErrorOfTheCarouselIsLoggedNotPassedOn) {
    carousel.failing = true;
    controller.attach(&carousel);
    controller.jumpToPage(1);
    EXPECT_NO_THROW(frames.drawFrame());
    EXPECT_EQ(staleLines(), 1);
    carousel.failing = false;
    controller.jumpToPage(2);
    frames.drawFrame();
    EXPECT_EQ(carousel.calls, QStringList{QStringLiteral("jump 2")});
}

TEST_F(CarouselController, AFrameAfterTheControllerIsGoneDoesNothing) {
    auto owned = std::make_unique<HomeCarouselController>(&frames);
    owned->attach(&carousel);
    owned->jumpToPage(1);
    owned.reset();
    frames.drawFrame();
    EXPECT_TRUE(carousel.calls.isEmpty());
}

TEST(CarouselAdapterBinding, AttachesOnBindDetachesOnRebindAndRemoval) {
    ManualFrames frames;
    HomeCarouselController first(&frames), second(&frames);
    auto adapter = std::make_unique<HomeCarouselAdapter>();
    adapter->setController(&first);
    EXPECT_TRUE(first.isAttached());
    adapter->setController(&second);
    EXPECT_FALSE(first.isAttached());
    EXPECT_TRUE(second.isAttached());
    // Not ready until the view has laid out its pages; then the jump goes out.
    QList<int> jumps;
    QObject::connect(adapter.get(), &HomeCarouselAdapter::jumpRequested, [&](int page) { jumps.append(page); });
    second.jumpToPage(2);
    frames.drawFrame();
    EXPECT_TRUE(jumps.isEmpty());
    adapter->setReady(true);
    frames.drawFrame();
    EXPECT_EQ(jumps, QList<int>{2});
    adapter.reset();
    EXPECT_FALSE(second.isAttached());
}

TEST(CarouselAdapterBinding, ScrollPositionFromTheViewsGeometry) {
    HomeCarouselAdapter adapter;
    adapter.reportScroll(50, -39, 312);
    QList<double> reports;
    QObject::connect(&adapter, &HomeCarouselAdapter::scrolled, [&](double p) { reports.append(p); });
    // Items 312 wide in a 390-wide view: the content starts 39 before the
    // first item, so that the first page can be centred.
    adapter.reportScroll(-39, -39, 312);
    adapter.reportScroll(2 * 312 - 39, -39, 312);
    adapter.reportScroll(2.5 * 312 - 39, -39, 312);
    adapter.reportScroll(2.5 * 312 - 39, -39, 312);  // unchanged: no report
    adapter.reportScroll(100, -39, 0);               // no layout yet: ignored
    EXPECT_EQ(reports, (QList<double>{0.0, 2.0, 2.5}));
    EXPECT_DOUBLE_EQ(HomeCarouselAdapter::contentXFor(2, -39, 312), 2 * 312 - 39);
}

TEST(CarouselScale, CentreNeighboursAndFarPages) {
    EXPECT_DOUBLE_EQ(carouselPageScale(0), 1.0);
    EXPECT_NEAR(carouselPageScale(1), 0.91, 0.01);
    EXPECT_NEAR(carouselPageScale(-1), carouselPageScale(1), 1e-12);
    EXPECT_GT(carouselPageScale(0.5), carouselPageScale(1));
    EXPECT_DOUBLE_EQ(carouselPageScale(4), 0.0);
    EXPECT_DOUBLE_EQ(carouselPageScale(6.5), 0.0);
    // The curve itself: its ends and a point of the ease-out cubic.
    EXPECT_DOUBLE_EQ(cubicBezierAt(0, 0, 0.58, 1, 0), 0.0);
    EXPECT_DOUBLE_EQ(cubicBezierAt(0, 0, 0.58, 1, 1), 1.0);
    EXPECT_NEAR(cubicBezierAt(0, 0, 0.58, 1, 0.5), 0.684, 0.002);
}

TEST(YShape, ThreeLinesMeetAtEightyPercentOfTheHeight) {
    const auto lines = yShapeLines(QSizeF(300, 400));
    EXPECT_EQ(lines[0], QLineF(150, 320, 150, 400));
    EXPECT_EQ(lines[1], QLineF(150, 320, 0, 320));
    EXPECT_EQ(lines[2], QLineF(150, 320, 300, 320));
    YShapeGeometry geometry;
    geometry.setWidth(100);
    geometry.setHeight(50);
    EXPECT_EQ(geometry.joint(), QPointF(50, 40));
    EXPECT_EQ(geometry.right(), QPointF(100, 40));
}

}  // namespace
}  // namespace korvella::test::home_carousel_controller_test
