// The distortion wrapper around a picture, drawn with the OpenGL scene graph
// (xvfb-run). Screenshots go to the test's screenshot folder for a person to look at.

#include "shell/frame/animated_distortion_wrapper_controller.h"
#include "shell/chrome/chrome_fakes.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

namespace animated_distortion_wrapper_gl_test {

using namespace korvella;
using namespace korvella::test;

namespace {
const QByteArray kView = R"(
import QtQuick
import Korvella
Rectangle {
    id: root
    color: "black"
    required property AnimatedDistortionWrapperController controller
    AnimatedDistortionWrapper {
        anchors.fill: parent
        controller: root.controller
        Grid {
            columns: 13
            Repeater {
                model: 13 * 28
                Rectangle {
                    required property int index
                    width: 30; height: 30
                    color: (index % 13 + Math.floor(index / 13)) % 2 ? "#1E88E5" : "#FDD835"
                }
            }
        }
    }
})";
}  // namespace

TEST(AnimatedDistortionWrapperGl, DistortsWhileLoadingThenShowsThePlainChildAgain) {
    Events events;
    FakeCoach coach(events);
    AnimatedDistortionWrapperController controller(&coach);
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kView, {{QStringLiteral("controller"), QVariant::fromValue(&controller)}}));
    EXPECT_FALSE(view.property(QStringLiteral("animatedDistortion"), "drawing").toBool());
    const QImage before = view.window()->grabWindow();

    coach.setStatus(AssistantStatus::loading);
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("animatedDistortion"), "drawing", true));
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("animatedDistortion"), "amount", 2.5));
    view.screenshot(QStringLiteral("distortion_wrapper_loading"));

    coach.setStatus(AssistantStatus::active);
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("animatedDistortion"), "drawing", false));
    EXPECT_TRUE(view.isVisible(QStringLiteral("distortionChild")));
    EXPECT_TRUE(view.window()->grabWindow() == before) << "the plain child did not come back";
}

}  // namespace animated_distortion_wrapper_gl_test
