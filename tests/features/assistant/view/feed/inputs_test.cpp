// The input views: the text box made once from its first configuration and
// reporting a recording as its path, and the buttons' selection (single and
// multiple choice, the Next button, a new item starting empty) through the
// real coach's typed answer call.

#include "features/assistant/view/feed/input/buttons_input_presenter.h"
#include "features/assistant/view/feed/input/text_input_box.h"

#include "features/assistant/cubit/coach_holder_fixture.h"
#include "support/notify_checker.h"
#include "ui/ai_text_box/ai_text_box_fixture.h"
#include "ui/ai_text_box/ai_text_box_maker.h"
#include "support/view_harness.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace inputs_test {

using namespace korvella;
using korvella::test::Box;

// Makes boxes on the fixture's fakes and keeps the inputs each was made with.
struct Maker {
    Box env;
    std::vector<AiTextBoxInputs> made;
    AiTextBoxMaker maker{[this](AiTextBoxInputs inputs, std::function<void(QString)> submit,
                                std::function<void(QString)> audio) {
        made.push_back(inputs);
        return new AiTextBoxCubit(AiTextBoxServices{[](const QString &, const std::optional<QString> &) {}, env.coach,
                                                    env.recorder, [](const QString &) {}, [] {}, env.haptics, env.time,
                                                    env.frames, env.ids, {}},
                                  inputs, std::move(submit), std::move(audio));
    }};
};

TEST(TextInputBox, TakesItsConfigurationOnceAndReportsTextAndRecordings) {
    Maker m;
    TextInputBox input;
    input.setMaker(&m.maker);
    input.setProperty("placeholder", QStringLiteral("Ask follow up"));
    input.setProperty("isLastIndex", true);
    input.setProperty("autofocus", true);
    input.setProperty("allowVoiceInput", true);
    QSignalSpy sent(&input, &TextInputBox::submitted);
    ASSERT_TRUE(input.open());
    input.setProperty("placeholder", QStringLiteral("changed later"));
    EXPECT_FALSE(input.open());
    ASSERT_EQ(m.made.size(), 1u);
    EXPECT_EQ(m.made[0].hintText, QStringLiteral("Ask follow up"));
    EXPECT_TRUE(m.made[0].showHints);
    EXPECT_TRUE(m.made[0].autofocus);

    input.box()->submit(QStringLiteral("More sets?"));
    m.env.time.advance(std::chrono::milliseconds(10));
    input.box()->pressMicrophone();
    m.env.time.advance(std::chrono::seconds(3));
    input.box()->pressStop();
    const QString path = input.box()->state().audioRecordingFilePath.value_or(QString());
    ASSERT_FALSE(path.isEmpty());
    input.box()->submitRecording();
    ASSERT_EQ(sent.count(), 2);
    EXPECT_EQ(sent[0], (QVariantList{QStringLiteral("More sets?"), false}));
    EXPECT_EQ(sent[1], (QVariantList{path, true}));
    QFile::remove(path);
}

TEST(TextInputBox, AutofocusNeedsTheCurrentInput) {
    Maker m;
    TextInputBox input;
    input.setMaker(&m.maker);
    input.setProperty("isLastIndex", false);
    input.setProperty("autofocus", true);
    ASSERT_TRUE(input.open());
    EXPECT_FALSE(m.made[0].autofocus);
    EXPECT_FALSE(m.made[0].showHints);
}

// A buttons item of three days with its answers recorded, and the Next button.
struct Buttons {
    explicit Buttons(bool multiple) { reset(multiple); }
    void reset(bool multiple) {
        std::vector<AssistantButtonItem> buttons;
        for (const char *day : {"monday", "wednesday", "friday"}) {
            buttons.push_back({QString::fromLatin1(day), std::nullopt,
                               AnswerValue::enumeration(QStringLiteral("WeekDay"), QString::fromLatin1(day))});
        }
        buttons[1].subtitle = QStringLiteral("mid-week");
        item = std::make_shared<AssistantStreamButtonsInput>(buttons, multiple, QStringLiteral("Which days?"),
                                                             AssistantInput::chat);
        AnswerShape shape;
        shape.kind = multiple ? AnswerValue::Kind::list : AnswerValue::Kind::enumeration;
        shape.enumType = QStringLiteral("WeekDay");
        if (multiple) shape.element = AnswerValue::Kind::enumeration;
        item->answer = AnswerWrite{.shape = shape, .write = {}};
    }
    ButtonsAnswerTarget target() {
        return {[this](const QString &key) -> std::shared_ptr<const AssistantStreamButtonsInput> {
                    return key == item->key ? item : nullptr;
                },
                [this](const QString &key, const AnswerValue &value) {
                    if (key != item->key || !item->answer->shape.accepts(value)) return false;
                    answers << names(value);
                    return true;
                },
                [this](bool shown) { next = shown; }};
    }
    static QString names(const AnswerValue &v) {
        if (v.kind() != AnswerValue::Kind::list) return QStringLiteral("one:") + v.enumValue();
        QStringList out;
        for (const AnswerValue &e : v.asList()) out << e.enumValue();
        return QStringLiteral("[") + out.join(u',') + QStringLiteral("]");
    }
    std::shared_ptr<AssistantStreamButtonsInput> item;
    QStringList answers;
    bool next = false;
};

