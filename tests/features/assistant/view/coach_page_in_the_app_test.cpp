#include "app/root/app_root.h"
#include "app/router/stack_router.h"
#include "app/startup/startup_fixture.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/domain/persistence/conversation_persistence.h"
#include "core/json_parse.h"
#include "support/screenshot_dir.h"
#include "support/scripted_model_server.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlProperty>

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

// The same app with a model configured: the scripted server streams one
// answer in two parts, the first after a pause that shows the waiting bubble.
class CoachPageChatInTheApp : public CoachPageInTheApp {
protected:
    virtual const char *scriptText() const {
        return R"([{
            "match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
            "reply": {"events": [
                {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Hi! Ask me anything."}]},
                                          "finishReason": "STOP"}]}}],
                "end": "close"}
        }, {
            "match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
            "expect": {"lastContent": {"role": "user", "parts": ["text"]}},
            "reply": {"events": [
                {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Keep your back"}]}}]}, "delayMs": 1500},
                {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": " straight and brace."}]},
                                          "finishReason": "STOP"}]}, "delayMs": 20}],
                "end": "close"}}])";
    }
    void SetUp() override {
        CoachPageInTheApp::SetUp();
        const auto script = parseJson(scriptText());
        ASSERT_TRUE(script);
        server = std::make_unique<test::ScriptedModelServer>(*script);
        ASSERT_TRUE(server->listen());
        const QString config = dir.filePath(QStringLiteral("ai.json"));
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral(R"({"ai": {"endpoint": "%1", "api_key": "test-key", "model": "scripted"}})")
                    .arg(server->url().toString())
                    .toUtf8());
        f.close();
        options.configFile = config;
    }
    void TearDown() override {
        CoachPageInTheApp::TearDown();
        server.reset();
    }
    QString replyShown() const {
        QQuickItem *reply = item("textAnswerReply");
        return reply && reply->isVisible() ? reply->property("markdown").toString() : QString();
    }
    // The newest of the items named so (the rows are laid out from the top).
    QQuickItem *last(const char *name) const {
        QQuickItem *newest = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (at->objectName() == QLatin1String(name) && at->isVisible() &&
                (!newest || at->mapToScene(QPointF()).y() > newest->mapToScene(QPointF()).y()))
                newest = at;
            for (QQuickItem *child : at->childItems()) walk(child);
        };
        walk(startup->window()->contentItem());
        return newest;
    }
    QString lastReply() const {
        QQuickItem *reply = last("textAnswerReply");
        return reply ? reply->property("markdown").toString() : QString();
    }
    void screenshot(const QString &name) {
        const QString file = QDir(test::screenshotDir()).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(startup->window()->grabWindow().save(file)) << file.toStdString();
    }
    std::unique_ptr<test::ScriptedModelServer> server;
};

