#include "shell/frame/animated_distortion_wrapper_controller.h"

#include "shell/chrome/chrome_fakes.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

namespace animated_distortion_wrapper_controller_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

TEST(AnimatedDistortionWrapperClock, RunsWhileLoadingAndEasesBack) {
    VirtualTime time;
    time.install();
    Events events;
    FakeCoach coach(events);
    AnimatedDistortionWrapperController wrapper(&coach);
    EXPECT_TRUE(wrapper.showsPlainChild());
    EXPECT_FALSE(wrapper.clockRunning());

    QSignalSpy plain(&wrapper, &AnimatedDistortionWrapperController::showsPlainChildChanged);
    coach.setStatus(AssistantStatus::active);   // not loading: nothing
    EXPECT_TRUE(wrapper.showsPlainChild());
    coach.setStatus(AssistantStatus::loading);
    EXPECT_TRUE(wrapper.active());
    EXPECT_TRUE(wrapper.clockRunning());
    EXPECT_EQ(wrapper.target(), 2.5);
    EXPECT_FALSE(wrapper.showsPlainChild());

    // Loading ends: the amount eases back to 0, then the clock stops and the
    // plain child returns.
    coach.setStatus(AssistantStatus::active);
    EXPECT_EQ(wrapper.target(), 0.0);
    EXPECT_TRUE(wrapper.clockRunning());
    time.advance(799ms);
    EXPECT_TRUE(wrapper.clockRunning());
    time.advance(1ms);
    EXPECT_FALSE(wrapper.clockRunning());
    EXPECT_TRUE(wrapper.showsPlainChild());
    EXPECT_EQ(plain.count(), 2);

    // Loading again while easing back keeps the clock going.
    coach.setStatus(AssistantStatus::loading);
    coach.setStatus(AssistantStatus::landed);
    time.advance(400ms);
    coach.setStatus(AssistantStatus::loading);
    time.advance(2s);
    EXPECT_TRUE(wrapper.clockRunning());
    EXPECT_FALSE(wrapper.showsPlainChild());
}

TEST(AnimatedDistortionWrapperClock, StartsRunningWhenCreatedDuringLoading) {
    Events events;
    FakeCoach coach(events);
    coach.setStatus(AssistantStatus::loading);
    AnimatedDistortionWrapperController wrapper(&coach);
    EXPECT_TRUE(wrapper.clockRunning());
    AnimatedDistortionWrapperController withoutCoach(nullptr);
    EXPECT_TRUE(withoutCoach.showsPlainChild());
}

}  // namespace animated_distortion_wrapper_controller_test
