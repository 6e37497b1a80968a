// The answer feed drawn headless over the real coach: a long mixed feed with
// the newest answer at the bottom, back at the newest end after an append,
// the bottom area with chips and the follow-up field, a Markdown answer, and
// the same feed right to left. Pictures land in the label's folder.

#include "features/assistant/view/feed/answer/answer_sheets.h"
#include "features/assistant/view/feed/answer/retake_photo_actions.h"
#include "features/assistant/view/feed/answer_feed_presenter.h"

#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/view/feed/recording_feed_actions.h"
#include "l10n/translations.h"
#include "support/view_harness.h"
#include "ui/ai_text_box/ai_text_box_fixture.h"
#include "ui/ai_text_box/ai_text_box_maker.h"
#include "ui/overlay_sheet_host.h"

#include <QGuiApplication>
#include <QTest>

#include <sstream>

#include <gtest/gtest.h>

namespace answer_feed_view_test {

using namespace korvella;
using korvella::test::RecordingFeedActions;

const char *kFeedPage = R"(
import QtQuick
import Korvella
Item {
    id: page
    width: 390; height: 844
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    required property AnswerFeedPresenter presenter
    required property AssistantCubit coach
    required property AnswerSheets sheets
    required property RetakePhotoActions retake
    required property OverlaySheetHost host
    required property AiTextBoxMaker maker
    AssistantAnswerFeed {
        anchors.fill: parent
        textBoxMaker: page.maker
        presenter: page.presenter
        coach: page.coach
        sheets: page.sheets
        retake: page.retake
    }
    OverlaySheet { anchors.fill: parent; host: page.host }
})";

class AnswerFeedView : public korvella::test::CoachHolderTest {
protected:
    void fillMixed(int count) {
        std::vector<AssistantStreamAnswerPtr> items;
        for (int i = 0; i < count; ++i) {
            auto text = std::make_shared<AssistantStreamTextAnswer>(
                i % 3 == 0 ? QStringLiteral("## Plan %1\n\n- **Squat** 3 x 5\n- *Rest* 90 s, `RPE 8`").arg(i)
                           : QStringLiteral("Answer number %1 with a little more text to wrap.").arg(i));
            if (i % 2 == 0) text->question = QStringLiteral("Question %1 \U0001F44D").arg(i);
            if (i == count - 1) text->toolName = QStringLiteral("scan_food");
            items.push_back(text);
        }
        coach->addToAnswerStream(items);
        pass(50);
    }
    bool load(korvella::test::ViewHarness &view) {
        presenter = std::make_unique<AnswerFeedPresenter>(actions);
        presenter->follow(*coach);
        sheets = std::make_unique<AnswerSheets>(*coach, actions, haptics, &host);
        retake = std::make_unique<RetakePhotoActions>(actions, haptics);
        return view.loadSource(kFeedPage, {{QStringLiteral("presenter"), QVariant::fromValue(presenter.get())},
                                           {QStringLiteral("coach"), QVariant::fromValue(coach.get())},
                                           {QStringLiteral("sheets"), QVariant::fromValue(sheets.get())},
                                           {QStringLiteral("retake"), QVariant::fromValue(retake.get())},
                                           {QStringLiteral("host"), QVariant::fromValue(&host)},
                                           {QStringLiteral("maker"), QVariant::fromValue(&maker)}});
    }
    // The overlay sheet has slid up into place.
    static bool sheetUp(korvella::test::ViewHarness &view) {
        QQuickItem *body = view.item(QStringLiteral("overlaySheetBody"));
        return body && body->isVisible() && std::abs(body->y()) < 0.5;
    }
    static std::string where(QQuickItem *list) {
        std::ostringstream out;
        for (const char *p : {"contentY", "newestY", "contentHeight", "height", "originY", "topMargin", "count"})
            out << p << "=" << list->property(p).toDouble() << " ";
        return out.str();
    }
    // Whether any item named `name` at or below `from` is shown.
    static bool anyShown(QQuickItem *from, const QString &name) {
        if (!from) return false;
        if (from->objectName() == name && from->isVisible()) return true;
        for (QQuickItem *child : from->childItems()) {
            if (anyShown(child, name)) return true;
        }
        return false;
    }
    // The transcript's distance from its newest end.
    static double offsetOf(QQuickItem *list) {
        return list->property("newestY").toDouble() - list->property("contentY").toDouble();
    }
    RecordingFeedActions actions;
    OverlaySheetHost host;
    // The boxes' services: the AI text box's fakes.
    korvella::test::Box box;
    AiTextBoxMaker maker{[this](AiTextBoxInputs inputs, std::function<void(QString)> submit,
                                std::function<void(QString)> audio) {
        return new AiTextBoxCubit(
            AiTextBoxServices{[](const QString &, const std::optional<QString> &) {}, box.coach, box.recorder,
                              [](const QString &) {}, [] {}, box.haptics, box.time, box.frames, box.ids, {}},
            inputs, std::move(submit), std::move(audio));
    }};
    std::unique_ptr<AnswerFeedPresenter> presenter;
    std::unique_ptr<AnswerSheets> sheets;
    std::unique_ptr<RetakePhotoActions> retake;
};

