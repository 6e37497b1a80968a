// The answer view: the question as the bubble shows it, the coach side for
// each item class, the long press (the sheet it opens, by mode, class and
// step id), the edit and rewind sheets' buttons and a tap outside, and the
// view drawn from the real coach's feed.

#include "features/assistant/view/coach_view_registry.h"
#include "features/assistant/view/feed/answer/answer_sheets.h"
#include "features/assistant/view/feed/answer/answer_view_presenter.h"
#include "features/assistant/view/feed/answer/text_answer_presenter.h"

#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/view/feed/recording_feed_actions.h"
#include "core/json_parse.h"
#include "features/assistant/view/feed/answer_feed_presenter.h"
#include "support/notify_checker.h"
#include "support/view_harness.h"
#include "ui/overlay_sheet_host.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryFile>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace answer_view_test {

using namespace korvella;
using korvella::test::RecordingFeedActions;

TEST(AnswerView, TheBubbleDropsEveryThumbsUp) {
    struct Case {
        const char *stored;
        const char *shown;
    };
    for (const Case c : {Case{"Great 👍", "Great"}, Case{"a 👍 b 👍", "a b"}, Case{"👍 first", "👍 first"},
                         Case{"no thumbs", "no thumbs"}, Case{"", ""}}) {
        EXPECT_EQ(AnswerViewPresenter::displayQuestionOf(QString::fromUtf8(c.stored)), QString::fromUtf8(c.shown))
            << c.stored;
    }
}

TEST(AnswerView, EachClassHasItsCoachSide) {
    auto text = std::make_shared<AssistantStreamTextAnswer>(QStringLiteral("hi"));
    auto card = std::make_shared<AssistantStreamOnboardingCard>(QStringLiteral("s"), QStringLiteral("PlanPreviewCard"));
    auto input = std::make_shared<AssistantStreamOnboardingInput>(QStringLiteral("s"), QStringLiteral("InlineDayPicker"));
    EXPECT_EQ(AnswerViewPresenter::returnViewForItem(text.get()), QStringLiteral("AssistantStreamTextAnswerView"));
    EXPECT_EQ(AnswerViewPresenter::returnViewForItem(card.get()), QStringLiteral("OnboardingCardView"));
    EXPECT_EQ(AnswerViewPresenter::returnViewForItem(input.get()), QStringLiteral("OnboardingInputView"));
    EXPECT_EQ(AnswerViewPresenter::returnViewForItem(std::make_shared<EmptyAssistantStreamAnswer>().get()),
              QStringLiteral("EmptyAssistantStreamAnswerView"));
    EXPECT_EQ(AnswerViewPresenter::returnViewForItem(std::make_shared<AssistantStreamTypingIndicator>().get()),
              QStringLiteral("TypingIndicator"));
    EXPECT_EQ(AnswerViewPresenter::returnViewForItem(nullptr), QString());
    // Missing and empty questions show no bubble.
    text->question = std::nullopt;
    EXPECT_FALSE(AnswerViewPresenter::stateOf(text.get()).question.has_value());
    text->question = QString();
    const AnswerViewState empty = AnswerViewPresenter::stateOf(text.get());
    EXPECT_TRUE(empty.question.has_value() && empty.question->isEmpty());
}

TEST(AnswerView, TextAnswerMediaOnlyForWebAddresses) {
    for (const char *bad : {"file:///etc/passwd", "qrc:/x.png", "javascript:alert(1)", "data:image/png;base64,AA",
                            "ftp://h/x.png", "https:///nohost", ""}) {
        EXPECT_TRUE(TextAnswerPresenter::mediaUrlOf(QString::fromLatin1(bad)).isEmpty()) << bad;
    }
    EXPECT_EQ(TextAnswerPresenter::mediaUrlOf(QStringLiteral("https://cdn.example.com/a.gif")),
              QUrl(QStringLiteral("https://cdn.example.com/a.gif")));
    AssistantStreamTextAnswer failed(QStringLiteral("That is not food."));
    failed.toolName = QStringLiteral("scan_food");
    const TextAnswerViewState s = TextAnswerPresenter::stateOf(&failed);
    EXPECT_TRUE(s.failedFoodScan);
    EXPECT_EQ(s.reply, QStringLiteral("That is not food."));
}

