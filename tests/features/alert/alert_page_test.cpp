#include "features/alert/cubit/alert_cubit.h"

#include "core/async.h"
#include "l10n/translations.h"
#include "support/view_harness.h"
#include "ui/keyboard_inset.h"

#include <QFont>

#include <gtest/gtest.h>

namespace alert_page_test {

using namespace korvella;
using namespace Qt::StringLiterals;

namespace {
// The alert layer over its own cubit, loaded with no alert shown.
class AlertPage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(view.load(u"features/alert/view/AlertPage.qml"_s, {{u"cubit"_s, QVariant::fromValue(&cubit)}}));
    }
    // The card has faded in (or out) completely.
    bool cardShown() { return view.waitForProperty(u"alertCard"_s, "opacity", 1.0); }
    bool cardGone() { return view.waitUntil([&] { return !view.isVisible(u"alertCard"_s); }); }

    AlertCubit cubit;
    test::ViewHarness view;
};
}  // namespace

TEST_F(AlertPage, ShowsStateHolderTextsAndButtons) {
    EXPECT_FALSE(view.isVisible(u"alertCard"_s));

    std::optional<bool> answer;
    runDetached([&]() -> QCoro::Task<void> {
        std::vector<AlertButton> buttons{{u"Cancel"_s, AlertButtonType::cancel}, {u"Delete"_s, AlertButtonType::confirm}};
        answer = co_await cubit.showAlertWithConfirmation(std::move(buttons), u"Delete workout?"_s,
                                                          u"This cannot be undone."_s);
    });
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(view.text(u"alertTitle"_s), u"Delete workout?"_s);
    EXPECT_EQ(view.text(u"alertMessage"_s), u"This cannot be undone."_s);
    EXPECT_FALSE(view.isVisible(u"alertTextField"_s));
    EXPECT_EQ(view.text(u"alertButton0"_s), u"Cancel"_s);
    EXPECT_EQ(view.text(u"alertButton1"_s), u"Delete"_s);
    EXPECT_FALSE(view.isVisible(u"alertCloseButton"_s));
    view.screenshot(u"alert_confirmation"_s);

    view.click(u"alertButton1"_s);
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(cardGone());
}

TEST_F(AlertPage, NewerAlertReplacesAndBackgroundCloses) {
    cubit.showAlert(u"First"_s);
    cubit.showAlert(u"Second"_s, u"Newest wins"_s);
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(view.text(u"alertTitle"_s), u"Second"_s);
    EXPECT_EQ(view.item(u"alertButton0"_s), nullptr);
    view.clickAt({5, 5});  // the dimmed background, outside the card
    EXPECT_FALSE(cubit.active());
    EXPECT_TRUE(cardGone());
}

TEST_F(AlertPage, LoneCloseButtonReadsTheCatalogueAndCloses) {
    cubit.showAlert(u"Saved"_s);
    ASSERT_TRUE(cardShown());
    ASSERT_TRUE(view.isVisible(u"alertCloseButton"_s));
    EXPECT_EQ(view.text(u"alertCloseButton"_s), Translations().close());
    view.click(u"alertCloseButton"_s);
    EXPECT_FALSE(cubit.active());
    EXPECT_TRUE(cardGone());
}

TEST_F(AlertPage, TypedTextReachesTheCubit) {
    std::optional<std::optional<QString>> result;
    runDetached([&]() -> QCoro::Task<void> {
        std::vector<AlertButton> buttons{{u"Cancel"_s, AlertButtonType::cancel}, {u"Save"_s, AlertButtonType::confirm}};
        AlertCubit::TextFieldOptions options;
        options.textFieldHint = u"Name"_s;
        result = co_await cubit.showAlertWithTextField(std::move(buttons), u"Leg"_s, u"Rename"_s, options);
    });
    ASSERT_TRUE(cardShown());
    ASSERT_TRUE(view.isVisible(u"alertTextField"_s));
    EXPECT_FALSE(view.isVisible(u"alertTextFieldLabel"_s));
    EXPECT_EQ(view.text(u"alertTextField"_s), u"Leg"_s);
    view.type(u"alertTextField"_s, u" day"_s);
    view.click(u"alertButton1"_s);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, u"Leg day"_s);

    // The next alert starts from its own initial text, not from what was typed.
    runDetached([&]() -> QCoro::Task<void> {
        std::vector<AlertButton> buttons{{u"Cancel"_s, AlertButtonType::cancel}, {u"Save"_s, AlertButtonType::confirm}};
        co_await cubit.showAlertWithTextField(std::move(buttons), u"Arm"_s, u"Rename"_s);
    }());
    ASSERT_TRUE(cardShown());
    EXPECT_EQ(view.text(u"alertTextField"_s), u"Arm"_s);
}

