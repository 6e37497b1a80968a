#include "ui/text_field_controller.h"

#include "support/view_harness.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace text_field_controller_test {

using namespace korvella;
using korvella::test::ViewHarness;

TEST(TextFieldController, ListenersSeeTheWholeNewValueBeforeTheSetterReturns) {
    TextFieldController field(QStringLiteral("80"));
    EXPECT_EQ(field.value().selectionBase, 2);  // caret at the end
    std::vector<TextFieldValue> seen;
    QObject::connect(&field, &TextFieldController::textChanged, [&] { seen.push_back(field.value()); });
    QObject::connect(&field, &TextFieldController::valueChanged, [&] { seen.push_back(field.value()); });
    bool returned = false;
    field.setValue({QStringLiteral("5"), 1, 1});
    returned = true;
    ASSERT_EQ(seen.size(), 2u);
    // Text and selection arrive together: no listener sees the new text with
    // the old selection.
    EXPECT_EQ(seen[0], (TextFieldValue{QStringLiteral("5"), 1, 1}));
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_TRUE(returned);
}

TEST(TextFieldController, SignalsOnlyWhatChanged) {
    TextFieldController field(QStringLiteral("12"));
    QSignalSpy text(&field, &TextFieldController::textChanged);
    QSignalSpy selection(&field, &TextFieldController::selectionChanged);
    QSignalSpy value(&field, &TextFieldController::valueChanged);
    field.setSelection(0, 2);      // selection only
    field.setSelection(2, 0);      // the same range, other direction: start/end unchanged
    field.setText(QStringLiteral("12"));  // same text, caret moves
    field.setValue({QStringLiteral("12"), 2, 2});  // nothing at all
    EXPECT_EQ(text.count(), 0);
    EXPECT_EQ(selection.count(), 2);
    EXPECT_EQ(value.count(), 3);
    EXPECT_EQ(field.selectionStart(), 2);
    EXPECT_EQ(field.selectionEnd(), 2);
}

TEST(KeyboardTextField, ShowsTheControllersSelectionAndTakesNoTyping) {
    TextFieldController field(QStringLiteral("80"));
    field.setSelection(0, 2);
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("ui/KeyboardTextField.qml"),
                          {{QStringLiteral("controller"), QVariant::fromValue(&field)}}));
    EXPECT_EQ(view.root()->property("selectedText").toString(), QStringLiteral("80"));
    EXPECT_TRUE(view.root()->property("readOnly").toBool());
    field.setValue({QStringLiteral("85"), 1, 1});
    EXPECT_EQ(view.root()->property("text").toString(), QStringLiteral("85"));
    EXPECT_EQ(view.root()->property("selectedText").toString(), QString());
    EXPECT_EQ(view.root()->property("cursorPosition").toInt(), 1);
}

TEST(TextFieldFocus, SignalsOnlyAChangeAndTheFieldShowsItsCaretWhileFocused) {
    TextFieldController field(QStringLiteral("8"));
    TextFieldFocus focus;
    QSignalSpy changes(&focus, &TextFieldFocus::hasFocusChanged);
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("ui/KeyboardTextField.qml"),
                          {{QStringLiteral("controller"), QVariant::fromValue(&field)},
                           {QStringLiteral("focusState"), QVariant::fromValue(&focus)}}));
    EXPECT_FALSE(view.root()->property("cursorVisible").toBool());
    focus.requestFocus();
    focus.requestFocus();
    EXPECT_TRUE(view.root()->property("cursorVisible").toBool());
    focus.unfocus();
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FALSE(view.root()->property("cursorVisible").toBool());
}

}  // namespace text_field_controller_test