TEST(AnswerSheetsModels, EditSendsTheTrimmedTextAndBlankDoesNothing) {
    RecordingFeedActions actions;
    int closes = 0;
    EditMessageSheetModel edit(0, QStringLiteral("Hi 👍"), actions, [&] { ++closes; });
    EXPECT_EQ(edit.question(), QStringLiteral("Hi 👍"));  // the stored form, thumbs-up kept
    EXPECT_FALSE(edit.send(QStringLiteral("   \n ")));
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(edit.send(QStringLiteral("  New question \n")));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(edit.send(QStringLiteral("again")));  // closed: once only
    edit.dismiss();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(actions.calls, QStringList{QStringLiteral("edit(0,New question)")});
}

TEST(AnswerSheetsModels, TapOutsideOrCancelCallsNothing) {
    RecordingFeedActions actions;
    int closes = 0;
    EditMessageSheetModel edit(2, QStringLiteral("q"), actions, [&] { ++closes; });
    edit.dismiss();
    RewindAnswerSheetModel rewind(QStringLiteral("goal"), actions, [&] { ++closes; });
    rewind.dismiss();
    RewindAnswerSheetModel cancelled(QStringLiteral("goal"), actions, [&] { ++closes; });
    cancelled.cancel();
    EXPECT_EQ(closes, 3);
    EXPECT_TRUE(actions.calls.isEmpty());
    RewindAnswerSheetModel back(QStringLiteral("goal"), actions, [&] { ++closes; });
    back.goBack();
    EXPECT_EQ(actions.calls, QStringList{QStringLiteral("rewind(goal)")});
    // Without the rewind the button is disabled and does nothing.
    actions.rewind = false;
    RewindAnswerSheetModel missing(QStringLiteral("goal"), actions, [&] { ++closes; });
    EXPECT_FALSE(missing.canGoBack());
    missing.goBack();
    EXPECT_EQ(actions.calls.size(), 1);
}

struct SheetCase {
    const char *name;
    AssistantMode mode;
    bool textAnswer;
    bool stepId;
    const char *question;
    const char *sheet;
};
void PrintTo(const SheetCase &c, std::ostream *os) { *os << c.name; }
const SheetCase kSheets[] = {
    {"OnboardingTextWithStep", AssistantMode::conversationalOnboarding, true, true, "Ada", "rewind"},
    {"OnboardingTextWithoutStep", AssistantMode::conversationalOnboarding, true, false, "Ada", "edit"},
    {"OnboardingOtherClass", AssistantMode::conversationalOnboarding, false, false, "Ada", "edit"},
    {"ChatTextWithStep", AssistantMode::chat, true, true, "Ada", "edit"},
    {"ChatText", AssistantMode::chat, true, false, "How?", "edit"},
    {"NoQuestion", AssistantMode::chat, true, false, nullptr, ""},
    {"EmptyQuestion", AssistantMode::conversationalOnboarding, true, true, "", ""},
};
class AnswerSheetChoice : public ::testing::TestWithParam<SheetCase> {};
TEST_P(AnswerSheetChoice, ByModeClassAndStep) {
    const SheetCase &c = GetParam();
    std::shared_ptr<AssistantStreamAnswer> item;
    if (c.textAnswer) {
        auto text = std::make_shared<AssistantStreamTextAnswer>(QStringLiteral("reply"));
        if (c.stepId) text->onboardingTextStepId = QStringLiteral("first_name");
        item = text;
    } else {
        item = std::make_shared<EmptyAssistantStreamAnswer>();
    }
    if (c.question) item->question = QString::fromUtf8(c.question);
    EXPECT_EQ(AnswerSheets::sheetKindFor(c.mode, item.get()), QString::fromLatin1(c.sheet));
}
INSTANTIATE_TEST_SUITE_P(Table, AnswerSheetChoice, ::testing::ValuesIn(kSheets),
                         [](const auto &info) { return std::string(info.param.name); });

