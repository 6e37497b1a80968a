#include "app/root/app_root.h"
#include "app/router/stack_router.h"
#include "app/startup/startup_fixture.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/domain/persistence/conversation_persistence.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace coach_page_in_the_app_test {

using namespace korvella;

// The real app on a data folder with a user and a plan, as the seed program
// leaves it: the coach page in the frame's coach layer.
class CoachPageInTheApp : public test::StartupTest {
protected:
    QQuickItem *item(const char *name) const {
        return test::ViewHarness::findIn(startup->window()->contentItem(), QString::fromLatin1(name));
    }
    bool shown(const char *name) const {
        QQuickItem *i = item(name);
        return i && i->isVisible() && i->opacity() > 0.99;
    }
    bool waitFor(const std::function<bool()> &condition, int ms = 10000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    void press(const char *name) {
        QQuickItem *i = item(name);
        ASSERT_TRUE(i) << name;
        const QPointF at = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }
    AssistantCubit &coach() const { return *startup->root()->assistantCubit(); }
    void startSeeded(test::SeedAccount account = test::SeedAccount::signedUp) {
        start();
        waitForPostFrame();
        ASSERT_NE(test::seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance(), account), nullptr);
        shutDown();
        start();
        waitForPostFrame();
        ASSERT_TRUE(startup->window());
    }
};

TEST_F(CoachPageInTheApp, ATapOnTheCharacterOpensTheChatAndCloseClosesIt) {
    startSeeded();
    ASSERT_TRUE(waitFor([&] { return item("assistantCharacterCanvas") != nullptr; })) << "the character rests on the page";
    QQuickItem *page = item("assistantPage");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->property("blurSource").value<QQuickItem *>()) << "the frame hands the page its routed content";
    spin(800);
    press("assistantCharacterCanvas");
    ASSERT_TRUE(waitFor([&] { return coach().state().isActive(); }));
    EXPECT_EQ(coach().state().mode, AssistantMode::chat);
    ASSERT_TRUE(waitFor([&] { return shown("closeButton") && shown("historyButton"); }));
    EXPECT_TRUE(shown("notConfiguredNotice")) << "no ai configuration here";
    EXPECT_TRUE(shown("topBarTitle"));
    spin(900);
    press("closeButton");
    ASSERT_TRUE(waitFor([&] { return !coach().state().isActive(); }));
    EXPECT_TRUE(waitFor([&] { return !shown("closeButton"); }));
}

TEST_F(CoachPageInTheApp, WithoutAUserIdTheHistoryButtonOpensNothing) {
    startSeeded(test::SeedAccount::none);
    // The seeded local user has no account, so no user id: no store.
    ASSERT_FALSE(blockingWait(coach().getConversationPersistence()));
    coach().toggle(AssistantMode::chat);
    ASSERT_TRUE(waitFor([&] { return shown("historyButton"); }));
    spin(700);
    press("historyButton");
    spin(500);
    EXPECT_FALSE(item("conversationHistoryScreen"));
    EXPECT_TRUE(coach().state().isActive()) << "the chat stays as it was";
}

}  // namespace coach_page_in_the_app_test