TEST_F(AnswerFeedView, LongMixedFeedStaysAtTheNewestEnd) {
    make();
    openChat();
    korvella::test::ViewHarness view;
    ASSERT_TRUE(load(view));
    fillMixed(50);
    QQuickItem *list = view.item(QStringLiteral("answerTranscript"));
    ASSERT_NE(list, nullptr);
    // The coach asks for the newest end after the next frame.
    ASSERT_TRUE(view.waitUntil([&] {
        frames.drawFrame();
        return std::abs(offsetOf(list)) < 1 && list->property("contentY").toDouble() > 0;
    })) << where(list);
    ASSERT_TRUE(view.waitUntil([&] { return view.isVisible(QStringLiteral("answerField")); }));
    EXPECT_TRUE(view.isVisible(QStringLiteral("suggestionChips")));
    EXPECT_TRUE(anyShown(list, QStringLiteral("retakePhotoRow")));  // under the failed scan, the newest
    EXPECT_TRUE(anyShown(list, QStringLiteral("userBubble")));
    ASSERT_TRUE(view.waitUntil([&] {
        QQuickItem *row = view.item(QStringLiteral("answerView"));
        return row && row->opacity() > 0.99;
    }));
    QTest::qWait(600);  // the rows' entrance ends before the picture (a picture only)
    view.screenshot(QStringLiteral("feed"));
    EXPECT_LT(std::abs(offsetOf(list)), 1) << where(list);

    // Scrolled away, then one more answer: back at the newest end.
    list->setProperty("contentY", list->property("contentY").toDouble() - 2000);
    ASSERT_GT(std::abs(offsetOf(list)), 100);
    coach->addBotMessage(QStringLiteral("One more **thing**."));
    ASSERT_TRUE(view.waitUntil([&] {
        frames.drawFrame();
        return std::abs(offsetOf(list)) < 1;
    })) << where(list);

    // A tap on a chip sends its text as a chat turn.
    QQuickItem *chip = view.item(QStringLiteral("suggestionChip"));
    ASSERT_NE(chip, nullptr);
    const QString text = chip->property("chipText").toString();
    ASSERT_FALSE(text.isEmpty());
    QMetaObject::invokeMethod(chip, "clicked");
    const QString expected = text == Translations().snap_meal_chip() || text == Translations().snap_another_chip()
                                 ? QStringLiteral("snap")
                                 : QStringLiteral("chat(0,%1)").arg(text);
    EXPECT_EQ(actions.calls, QStringList{expected});
}