class AnswerViewOnTheCoach : public korvella::test::CoachHolderTest {
protected:
    // A chat answer with a question, and a coach message without one.
    void fill() {
        auto asked = std::make_shared<AssistantStreamTextAnswer>(QStringLiteral("**Eat** more *protein*."));
        asked->question = QStringLiteral("What should I eat? \U0001F44D");
        coach->addToAnswerStream({asked});
        coach->addBotMessage(QStringLiteral("Anything else?"));
        pass(50);
    }
};

TEST_F(AnswerViewOnTheCoach, LongPressOpensTheEditSheetAndEditingCallsTheCoach) {
    make();
    openChat();
    fill();
    RecordingFeedActions actions;
    OverlaySheetHost host;
    AnswerSheets sheets(*coach, actions, haptics, &host);
    AssistantFeedModel *feed = coach->answerFeed();
    ASSERT_EQ(feed->rowCount(), 2);
    const QString asked = feed->data(feed->index(0), AssistantFeedModel::KeyRole).toString();
    const QString message = feed->data(feed->index(1), AssistantFeedModel::KeyRole).toString();

    AnswerViewPresenter presenter;
    presenter.setFeed(feed);
    presenter.setItemKey(asked);
    EXPECT_TRUE(presenter.showsBubble());
    EXPECT_EQ(presenter.displayQuestion(), QStringLiteral("What should I eat?"));
    EXPECT_EQ(presenter.coachView(), QStringLiteral("AssistantStreamTextAnswerView"));
    presenter.setItemKey(message);
    EXPECT_FALSE(presenter.showsBubble());

    // No question: no sheet, no haptic.
    haptics.clear();
    EXPECT_FALSE(sheets.longPress(message));
    EXPECT_TRUE(haptics.impacts().isEmpty());
    ASSERT_TRUE(sheets.longPress(asked));
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
    EXPECT_EQ(host.source(), AnswerSheets::editSheetUrl());
    auto *edit = qvariant_cast<EditMessageSheetModel *>(host.properties().value(QStringLiteral("sheet")));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->question(), QStringLiteral("What should I eat? \U0001F44D"));
    EXPECT_FALSE(edit->send(QStringLiteral("  ")));
    EXPECT_TRUE(host.showing());
    EXPECT_TRUE(edit->send(QStringLiteral(" What should I eat after training? ")));
    EXPECT_FALSE(host.showing());
    EXPECT_EQ(actions.calls, QStringList{QStringLiteral("edit(0,What should I eat after training?)")});
}

TEST_F(AnswerViewOnTheCoach, TheTranscriptRowShowsBubbleAndSafeReply) {
    make();
    openChat();
    fill();
    RecordingFeedActions actions;
    OverlaySheetHost host;
    AnswerSheets sheets(*coach, actions, haptics, &host);
    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    id: page
    width: 390; height: 700; color: "#1E213E"
    required property AssistantFeedModel feed
    required property AnswerSheets sheets
    ListView {
        objectName: "list"
        anchors.fill: parent
        model: page.feed
        delegate: AssistantStreamAnswerView {
            width: ListView.view.width
            feed: page.feed
            sheets: page.sheets
        }
    }
})",
                                {{QStringLiteral("feed"), QVariant::fromValue(coach->answerFeed())},
                                 {QStringLiteral("sheets"), QVariant::fromValue(&sheets)}}));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("textAnswerReply")) != nullptr; }));
    EXPECT_EQ(view.text(QStringLiteral("userBubbleText")), QStringLiteral("What should I eat?"));
    auto *reply = view.item(QStringLiteral("textAnswerReply"));
    QObject *document = reply->property("document").value<QObject *>();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->property("html").toString().contains(QStringLiteral("font-weight:700")));
    // Laid out as rich text, not shown as its markup.
    QString shown;
    ASSERT_TRUE(QMetaObject::invokeMethod(reply, "plainText", Q_RETURN_ARG(QString, shown)));
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.contains(QStringLiteral("**")));
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("answerView"), "opacity", 1.0));
    view.screenshot(QStringLiteral("answer_rows"));
}


