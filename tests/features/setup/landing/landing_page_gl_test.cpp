// The landing page drawn with the OpenGL scene graph (its circle's
// distortion is a shader), on the app's own clock: pictures at 0.5, 2.1 and
// 3 s, and at 3 s right to left, in build/ci/screenshots/auth/.

#include "features/assistant/cubit/no_coach.h"
#include "features/setup/landing/landing_page_cubit.h"
#include "support/view_harness.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

namespace korvella::test::landing_page_gl_test {
namespace {

const QByteArray kMirrored = R"(
import QtQuick
import Korvella
Item {
    id: w
    required property LandingPageCubit cubit
    required property bool rtl
    LayoutMirroring.enabled: w.rtl
    LayoutMirroring.childrenInherit: true
    LandingPage { anchors.fill: parent; cubit: w.cubit }
}
)";

std::unique_ptr<LandingPageCubit> makeCubit() {
    LandingPageCubit::Services services;
    services.coach = std::make_shared<NoCoach>();
    services.openSignIn = []() -> QCoro::Task<QVariant> { co_return QVariant(); };
    return std::make_unique<LandingPageCubit>(std::move(services));
}

// Waits until `ms` have passed since `clock` started.
void waitUntilElapsed(const QElapsedTimer &clock, qint64 ms) {
    while (clock.elapsed() < ms) QTest::qWait(10);
}

TEST(LandingPageGl, DrawsTheCircleAndTheTextsOnTheirDelays) {
    for (const bool rtl : {false, true}) {
        auto cubit = makeCubit();
        ViewHarness view;
        view.resize(390, 844);
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(view.loadSource(kMirrored, {{QStringLiteral("cubit"), QVariant::fromValue(cubit.get())},
                                                {QStringLiteral("rtl"), rtl}}));
        ASSERT_EQ(view.window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        if (!rtl) {
            waitUntilElapsed(clock, 500);
            EXPECT_FALSE(cubit->textsShown());  // the texts come at 2 s
            view.screenshot(QStringLiteral("landing_gl_0_5s"));
            waitUntilElapsed(clock, 2100);
            ASSERT_TRUE(view.waitUntil([&] { return cubit->textsShown(); }));
            view.screenshot(QStringLiteral("landing_gl_2_1s"));
        }
        waitUntilElapsed(clock, 3000);
        ASSERT_TRUE(view.waitUntil(
            [&] { return view.property(QStringLiteral("landingLogo"), "opacity").toDouble() == 1.0; }));
        EXPECT_TRUE(view.isVisible(QStringLiteral("landingAlreadyHaveAnAccount")));
        EXPECT_FALSE(view.isVisible(QStringLiteral("landingStartHint")));  // no coach
        view.screenshot(rtl ? QStringLiteral("landing_gl_3s_rtl") : QStringLiteral("landing_gl_3s"));
    }
}

}  // namespace
}  // namespace korvella::test::landing_page_gl_test
