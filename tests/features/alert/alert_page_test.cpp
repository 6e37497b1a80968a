#include "features/alert/cubit/alert_cubit.h"

#include "core/async.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

using namespace korvella;
using namespace Qt::StringLiterals;

namespace {
QVariantMap props(AlertCubit &cubit) { return {{u"cubit"_s, QVariant::fromValue(&cubit)}}; }
}  // namespace

TEST(AlertPage, ShowsStateHolderTextsAndButtons) {
    AlertCubit cubit([] { return u"Close"_s; });
    test::ViewHarness view;
    ASSERT_TRUE(view.load(u"features/alert/view/AlertPage.qml"_s, props(cubit)));
    EXPECT_FALSE(view.isVisible(u"alertCard"_s));

    std::optional<bool> answer;
    runDetached([&]() -> QCoro::Task<void> {
        std::vector<AlertButton> buttons{{u"Cancel"_s, AlertButtonType::cancel}, {u"Delete"_s, AlertButtonType::confirm}};
        answer = co_await cubit.showAlertWithConfirmation(std::move(buttons), u"Delete workout?"_s,
                                                          u"This cannot be undone."_s);
    });
    view.settle();
    EXPECT_TRUE(view.isVisible(u"alertCard"_s));
    EXPECT_EQ(view.text(u"alertTitle"_s), u"Delete workout?"_s);
    EXPECT_EQ(view.text(u"alertMessage"_s), u"This cannot be undone."_s);
    EXPECT_FALSE(view.isVisible(u"alertTextField"_s));
    EXPECT_EQ(view.text(u"alertButton0"_s), u"Cancel"_s);
    EXPECT_EQ(view.text(u"alertButton1"_s), u"Delete"_s);
    view.screenshot(u"alert_confirmation"_s);

    view.click(u"alertButton1"_s);
    EXPECT_EQ(answer, true);
    view.settle();
    EXPECT_FALSE(view.isVisible(u"alertCard"_s));
}

TEST(AlertPage, NewerAlertReplacesAndBackgroundCloses) {
    AlertCubit cubit([] { return u"Close"_s; });
    test::ViewHarness view;
    ASSERT_TRUE(view.load(u"features/alert/view/AlertPage.qml"_s, props(cubit)));
    cubit.showAlert(u"First"_s);
    cubit.showAlert(u"Second"_s, u"Newest wins"_s);
    view.settle();
    EXPECT_EQ(view.text(u"alertTitle"_s), u"Second"_s);
    EXPECT_EQ(view.text(u"alertButton0"_s), u"Close"_s);
    EXPECT_EQ(view.item(u"alertButton1"_s), nullptr);
    view.clickAt({5, 5});  // the dimmed background, outside the card
    view.settle();
    EXPECT_FALSE(cubit.active());
    EXPECT_FALSE(view.isVisible(u"alertCard"_s));
}

TEST(AlertPage, TypedTextReachesTheCubit) {
    AlertCubit cubit([] { return u"Close"_s; });
    test::ViewHarness view;
    ASSERT_TRUE(view.load(u"features/alert/view/AlertPage.qml"_s, props(cubit)));
    std::optional<std::optional<QString>> result;
    runDetached([&]() -> QCoro::Task<void> {
        std::vector<AlertButton> buttons{{u"Cancel"_s, AlertButtonType::cancel}, {u"Save"_s, AlertButtonType::confirm}};
        AlertCubit::TextFieldOptions options;
        options.textFieldHint = u"Name"_s;
        result = co_await cubit.showAlertWithTextField(std::move(buttons), u"Leg"_s, u"Rename"_s, options);
    });
    view.settle();
    ASSERT_TRUE(view.isVisible(u"alertTextField"_s));
    EXPECT_EQ(view.text(u"alertTextField"_s), u"Leg"_s);
    view.type(u"alertTextField"_s, u" day"_s);
    view.click(u"alertButton1"_s);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, u"Leg day"_s);
}