// A transcript row of an onboarding step shows the step's own view (hosted
// by the row's view name with the row's parameters) inside the onboarding
// frame, and so does a card.
TEST_F(AnswerViewOnTheCoach, AnOnboardingRowShowsItsStepsViewByName) {
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/probe_XXXXXX.qml"));
    ASSERT_TRUE(file.open());
    file.write("import QtQuick\nRectangle { objectName: \"probeControl\"; property string label; "
               "implicitWidth: 120; implicitHeight: 40 }\n");
    file.flush();
    CoachViewRegistry registry;
    registry.registerView(QStringLiteral("Probe"), QUrl::fromLocalFile(file.fileName()));
    registry.registerView(QStringLiteral("ProbeCard"), QUrl::fromLocalFile(file.fileName()));
    make();
    openChat();
    auto input = std::make_shared<AssistantStreamOnboardingInput>(QStringLiteral("goal"), QStringLiteral("Probe"));
    input->viewParameters = {{QStringLiteral("label"), QStringLiteral("Lose weight")}};
    auto card = std::make_shared<AssistantStreamOnboardingCard>(QStringLiteral("preview"), QStringLiteral("ProbeCard"));
    coach->addToAnswerStream({input, card});
    pass(50);
    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    id: page
    width: 390; height: 700; color: "#1E213E"
    required property AssistantFeedModel feed
    required property AssistantCubit coach
    required property CoachViewRegistry registry
    ListView {
        anchors.fill: parent
        model: page.feed
        delegate: AssistantStreamAnswerView {
            width: ListView.view.width
            feed: page.feed
            coach: page.coach
            registry: page.registry
        }
    }
})",
                                {{QStringLiteral("feed"), QVariant::fromValue(coach->answerFeed())},
                                 {QStringLiteral("coach"), QVariant::fromValue(coach.get())},
                                 {QStringLiteral("registry"), QVariant::fromValue(&registry)}}));
    // The views each row hosts, by the host's name (a row shows one).
    const auto hosted = [&](const char *host) {
        QList<QQuickItem *> views;
        const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName() == QLatin1String(host))
                if (auto *shown = item->property("view").value<QQuickItem *>()) views << shown;
            for (QQuickItem *child : item->childItems()) walk(child);
        };
        walk(view.window()->contentItem());
        return views;
    };
    ASSERT_TRUE(view.waitUntil([&] { return hosted("onboardingCardHost").size() == 1; })) << "the card is hosted";
    const auto inputs = hosted("onboardingInputHost");
    ASSERT_EQ(inputs.size(), 1) << "the step's view is hosted, once";
    EXPECT_EQ(inputs[0]->property("label").toString(), QStringLiteral("Lose weight"));
    EXPECT_TRUE(inputs[0]->isVisible());
    EXPECT_GE(inputs[0]->parentItem()->parentItem()->height(), 40) << "the row makes room for it";
}

// Answers every request on loopback: "/ok.png" with a small PNG, "/junk.png"
// with bytes that are no image, anything else with 404; counts the requests.
class ImageServer {
public:
    ImageServer() {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&png_);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
            }
        });
    }
    QString url(const char *path) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(QLatin1String(path));
    }
    int requests = 0;

private:
    void answer(QTcpSocket *socket) {
        const QByteArray request = socket->readAll();
        if (!request.contains("\r\n\r\n")) return;
        ++requests;
        QByteArray status = "404 Not Found";
        QByteArray body = "missing";
        QByteArray type = "text/plain";
        if (request.startsWith("GET /ok.png")) {
            status = "200 OK";
            body = png_;
            type = "image/png";
        } else if (request.startsWith("GET /junk.png")) {
            status = "200 OK";
            body = "these bytes are not an image";
            type = "image/png";
        }
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }
    QTcpServer server_;
    QByteArray png_;
};

