#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/view/assistant_character_presenter.h"
#include "features/assistant/view/assistant_page_presenter.h"
#include "features/assistant/view/coach_view_registry.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

namespace assistant_page_view_test {

using namespace korvella;
using namespace korvella::test;

// The page in a frame layer of either text direction.
const char *kFrame = R"(import QtQuick
import Korvella
Item {
    id: frame
    required property AssistantCubit coach
    required property AssistantPagePresenter presenter
    required property CoachViewRegistry registry
    required property AssistantCharacterPresenter character
    property bool rightToLeft: false
    property int tapsBelow: 0
    Rectangle { anchors.fill: parent; color: "#3C4A5C" }
    // What the routed page under the coach layer takes.
    Item { anchors.fill: parent; TapHandler { onTapped: frame.tapsBelow++ } }
    AssistantPage {
        anchors.fill: parent
        LayoutMirroring.enabled: frame.rightToLeft
        LayoutMirroring.childrenInherit: true
        coach: frame.coach
        presenter: frame.presenter
        registry: frame.registry
        character: frame.character
    }
}
)";

class AssistantPageViewTest : public CoachHolderTest {
protected:
    void TearDown() override {
        harness.reset();
        character.reset();
        page.reset();
        CoachHolderTest::TearDown();
    }
    void load(bool rightToLeft = false) {
        make();
        page = std::make_unique<AssistantPagePresenter>(*coach, &feedback);
        character = std::make_unique<AssistantCharacterPresenter>(*coach, key, frames, time);
        harness = std::make_unique<ViewHarness>();
        ASSERT_TRUE(harness->loadSource(kFrame, {{QStringLiteral("coach"), QVariant::fromValue(coach.get())},
                                                 {QStringLiteral("presenter"), QVariant::fromValue(page.get())},
                                                 {QStringLiteral("registry"), QVariant::fromValue(&registry)},
                                                 {QStringLiteral("character"), QVariant::fromValue(character.get())},
                                                 {QStringLiteral("rightToLeft"), rightToLeft}}));
    }
    double sceneX(const char *name) const {
        QQuickItem *i = harness->item(QString::fromLatin1(name));
        return i ? i->mapToScene(QPointF(0, 0)).x() : -1;
    }
    // Lets the page's animations run out (frames for the character, real
    // time for the QML animations).
    void settle(int ms = 2200) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            time.advance(std::chrono::milliseconds(16));
            frames.drawFrame();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 16);
        }
    }

    CoachViewRegistry registry;
    AssistantCharacterKey key;
    std::unique_ptr<AssistantPagePresenter> page;
    std::unique_ptr<AssistantCharacterPresenter> character;
    std::unique_ptr<ViewHarness> harness;
};

TEST_F(AssistantPageViewTest, ACharacterTapOpensTheChatAndCloseClosesIt) {
    load();
    ASSERT_TRUE(harness->waitUntil([&] { return harness->item(QStringLiteral("assistantCharacterCanvas")) != nullptr; }));
    EXPECT_FALSE(harness->isVisible(QStringLiteral("closeButton"))) << "closed: no top bar";
    settle(1500);
    QQuickItem *figure = harness->item(QStringLiteral("assistantCharacterCanvas"));
    const QPointF centre = figure->mapToScene(QPointF(figure->width() / 2, figure->height() / 2));
    EXPECT_NEAR(centre.x(), harness->window()->width() / 2.0, 1) << "at the bottom centre";
    EXPECT_NEAR(figure->width(), character->size() * harness->window()->width() / 360, 0.5) << "width-scaled side";
    harness->click(QStringLiteral("assistantCharacterCanvas"));
    ASSERT_TRUE(until([&] { return st().isActive(); }));
    EXPECT_EQ(harness->root()->property("tapsBelow").toInt(), 0) << "the tap is the character's alone";
    settle(1000);
    EXPECT_TRUE(harness->isVisible(QStringLiteral("closeButton")));
    EXPECT_TRUE(harness->isVisible(QStringLiteral("supportButton")));
    EXPECT_TRUE(harness->isVisible(QStringLiteral("notConfiguredNotice"))) << "the fixture's coach has no model";
    EXPECT_EQ(harness->text(QStringLiteral("notConfiguredNotice")), Translations().ai_not_configured_description());
    EXPECT_EQ(harness->property(QStringLiteral("historyButton"), "opacity").toDouble(), 1.0);
    EXPECT_NEAR(sceneX("historyButton"), 20.0 * harness->window()->width() / 360, 1) << "20 from the left edge";
    harness->screenshot(QStringLiteral("coach_page_active"));
    harness->click(QStringLiteral("supportButton"));
    EXPECT_EQ(feedback.questions, 1);
    harness->click(QStringLiteral("closeButton"));
    ASSERT_TRUE(until([&] { return !st().isActive(); }));
    settle(1000);
    EXPECT_EQ(harness->property(QStringLiteral("historyButton"), "opacity").toDouble(), 0.0);
    EXPECT_LT(sceneX("historyButton"), 0) << "slid off the left edge";
}

TEST_F(AssistantPageViewTest, RightToLeftKeepsTheHistoryButtonLeftAndTheTitleInOrder) {
    load(true);
    coach->toggle(AssistantMode::chat);
    pass(400);
    settle(1000);
    EXPECT_NEAR(sceneX("historyButton"), 20.0 * harness->window()->width() / 360, 1) << "left, not start";
    EXPECT_GT(sceneX("closeButton"), sceneX("supportButton")) << "close at the start edge: the right one";
    EXPECT_LT(sceneX("topBarLogo"), sceneX("topBarAi")) << "the title row stays left to right";
    harness->screenshot(QStringLiteral("coach_page_active_rtl"));
    // Closing slides the close button out toward the start edge: to the right.
    const double open = sceneX("closeButton");
    page->follow(AssistantState::activeState(AssistantMode::chat, nullptr, [] {
        auto data = std::make_shared<SupplementaryData>();
        (*data)[QStringLiteral("hide_close_button")] = true;
        return data;
    }()));
    settle(1000);
    QQuickItem *close = harness->item(QStringLiteral("closeButton"));
    ASSERT_TRUE(close);
    EXPECT_GT(sceneX("closeButton"), open + close->width()) << "moved right, by twice its width";
}

TEST_F(AssistantPageViewTest, LandedAndHiddenPictures) {
    load();
    character->follow(AssistantState::landedVisible());
    page->follow(AssistantState::landedVisible());
    settle(1500);
    QQuickItem *landed = harness->item(QStringLiteral("assistantCharacterCanvas"));
    ASSERT_TRUE(landed);
    const QPointF middle = landed->mapToScene(QPointF(landed->width() / 2, landed->height() / 2));
    EXPECT_NEAR(middle.x(), harness->window()->width() / 2.0, 1) << "landed: centred";
    EXPECT_GT(middle.y(), harness->window()->height() / 3.0);
    harness->screenshot(QStringLiteral("coach_landed"));
    character->follow(AssistantState::hiddenState());
    page->follow(AssistantState::hiddenState());
    settle(2300);
    harness->screenshot(QStringLiteral("coach_hidden"));
    QQuickItem *canvas = harness->item(QStringLiteral("assistantCharacterCanvas"));
    ASSERT_TRUE(canvas);
    EXPECT_GE(canvas->mapToScene(QPointF(0, 0)).y(), harness->window()->height() - canvas->height() - 1)
        << "slid down by one of its heights";
}

}  // namespace assistant_page_view_test