TEST_F(CoachPageChatInTheApp, AQuestionTypedInTheChatShowsItsAnswerOnThePage) {
    startSeeded();
    ASSERT_TRUE(waitFor([&] { return item("assistantCharacterCanvas") != nullptr; }));
    spin(800);
    press("assistantCharacterCanvas");
    ASSERT_TRUE(waitFor([&] { return coach().state().isActive() && coach().state().mode == AssistantMode::chat; }))
        << "mode " << int(coach().state().mode);
    EXPECT_FALSE(shown("notConfiguredNotice")) << "a model is configured";
    // The first turn is typed in the input feed's chat bar; the follow-up in
    // the answer feed's field.
    ASSERT_TRUE(waitFor([&] { return shown("chatInputView"); })) << "the chat bar is on the page";
    QQuickItem *bar = test::ViewHarness::findIn(item("chatInputView"), QStringLiteral("aiTextBoxField"));
    ASSERT_TRUE(bar);
    bar->forceActiveFocus();
    ASSERT_TRUE(waitFor([&] { return bar->hasActiveFocus(); }));
    for (const char c : std::string("Hello")) QTest::keyClick(startup->window(), c);
    ASSERT_TRUE(waitFor([&] { return bar->property("text").toString() == QStringLiteral("Hello"); }));
    spin(600);
    screenshot(QStringLiteral("coach_page_chat_bar_ltr"));
    QTest::keyClick(startup->window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([&] { return replyShown() == QStringLiteral("Hi! Ask me anything."); }))
        << "shown: " << replyShown().toStdString() << "; server: " << server->problems().join(u'|').toStdString();
    ASSERT_TRUE(waitFor([&] { return item("aiTextBoxField") && item("aiTextBoxField")->isVisible(); }))
        << "the page shows the feed's text field";
    QQuickItem *field = item("aiTextBoxField");
    field->forceActiveFocus();
    ASSERT_TRUE(waitFor([&] { return field->hasActiveFocus(); }));
    for (const char c : std::string("How do I squat?")) QTest::keyClick(startup->window(), c);
    ASSERT_TRUE(waitFor([&] { return field->property("text").toString() == QStringLiteral("How do I squat?"); }));
    QTest::keyClick(startup->window(), Qt::Key_Return);
    // While the model thinks, the waiting bubble comes by name through the registry.
    EXPECT_TRUE(waitFor([&] { return shown("emptyAnswerView"); }, 1400)) << "the waiting bubble is hosted";

    ASSERT_TRUE(waitFor([&] { return lastReply() == QStringLiteral("Keep your back straight and brace."); }))
        << "shown: " << lastReply().toStdString() << "; server: " << server->problems().join(u'|').toStdString();
    QQuickItem *question = last("userBubbleText");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->property("text").toString(), QStringLiteral("How do I squat?"));
    EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();
    // The reply lies inside the page, on the start side; the question on the end side.
    QQuickItem *reply = last("textAnswerReply");
    ASSERT_TRUE(reply);
    const double middle = startup->window()->width() / 2.0;
    const auto centreX = [](QQuickItem *i) { return i->mapToScene(QPointF(i->width() / 2, 0)).x(); };
    const QRectF inWindow = reply->mapRectToScene(QRectF(0, 0, reply->width(), reply->height()));
    EXPECT_GT(inWindow.width(), 0);
    EXPECT_GE(inWindow.left(), 0);
    EXPECT_LE(inWindow.right(), startup->window()->width());
    EXPECT_LT(inWindow.bottom(), startup->window()->height());
    EXPECT_LT(centreX(reply), middle);
    EXPECT_GT(centreX(question), middle);
    spin(600);
    screenshot(QStringLiteral("coach_page_answer_ltr"));

    // The same page mirrored, as a right-to-left language lays it out.
    QQuickItem *page = item("assistantPage");
    ASSERT_TRUE(page);
    QQmlProperty(page, QStringLiteral("LayoutMirroring.childrenInherit"), qmlContext(page)).write(true);
    ASSERT_TRUE(QQmlProperty(page, QStringLiteral("LayoutMirroring.enabled"), qmlContext(page)).write(true));
    spin(900);
    reply = last("textAnswerReply");
    question = last("userBubbleText");
    ASSERT_TRUE(reply && question);
    EXPECT_GT(centreX(reply), middle) << "the coach's bubble moves to the other side";
    EXPECT_LT(centreX(question), middle);
    screenshot(QStringLiteral("coach_page_answer_rtl"));
}

// A turn whose tool result brings a card: the model asks for exercise
// suggestions, the app's own catalogue answers it, and the card shows under
// the answer's text on the page.
class CoachPageCardInTheApp : public CoachPageChatInTheApp {
protected:
    const char *scriptText() const override {
        return R"([{
            "match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
            "reply": {"events": [
                {"json": {"candidates": [{"content": {"role": "model", "parts": [
                    {"functionCall": {"name": "suggest_exercises", "id": "c1",
                                      "args": {"target_muscles": ["chest"], "count": 3}}}]},
                    "finishReason": "STOP"}]}}],
                "end": "close"}
        }, {
            "match": {"method": "POST", "path": ":generateContent"},
            "expect": {"lastContent": {"role": "user", "parts": ["functionResponse"]}},
            "reply": {"status": 200, "body": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Try these."}]},
                                               "finishReason": "STOP"}]}}}])";
    }
};

TEST_F(CoachPageCardInTheApp, AToolsCardShowsUnderItsAnswer) {
    startSeeded();
    coach().toggle(AssistantMode::chat);
    ASSERT_TRUE(waitFor([&] { return coach().state().isActive() && coach().state().mode == AssistantMode::chat; }));
    // Asked at once, while the chat is still opening: the answer stays.
    coach().processChatAction(false, QStringLiteral("What should I add for my chest?"));
    ASSERT_TRUE(waitFor([&] { return lastReply() == QStringLiteral("Try these."); }, 15000))
        << "shown: " << lastReply().toStdString() << "; server: " << server->problems().join(u'|').toStdString();
    ASSERT_TRUE(waitFor([&] { return shown("exerciseInfoCard"); })) << "the card is on the page";
    spin(800);  // the transcript settles at its newest end
    QQuickItem *reply = last("textAnswerReply");
    QQuickItem *card = item("exerciseInfoCard");
    ASSERT_TRUE(reply && card);
    EXPECT_GT(card->mapToScene(QPointF()).y(), reply->mapToScene(QPointF()).y()) << "the card lies under the text";
    const QRectF inWindow = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    EXPECT_GE(inWindow.left(), 0);
    EXPECT_LE(inWindow.right(), startup->window()->width());
    EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();
    screenshot(QStringLiteral("coach_page_card_ltr"));
}

}  // namespace coach_page_in_the_app_test