TEST_F(AnswerFeedView, AnswersAddedWhileTheCoachIsAwayAreInViewWhenItComesBack) {
    make();
    openChat();
    korvella::test::ViewHarness view;
    ASSERT_TRUE(load(view));
    fillMixed(30);
    QQuickItem *list = view.item(QStringLiteral("answerTranscript"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(view.waitUntil([&] {
        frames.drawFrame();
        return std::abs(offsetOf(list)) < 1 && list->property("contentY").toDouble() > 0;
    })) << where(list);
    // The coach steps aside (a sheet of the app's over it) while its
    // conversation goes on; then it comes back.
    coach->hideAssistant();
    ASSERT_TRUE(view.waitUntil([&] { return !list->isVisible(); }));
    fillMixed(20);
    for (int i = 0; i < 5; ++i) frames.drawFrame();
    coach->toggle(AssistantMode::chat);
    ASSERT_TRUE(view.waitUntil([&] {
        frames.drawFrame();
        return list->isVisible() && list->opacity() > 0.99;
    }));
    ASSERT_TRUE(view.waitUntil([&] {
        frames.drawFrame();
        return std::abs(offsetOf(list)) < 1;
    })) << "the newest answer is in view, not an old one: " << where(list);
}

TEST_F(AnswerFeedView, AFollowUpTypedIntoTheFieldIsOneChatTurn) {
    make();
    openChat();
    korvella::test::ViewHarness view;
    ASSERT_TRUE(load(view));
    fillMixed(2);
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("aiTextBoxField")) != nullptr; }));
    view.type(QStringLiteral("aiTextBoxField"), QStringLiteral("And after training?"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(view.window(), &enter);
    ASSERT_TRUE(view.waitUntil([&] { return !actions.calls.isEmpty(); }));
    EXPECT_EQ(actions.calls, QStringList{QStringLiteral("chat(0,And after training?)")});
}

TEST_F(AnswerFeedView, TheEditSheetOpensAboveTheFeed) {
    make();
    openChat();
    korvella::test::ViewHarness view;
    ASSERT_TRUE(load(view));
    fillMixed(4);
    const QString key = coach->answerFeed()->data(coach->answerFeed()->index(2), AssistantFeedModel::KeyRole).toString();
    ASSERT_TRUE(sheets->longPress(key));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("editMessageField")) != nullptr; }));
    EXPECT_EQ(view.text(QStringLiteral("editMessageField")), QStringLiteral("Question 2 \U0001F44D"));
    ASSERT_TRUE(view.waitUntil([&] { return sheetUp(view); }));
    view.screenshot(QStringLiteral("edit_sheet"));
    // A tap outside closes it with nothing sent.
    view.clickAt(QPointF(195, 60));
    ASSERT_TRUE(view.waitUntil([&] { return !host.showing(); }));
    EXPECT_TRUE(actions.calls.isEmpty());
}

TEST_F(AnswerFeedView, TheRewindSheetGoesBackOnlyByItsButton) {
    make();
    openChat();
    korvella::test::ViewHarness view;
    ASSERT_TRUE(load(view));
    fillMixed(3);
    int closes = 0;
    const auto show = [&] {
        auto *model = new RewindAnswerSheetModel(QStringLiteral("first_name"), actions, [&] { host.maybePop(); ++closes; },
                                                 &host);
        host.show(AnswerSheets::rewindSheetUrl(), {{QStringLiteral("sheet"), QVariant::fromValue(model)}});
    };
    show();
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("rewindGoBack")) != nullptr; }));
    EXPECT_EQ(view.text(QStringLiteral("rewindTitle")), Translations().changeYourAnswer());
    ASSERT_TRUE(view.waitUntil([&] { return sheetUp(view); }));
    view.screenshot(QStringLiteral("rewind_sheet"));
    view.clickAt(QPointF(195, 60));  // outside: closes, nothing called
    ASSERT_TRUE(view.waitUntil([&] { return !host.showing(); }));
    EXPECT_TRUE(actions.calls.isEmpty());
    show();
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("rewindGoBack")) != nullptr && sheetUp(view); }));
    view.click(QStringLiteral("rewindGoBack"));
    ASSERT_TRUE(view.waitUntil([&] { return !host.showing(); }));
    EXPECT_EQ(actions.calls, QStringList{QStringLiteral("rewind(first_name)")});
    EXPECT_EQ(closes, 2);
}

TEST_F(AnswerFeedView, RightToLeftPicture) {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    make();
    openChat();
    korvella::test::ViewHarness view;
    const bool loaded = load(view);
    fillMixed(6);
    bool shown = loaded && view.waitUntil([&] {
        frames.drawFrame();
        return view.isVisible(QStringLiteral("answerField"));
    });
    if (shown) view.screenshot(QStringLiteral("feed_rtl"));
    const QString key = coach->answerFeed()->data(coach->answerFeed()->index(0), AssistantFeedModel::KeyRole).toString();
    if (shown && sheets->longPress(key)) {
        shown = view.waitUntil([&] { return view.item(QStringLiteral("editMessageField")) != nullptr; });
        shown = shown && view.waitUntil([&] { return sheetUp(view); });
        if (shown) view.screenshot(QStringLiteral("edit_sheet_rtl"));
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_TRUE(shown);
}

}  // namespace answer_feed_view_test