TEST_F(AnswerViewOnTheCoach, MediaImagesShowOnlyWhenTheyLoad) {
    make();
    openChat();
    ImageServer server;
    const auto answerWith = [&](const QString &url) {
        auto text = std::make_shared<AssistantStreamTextAnswer>(QString());
        text->imageUrl = url;
        coach->addToAnswerStream({text});
        return text->key;
    };
    const QString ok = answerWith(server.url("ok.png"));
    const QString missing = answerWith(server.url("missing.png"));
    const QString junk = answerWith(server.url("junk.png"));
    const QString local = answerWith(QStringLiteral("file:///etc/hosts"));
    pass(50);
    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Column {
    id: page
    width: 390
    required property AssistantFeedModel feed
    required property var keys
    Repeater {
        model: page.keys
        delegate: AssistantStreamTextAnswerView {
            required property string modelData
            objectName: "answer_" + modelData
            width: page.width
            feed: page.feed
            itemKey: modelData
        }
    }
})",
                                {{QStringLiteral("feed"), QVariant::fromValue(coach->answerFeed())},
                                 {QStringLiteral("keys"), QStringList{ok, missing, junk, local}}}));
    const auto media = [&](const QString &key) {
        return korvella::test::ViewHarness::findIn(view.item(QStringLiteral("answer_") + key),
                                                   QStringLiteral("textAnswerMedia"));
    };
    ASSERT_TRUE(view.waitUntil([&] {
        QQuickItem *image = korvella::test::ViewHarness::findIn(media(ok), QStringLiteral("textAnswerImage"));
        return server.requests >= 3 && image && image->isVisible() && image->height() > 0;
    }));
    EXPECT_TRUE(media(ok)->isVisible());
    ASSERT_TRUE(view.waitUntil([&] { return !media(missing)->isVisible() && !media(junk)->isVisible(); }));
    EXPECT_EQ(media(missing)->height(), 0);  // no gap
    EXPECT_EQ(media(junk)->height(), 0);
    EXPECT_FALSE(media(local)->isVisible());  // another scheme: never fetched
    EXPECT_EQ(media(local)->height(), 0);
    EXPECT_EQ(server.requests, 3);
    // No reply, no card, no retake row: the coach side is the image alone.
    EXPECT_FALSE(korvella::test::ViewHarness::findIn(view.item(QStringLiteral("answer_") + ok),
                                                     QStringLiteral("textAnswerBubble"))
                     ->isVisible());
}


TEST_F(AnswerViewOnTheCoach, AModelsMarkdownAnswerRendersSafelyAndChipsFollow) {
    ImageServer server;
    const QString chart = server.url("chart.png");
    const QString raw = server.url("raw.png");
    const QString answer = QStringLiteral("# Your week\n\n- **Squat** 3 x 5\n\n![progress chart](%1)\n\n<img src=\"%2\">\n\n"
                                          "[Open the plan](javascript:alert(1)) or [read more](https://example.com/plan)")
                               .arg(chart, raw);
    Json part = Json::object();
    part["text"] = answer.toStdString();
    Json steps = *parseJson(R"([{"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
      "reply": {"events": [{"json": {"candidates": [{"content": {"role": "model", "parts": []},
                                                     "finishReason": "STOP"}]}}], "end": "close"}}])");
    steps[0]["reply"]["events"][0]["json"]["candidates"][0]["content"]["parts"].push_back(part);
    script(steps);
    make();
    RecordingFeedActions actions;
    AnswerFeedPresenter feed(actions);
    feed.follow(*coach);
    openChat();
    coach->processChatAction(false, QStringLiteral("How was my week?"));
    ASSERT_TRUE(until([&] { return lastText() && lastText()->answer.contains(QStringLiteral("read more")) &&
                                   !coach->state().isWorking; }));
    EXPECT_TRUE(feed.showChips());
    EXPECT_TRUE(feed.fieldShown());

    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
ListView {
    id: list
    width: 390; height: 844
    required property AssistantFeedModel feed
    model: list.feed
    delegate: AssistantStreamAnswerView {
        width: list.width
        feed: list.feed
    }
})",
                                {{QStringLiteral("feed"), QVariant::fromValue(coach->answerFeed())}}));
    QQuickItem *reply = nullptr;
    ASSERT_TRUE(view.waitUntil([&] {
        reply = view.item(QStringLiteral("textAnswerReply"));
        return reply && reply->height() > 0 && reply->isVisible();
    }));
    QObject *document = reply->property("document").value<QObject *>();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->property("links").toStringList(), QStringList{QStringLiteral("https://example.com/plan")});
    const QString html = document->property("html").toString();
    EXPECT_FALSE(html.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
    QTest::qWait(300);  // room for a fetch to arrive, were one started
    EXPECT_EQ(server.requests, 0);
}

}  // namespace answer_view_test
