#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/view/assistant_character_presenter.h"
#include "features/assistant/view/assistant_page_presenter.h"
#include "features/assistant/view/coach_view_registry.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickWindow>

namespace coach_page_gl_test {

using namespace korvella;
using namespace korvella::test;

// A page of the app under the coach, and the coach page given it to blur.
const char *kFrame = R"(import QtQuick
import Korvella
Item {
    id: frame
    required property AssistantCubit coach
    required property AssistantPagePresenter presenter
    required property CoachViewRegistry registry
    required property AssistantCharacterPresenter character
    Rectangle {
        id: content
        anchors.fill: parent
        color: "#1E213E"
        Column {
            x: 20; y: 120; spacing: 16
            Repeater {
                model: ["Workout Plan", "Nutrition", "Achievements", "Body"]
                Rectangle {
                    required property string modelData
                    width: 350; height: 120; radius: 20; color: "#2D2D68"
                    Text { anchors.centerIn: parent; text: parent.modelData; color: "white"; font.pixelSize: 24; textFormat: Text.PlainText }
                }
            }
        }
    }
    AssistantPage {
        anchors.fill: parent
        coach: frame.coach
        presenter: frame.presenter
        registry: frame.registry
        character: frame.character
        blurSource: content
    }
}
)";

class CoachPageGlTest : public CoachHolderTest {
protected:
    void TearDown() override {
        harness.reset();
        character.reset();
        page.reset();
        CoachHolderTest::TearDown();
    }
    void settle(int ms) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            time.advance(std::chrono::milliseconds(16));
            frames.drawFrame();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 16);
        }
    }
    void show(const AssistantState &s, const char *picture, int ms = 1500) {
        page->follow(s);
        character->follow(s);
        settle(ms);
        harness->screenshot(QString::fromLatin1(picture));
    }

    CoachViewRegistry registry;
    AssistantCharacterKey key;
    std::unique_ptr<AssistantPagePresenter> page;
    std::unique_ptr<AssistantCharacterPresenter> character;
    std::unique_ptr<ViewHarness> harness;
};

TEST_F(CoachPageGlTest, TheLoadingBlurAndTheCharactersLooks) {
    make();
    page = std::make_unique<AssistantPagePresenter>(*coach);
    character = std::make_unique<AssistantCharacterPresenter>(*coach, key, frames, time);
    harness = std::make_unique<ViewHarness>();
    ASSERT_TRUE(harness->loadSource(kFrame, {{QStringLiteral("coach"), QVariant::fromValue(coach.get())},
                                             {QStringLiteral("presenter"), QVariant::fromValue(page.get())},
                                             {QStringLiteral("registry"), QVariant::fromValue(&registry)},
                                             {QStringLiteral("character"), QVariant::fromValue(character.get())}}));
    show(AssistantState::inactiveState(), "character_resting");
    show(AssistantState::activeState(AssistantMode::chat), "character_active");
    show(AssistantState::activeState(AssistantMode::guidedWorkout).copyWith({.isWorking = true, .progress = 0.6}),
         "character_thinking");
    show(AssistantState::floatRightState(), "character_parked");
    show(AssistantState::loadingState(), "coach_loading_blurred", 3000);
    QQuickItem *blur = harness->item(QStringLiteral("blurEffect"));
    ASSERT_TRUE(blur);
    auto *drawn = blur->property("item").value<QQuickItem *>();
    ASSERT_TRUE(drawn) << "the blur is drawn while loading";
    // Laid over the window's colour, so no unpainted part of the page lets
    // the sharp page show through.
    EXPECT_EQ(drawn->property("baseColor").value<QColor>(), harness->window()->color());
    EXPECT_EQ(page->blurSigma(), 10);
    show(AssistantState::inactiveState(), "coach_closed_unblurred", 800);
    EXPECT_FALSE(blur->property("item").value<QQuickItem *>()) << "and gone after";
}

}  // namespace coach_page_gl_test
