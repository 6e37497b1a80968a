#include "features/assistant/cubit/coach_holder_fixture.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QQuickWindow>

namespace assistant_feed_view_test {

using namespace korvella;
using namespace korvella::test;

// Two feeds as the coach's page will show them: the answers and the inputs.
const char *kPage = R"(
import QtQuick
Item {
    id: page
    width: 390; height: 844
    required property var answers
    required property var inputs
    ListView {
        objectName: "answerList"
        width: parent.width; height: 600
        model: page.answers
        delegate: Text {
            required property string itemKey
            required property string view
            required property string question
            required property string text
            width: ListView.view.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
    ListView {
        objectName: "inputList"
        y: 600; width: parent.width; height: 244
        model: page.inputs
        delegate: Text {
            required property string view
            required property string text
            textFormat: Text.PlainText
        }
    }
}
)";

class AssistantFeedViewTest : public CoachHolderTest {};

TEST_F(AssistantFeedViewTest, TheAnswerTakesOverTheBubblesDelegate) {
    script(*parseJson(R"([{"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
      "reply": {"events": [
        {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Eat "}]}}]}, "delayMs": 200},
        {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "more protein."}]},
                                  "finishReason": "STOP"}]}, "delayMs": 200}], "end": "close"}}])"));
    make();
    QAbstractItemModelTester answerTester(coach->answerFeed(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester inputTester(coach->inputFeed(), QAbstractItemModelTester::FailureReportingMode::Fatal);

    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kPage, {{QStringLiteral("answers"), QVariant::fromValue<QObject *>(coach->answerFeed())},
                                        {QStringLiteral("inputs"), QVariant::fromValue<QObject *>(coach->inputFeed())}}));
    auto *answers = view.item(QStringLiteral("answerList"));
    auto *inputs = view.item(QStringLiteral("inputList"));
    ASSERT_TRUE(answers && inputs);
    const auto delegateAt = [](QQuickItem *list, int row) {
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        return item;
    };

    openChat();
    ASSERT_TRUE(until([&] { return delegateAt(inputs, 0) != nullptr; }, 2000));
    EXPECT_EQ(delegateAt(inputs, 0)->property("view").toString(), QStringLiteral("chat"));

    coach->processChatAction(false, QStringLiteral("What should I eat?"));
    ASSERT_TRUE(until([&] { return delegateAt(answers, 0) != nullptr; }, 2000));
    QQuickItem *bubble = delegateAt(answers, 0);
    EXPECT_EQ(bubble->property("view").toString(), QStringLiteral("loading"));
    EXPECT_EQ(bubble->property("question").toString(), QStringLiteral("What should I eat?"));
    EXPECT_EQ(coach->inputFeed()->rowCount(), 0) << "the input leaves while the coach answers";

    ASSERT_TRUE(until([&] { return bubble->property("view").toString() == QLatin1String("text"); }));
    EXPECT_EQ(delegateAt(answers, 0), bubble) << "the first delta stays in the bubble's row";
    ASSERT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0; }));
    ASSERT_EQ(coach->answerFeed()->rowCount(), 1);
    EXPECT_EQ(delegateAt(answers, 0), bubble);
    EXPECT_EQ(bubble->property("text").toString(), QStringLiteral("Eat more protein."));
    EXPECT_EQ(bubble->property("itemKey").toString(), st().answerStream.back()->key);
}

}  // namespace assistant_feed_view_test
