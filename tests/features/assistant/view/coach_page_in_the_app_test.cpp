#include "features/assistant/view/coach_in_the_app.h"

namespace coach_page_in_the_app_test {

using namespace korvella;
using test::CoachPageInTheApp;
using test::CoachPageChatInTheApp;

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