// Sizes are designed for 360 x 690: a window twice as wide doubles fonts and
// widths, and leaves heights alone.
TEST_F(AlertPage, ScalesWithTheWindow) {
    view.resize(360, 690);
    cubit.showAlert(u"Saved"_s, u"All good"_s);
    ASSERT_TRUE(cardShown());

    struct Sizes {
        int titleFont, messageFont;
        double cardWidth, textWidth, buttonWidth, buttonHeight;
    };
    const auto measure = [&] {
        return Sizes{view.property(u"alertTitle"_s, "font").value<QFont>().pixelSize(),
                     view.property(u"alertMessage"_s, "font").value<QFont>().pixelSize(),
                     view.item(u"alertCard"_s)->width(), view.item(u"alertTitle"_s)->width(),
                     view.item(u"alertCloseButton"_s)->width(), view.item(u"alertCloseButton"_s)->height()};
    };
    const Sizes design = measure();
    EXPECT_EQ(design.titleFont, 16);
    EXPECT_EQ(design.messageFont, 14);
    EXPECT_DOUBLE_EQ(design.cardWidth, 288);         // 80 % of the width
    EXPECT_DOUBLE_EQ(design.textWidth, 288 - 2 * 15);  // less the padding
    EXPECT_DOUBLE_EQ(design.buttonWidth, design.textWidth - 2 * 5);  // the whole row less its margins
    EXPECT_DOUBLE_EQ(design.buttonHeight, 50);

    view.resize(720, 690);
    ASSERT_TRUE(view.waitUntil([&] { return measure().titleFont != design.titleFont; }));
    const Sizes wide = measure();
    EXPECT_EQ(wide.titleFont, 32);
    EXPECT_EQ(wide.messageFont, 28);
    EXPECT_DOUBLE_EQ(wide.cardWidth, 2 * design.cardWidth);
    EXPECT_DOUBLE_EQ(wide.textWidth, 2 * design.textWidth);
    EXPECT_DOUBLE_EQ(wide.buttonWidth, 2 * design.buttonWidth);
    EXPECT_DOUBLE_EQ(wide.buttonHeight, design.buttonHeight);

    view.resize(720, 1380);
    ASSERT_TRUE(view.waitUntil([&] { return measure().buttonHeight != design.buttonHeight; }));
    EXPECT_DOUBLE_EQ(measure().buttonHeight, 100);
    EXPECT_EQ(measure().titleFont, 32);
}

// The card with its text field stays clear of the on-screen keyboard once the
// keyboard covers more than 40 of it: its area is shortened from below by
// the overlap less 40, so the centred card rises by half of that.
TEST_F(AlertPage, TextFieldCardKeepsClearOfTheKeyboard) {
    struct ClearKeyboard {
        ~ClearKeyboard() { KeyboardInset::setSimulatedInset(std::nullopt); }
    } clearAtEnd;
    runDetached([&]() -> QCoro::Task<void> {
        std::vector<AlertButton> buttons{{u"OK"_s, AlertButtonType::confirm}};
        co_await cubit.showAlertWithTextField(std::move(buttons), u"Leg"_s, u"Rename"_s);
    });
    ASSERT_TRUE(cardShown());
    ASSERT_TRUE(view.isVisible(u"alertTextField"_s));
    QQuickItem *card = view.item(u"alertCard"_s);
    const double bottom = card->parentItem()->mapToScene(QPointF(0, card->y() + card->height())).y();
    const double centre = card->parentItem()->mapToScene(QPointF(0, card->y() + card->height() / 2)).y();
    const double screen = view.window()->height();
    ASSERT_LT(bottom, screen);

    KeyboardInset::setSimulatedInset(screen - bottom + 30);  // covers 30 of the card
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(view.property(u"alertKeyboardAvoider"_s, "lift").toDouble(), 0);

    KeyboardInset::setSimulatedInset(screen - bottom + 100);  // covers 100
    EXPECT_DOUBLE_EQ(view.property(u"alertKeyboardAvoider"_s, "lift").toDouble(), 60);
    ASSERT_TRUE(view.waitForProperty(u"alertKeyboardAvoider"_s, "padding", 60.0));
    const double lifted = card->parentItem()->mapToScene(QPointF(0, card->y() + card->height() / 2)).y();
    EXPECT_NEAR(lifted, centre - 30, 0.5);

    KeyboardInset::setSimulatedInset(0);  // hidden again: back in place
    ASSERT_TRUE(view.waitForProperty(u"alertKeyboardAvoider"_s, "padding", 0.0));
    EXPECT_NEAR(card->parentItem()->mapToScene(QPointF(0, card->y() + card->height() / 2)).y(), centre, 0.5);
}

}  // namespace alert_page_test