TEST(ButtonsInput, MultipleChoiceTogglesAndHidesNextWhenEmpty) {
    Buttons b(true);
    ButtonsInputPresenter presenter;
    korvella::test::NotifyChecker checker(&presenter);
    presenter.setTarget(b.target());
    presenter.setItemKey(b.item->key);
    EXPECT_EQ(presenter.question(), QStringLiteral("Which days?"));
    EXPECT_TRUE(presenter.multiple());
    EXPECT_TRUE(presenter.selectedIndexes().isEmpty());
    EXPECT_EQ(checker.mismatches(), QStringList{});
    for (const int tap : {2, 0, 2, 0}) {
        EXPECT_TRUE(presenter.tap(tap));
        EXPECT_EQ(checker.mismatches(), QStringList{}) << tap;
        EXPECT_EQ(b.next, !presenter.selectedIndexes().isEmpty());
    }
    EXPECT_FALSE(b.next);
    EXPECT_EQ(b.answers, (QStringList{QStringLiteral("[friday]"), QStringLiteral("[friday,monday]"),
                                      QStringLiteral("[monday]"), QStringLiteral("[]")}));
    const QVariantMap middle = presenter.buttons()[1].toMap();
    EXPECT_FALSE(middle.value(QStringLiteral("selected")).toBool());
    EXPECT_EQ(middle.value(QStringLiteral("subtitle")).toString(), QStringLiteral("mid-week"));
    EXPECT_EQ(presenter.buttons()[0].toMap().value(QStringLiteral("subtitle")).toString(), QString());
    EXPECT_TRUE(middle.value(QStringLiteral("alignStart")).toBool());
}

TEST(ButtonsInput, SingleChoiceReplacesAndANewItemStartsEmpty) {
    Buttons b(false);
    ButtonsInputPresenter presenter;
    presenter.setTarget(b.target());
    presenter.setItemKey(b.item->key);
    EXPECT_TRUE(presenter.tap(0));
    EXPECT_TRUE(presenter.tap(1));
    EXPECT_TRUE(presenter.tap(1));
    EXPECT_FALSE(b.next);  // single choice leaves the Next button alone
    EXPECT_EQ(presenter.selectedIndexes(), QVariantList{1});
    EXPECT_EQ(b.answers, (QStringList{QStringLiteral("one:monday"), QStringLiteral("one:wednesday"),
                                      QStringLiteral("one:wednesday")}));
    const QVariantList shown = presenter.buttons();
    EXPECT_EQ(shown[1].toMap().value(QStringLiteral("color")).value<QColor>(), ButtonsInputPresenter::selectedColor());
    EXPECT_EQ(shown[0].toMap().value(QStringLiteral("color")).value<QColor>(), ButtonsInputPresenter::buttonColor());
    // #2D2D68 with its HSL lightness raised by a tenth.
    const QColor base(0x2D, 0x2D, 0x68);
    EXPECT_NEAR(ButtonsInputPresenter::buttonColor().lightnessF(), base.lightnessF() + 0.1, 0.01);
    // The next item, under a new key, starts with nothing selected.
    b.reset(false);
    presenter.setTarget(b.target());
    presenter.setItemKey(b.item->key);
    EXPECT_TRUE(presenter.selectedIndexes().isEmpty());
}

class ButtonsOnTheCoach : public korvella::test::CoachHolderTest {};

TEST_F(ButtonsOnTheCoach, AnswersThroughTheTypedCall) {
    make();
    coach->toggle(AssistantMode::unauthenticated);
    pass(400);
    ASSERT_FALSE(coach->state().inputStream.empty());
    ButtonsInputPresenter presenter;
    presenter.setCoach(coach.get());
    presenter.setItemKey(coach->state().inputStream.back()->key);
    ASSERT_EQ(presenter.buttons().size(), 1);
    EXPECT_TRUE(presenter.tap(0));
    EXPECT_EQ(feedback.questions, 1);
}


TEST_F(ButtonsOnTheCoach, TheViewsButtonAnswersTheCoach) {
    make();
    coach->toggle(AssistantMode::unauthenticated);
    pass(400);
    ASSERT_FALSE(coach->state().inputStream.empty());
    korvella::test::ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("features/assistant/view/feed/input/AssistantStreamButtonsView.qml"),
                          {{QStringLiteral("coach"), QVariant::fromValue(coach.get())},
                           {QStringLiteral("itemKey"), coach->state().inputStream.back()->key},
                           {QStringLiteral("width"), 390}}));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("answerButton0")) != nullptr; }));
    EXPECT_FALSE(view.text(QStringLiteral("buttonsQuestionText")).isEmpty());
    view.click(QStringLiteral("answerButton0"));
    EXPECT_EQ(feedback.questions, 1);
}

TEST(CustomInputView, NoTextMeansNoBubbleAndNoGap) {
    for (const QString &text : {QString(), QStringLiteral("Pick your days")}) {
        korvella::test::ViewHarness view;
        ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Item {
    width: 390; height: 400
    property alias text: custom.text
    AssistantStreamCustomInputView {
        id: custom
        text: ""
        width: parent.width
        hosted: Component { Rectangle { objectName: "hostedView"; width: 100; height: 40 } }
    }
})",
                                    {{QStringLiteral("text"), text}}));
        ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("hostedView")) != nullptr; }));
        QQuickItem *hosted = view.item(QStringLiteral("hostedView"));
        const double top = hosted->mapToItem(view.item(QStringLiteral("customInputView")), QPointF(0, 0)).y();
        if (text.isEmpty()) {
            EXPECT_FALSE(view.isVisible(QStringLiteral("customInputBubble")));
            EXPECT_EQ(top, 0);
        } else {
            EXPECT_TRUE(view.isVisible(QStringLiteral("customInputBubble")));
            EXPECT_GT(top, 60);  // the bubble and the 10 of space above the view
        }
    }
}

}  // namespace inputs_test
