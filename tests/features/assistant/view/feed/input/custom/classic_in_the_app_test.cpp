#include "features/assistant/view/coach_in_the_app.h"

#include "domain/user/user_body_metrics.h"
#include "features/assistant/model/onboarding_information.h"

// The classic onboarding in the running app on an empty folder, opened
// through the root's coach as the desktop program's --coach-mode does: the
// order answered up to the health card, whose Skip shows the next step; on to
// the height step, where a turn of the wheel answers and Continue shows.
namespace classic_in_the_app_test {

using namespace korvella;
using test::CoachPageInTheApp;
using test::ViewHarness;

class ClassicInTheApp : public CoachPageInTheApp {
protected:
    QQuickItem *input(const char *name) const {
        QQuickItem *feed = item("inputFeed");
        QQuickItem *found = feed ? ViewHarness::findIn(feed, QString::fromLatin1(name)) : nullptr;
        return found && found->isVisible() ? found : nullptr;
    }
    AssistantInput shownInput() const { return coach().state().inputStream.back()->type; }
    // Steps forward, each change to its end, until `wanted` is on screen.
    void stepTo(AssistantInput wanted) {
        for (int steps = 0; steps < 60 && shownInput() != wanted; ++steps) {
            const int index = coach().state().currentInputIndex;
            coach().goToNextInput();
            ASSERT_TRUE(waitFor([&] {
                return coach().state().currentInputIndex != index && !coach().state().inputTransitioning;
            }, 10000)) << "step " << steps;
        }
        ASSERT_EQ(shownInput(), wanted);
    }
    void tap(QQuickItem *it) {
        ASSERT_TRUE(it);
        const QPointF at = it->mapToScene(QPointF(it->width() / 2, it->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, at.toPoint());
        QCoreApplication::processEvents();
    }
};

TEST_F(ClassicInTheApp, SkipOnTheHealthCardAndAWheelTurnOnTheHeightStep) {
    start();
    waitForPostFrame();
    ASSERT_TRUE(startup->window());
    ASSERT_TRUE(coach().canOpenMode(QStringLiteral("onboarding")));
    coach().toggleMode(QStringLiteral("onboarding"));
    ASSERT_TRUE(waitFor([&] { return coach().state().isActive() && !coach().state().inputStream.empty(); }, 20000));
    coach().state().onboardingInformation->firstName = QStringLiteral("Ada");

    ASSERT_NO_FATAL_FAILURE(stepTo(AssistantInput::healthDataPermission));
    ASSERT_TRUE(waitFor([&] { return input("healthPermissionSkip") != nullptr; }, 20000)) << "the health card";
    spin(600);  // the card's entrance
    ASSERT_NO_FATAL_FAILURE(tap(input("healthPermissionSkip")));
    ASSERT_TRUE(waitFor([&] { return shownInput() == AssistantInput::externalWorkouts; }, 10000))
        << "Skip shows the next step";

    ASSERT_NO_FATAL_FAILURE(stepTo(AssistantInput::height));
    ASSERT_TRUE(waitFor([&] { return input("heightWheel") != nullptr; }, 20000)) << "the height wheel";
    ASSERT_TRUE(waitFor([&] { return coach().state().showNextButton; }, 10000)) << "Continue after the first frame";
    QQuickItem *wheel = input("heightWheel");
    spin(200);
    const int start = wheel->property("currentIndex").toInt();
    wheel->setProperty("currentIndex", start + 6);
    ASSERT_TRUE(waitFor([&] {
        const OnboardingInformationPtr r = coach().state().onboardingInformation;
        return r && r->bodyMetrics && r->bodyMetrics->height &&
               r->bodyMetrics->height->returnValue(r->unitSystem).value_or(-1) == start + 6;
    }, 10000)) << "the turn answers the height step";
    EXPECT_TRUE(coach().state().showNextButton);
    ASSERT_TRUE(waitFor([&] { return shown("inputNextButton"); }, 10000));
    spin(400);
    const QString file = QDir(test::screenshotDir(QStringLiteral("classic-onboarding")))
                             .filePath(QStringLiteral("height_in_the_app_ltr.png"));
    EXPECT_TRUE(startup->window()->grabWindow().save(file)) << file.toStdString();
}

}  // namespace classic_in_the_app_test
