#include "features/alert/cubit/alert_cubit.h"

#include "core/async.h"
#include "support/notify_checker.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace alert_cubit_test {

using namespace korvella;
using namespace Qt::StringLiterals;

namespace {
const std::vector<AlertButton> kCancelDelete{{u"Cancel"_s, AlertButtonType::cancel},
                                             {u"Delete"_s, AlertButtonType::confirm}};


// Starts the confirmation and records its answer when it arrives.
std::shared_ptr<std::optional<bool>> ask(AlertCubit &cubit, const QString &title = u"Delete?"_s) {
    auto answer = std::make_shared<std::optional<bool>>();
    runDetached([](AlertCubit &c, QString t, std::shared_ptr<std::optional<bool>> a) -> QCoro::Task<void> {
        *a = co_await c.showAlertWithConfirmation(kCancelDelete, t);
    }(cubit, title, answer));
    return answer;
}

struct AnswerCase {
    const char *name;
    std::function<void(AlertCubit &)> act;
    bool expected;
};
void PrintTo(const AnswerCase &c, std::ostream *os) { *os << c.name; }

class ConfirmationAnswer : public ::testing::TestWithParam<AnswerCase> {};
}  // namespace

TEST_P(ConfirmationAnswer, YieldsExpectedAnswerAndCloses) {
    AlertCubit cubit;
    auto answer = ask(cubit);
    EXPECT_TRUE(cubit.active());
    GetParam().act(cubit);
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ(**answer, GetParam().expected);
    EXPECT_FALSE(cubit.active());
}

INSTANTIATE_TEST_SUITE_P(Table, ConfirmationAnswer,
                         ::testing::Values(AnswerCase{"Background", [](AlertCubit &c) { c.tapBackground(); }, false},
                                           AnswerCase{"CancelButton", [](AlertCubit &c) { c.pressButton(0); }, false},
                                           AnswerCase{"ConfirmButton", [](AlertCubit &c) { c.pressButton(1); }, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AlertCubit, PlainAlertHasOneCloseButton) {
    AlertCubit cubit;
    cubit.showAlert(u"Saved"_s, u"All good"_s);
    EXPECT_TRUE(cubit.showsCloseButton());
    EXPECT_TRUE(cubit.buttonLabels().isEmpty());
    EXPECT_TRUE(cubit.hasMessage());
    cubit.pressButton(0);
    EXPECT_FALSE(cubit.active());
    EXPECT_FALSE(cubit.showsCloseButton());
}

namespace {
// What the page shows for each kind of alert: which buttons and whether the
// field's label is there.
struct ShownCase {
    const char *name;
    std::function<void(AlertCubit &)> show;
    bool closeButton;
    QStringList buttons;
    bool fieldLabel;
};
void PrintTo(const ShownCase &c, std::ostream *os) { *os << c.name; }
class AlertShows : public ::testing::TestWithParam<ShownCase> {};

void showField(AlertCubit &c, std::optional<QString> label, std::vector<AlertButton> buttons = kCancelDelete) {
    AlertCubit::TextFieldOptions options;
    options.textFieldLabel = std::move(label);
    runDetached([](AlertCubit &c, std::vector<AlertButton> b, AlertCubit::TextFieldOptions o) -> QCoro::Task<void> {
        co_await c.showAlertWithTextField(std::move(b), std::nullopt, u"Name"_s, std::move(o));
    }(c, std::move(buttons), std::move(options)));
}
}  // namespace

TEST_P(AlertShows, ButtonsAndFieldLabel) {
    const auto &c = GetParam();
    AlertCubit cubit;
    c.show(cubit);
    EXPECT_EQ(cubit.showsCloseButton(), c.closeButton);
    EXPECT_EQ(cubit.buttonLabels(), c.buttons);
    EXPECT_EQ(cubit.showsTextFieldLabel(), c.fieldLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AlertShows,
    ::testing::Values(
        ShownCase{"Inactive", [](AlertCubit &) {}, false, {}, false},
        ShownCase{"Plain", [](AlertCubit &c) { c.showAlert(u"Saved"_s); }, true, {}, false},
        ShownCase{"Confirmation", [](AlertCubit &c) { ask(c); }, false, {u"Cancel"_s, u"Delete"_s}, false},
        ShownCase{"ConfirmationWithoutButtons",
                  [](AlertCubit &c) {
                      runDetached([](AlertCubit &c) -> QCoro::Task<void> {
                          co_await c.showAlertWithConfirmation({}, u"Sure?"_s);
                      }(c));
                  },
                  true, {}, false},
        ShownCase{"FieldWithLabel", [](AlertCubit &c) { showField(c, u"Plan name"_s); }, false,
                  {u"Cancel"_s, u"Delete"_s}, true},
        ShownCase{"FieldWithEmptyLabel", [](AlertCubit &c) { showField(c, QString()); }, false,
                  {u"Cancel"_s, u"Delete"_s}, false},
        ShownCase{"FieldWithoutLabel", [](AlertCubit &c) { showField(c, std::nullopt); }, false,
                  {u"Cancel"_s, u"Delete"_s}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AlertCubit, VisibilitySignalsOnlyWhenItChanges) {
    AlertCubit cubit;
    QSignalSpy close(&cubit, &AlertCubit::showsCloseButtonChanged);
    QSignalSpy fieldLabel(&cubit, &AlertCubit::showsTextFieldLabelChanged);
    cubit.showAlert(u"First"_s);
    cubit.showAlert(u"Second"_s);  // still one close button: no signal
    EXPECT_EQ(close.count(), 1);
    showField(cubit, u"Label"_s);
    EXPECT_EQ(close.count(), 2);
    EXPECT_EQ(fieldLabel.count(), 1);
    cubit.closeAlert();
    EXPECT_EQ(close.count(), 2);
    EXPECT_EQ(fieldLabel.count(), 2);
}

TEST(AlertCubit, ReplacedConfirmationIsAnsweredNo) {
    AlertCubit cubit;
    auto first = ask(cubit, u"First?"_s);
    auto second = ask(cubit, u"Second?"_s);
    ASSERT_TRUE(first->has_value());
    EXPECT_FALSE(**first);
    EXPECT_FALSE(second->has_value());
    EXPECT_EQ(cubit.title(), u"Second?"_s);
    cubit.showAlert(u"Plain"_s);
    ASSERT_TRUE(second->has_value());
    EXPECT_FALSE(**second);
}

TEST(AlertCubit, EqualAlertKeepsButtonsShown) {
    AlertCubit cubit;
    QSignalSpy titles(&cubit, &AlertCubit::titleChanged);
    ask(cubit, u"Same"_s);
    runDetached([](AlertCubit &c) -> QCoro::Task<void> {
        std::vector<AlertButton> buttons{{u"No"_s, AlertButtonType::cancel}};
        co_await c.showAlertWithConfirmation(std::move(buttons), u"Same"_s);
    }(cubit));
    EXPECT_EQ(cubit.buttonLabels(), (QStringList{u"Cancel"_s, u"Delete"_s}));
    EXPECT_EQ(titles.count(), 1);
}

TEST(AlertCubit, TextFieldAnswers) {
    struct Case {
        std::optional<QString> initial;
        std::optional<QString> typed;
        bool confirm;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {u"Push"_s, std::nullopt, true, u"Push"_s},  // untouched: initial text
        {std::nullopt, std::nullopt, true, std::nullopt},                      // no initial text: absent
        {u"Push"_s, QString(), true, QString()},                  // emptied: empty, not absent
        {u"Push"_s, u"Pull"_s, false, std::nullopt}, // cancelled
    };
    for (const auto &c : cases) {
        AlertCubit cubit;
        std::optional<std::optional<QString>> result;
        runDetached([&]() -> QCoro::Task<void> {
            result = co_await cubit.showAlertWithTextField(kCancelDelete, c.initial, u"Name"_s);
        });
        if (c.typed) cubit.setText(*c.typed);
        cubit.confirmAlert(c.confirm);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(*result, c.expected);
        EXPECT_EQ(result->has_value(), c.expected.has_value());
    }
}

// Every QML property signals exactly the changes of its own value.
TEST(AlertCubit, EachPropertySignalsExactlyItsOwnChanges) {
    AlertCubit cubit;
    test::NotifyChecker checker(&cubit);
    ASSERT_GE(checker.properties().size(), 9);
    const std::vector<std::pair<const char *, std::function<void()>>> steps{
        {"plain", [&] { cubit.showAlert(u"Saved"_s); }},
        {"same plain", [&] { cubit.showAlert(u"Saved"_s); }},
        {"with message", [&] { cubit.showAlert(u"Saved"_s, u"All good"_s); }},
        {"empty message", [&] { cubit.showAlert(u"Saved"_s, QString()); }},
        {"confirmation", [&] { ask(cubit, u"Delete?"_s); }},
        {"text field",
         [&] {
             runDetached([&cubit]() -> QCoro::Task<void> {
                 co_await cubit.showAlertWithTextField(kCancelDelete, u"Push"_s, u"Name"_s,
                                                       {.message = std::nullopt, .textFieldHint = u"hint"_s,
                                                        .textFieldLabel = u"label"_s});
             });
         }},
        {"cancelled", [&] { cubit.pressButton(0); }},
        {"closed again", [&] { cubit.closeAlert(); }},
    };
    for (const auto &[name, step] : steps) {
        step();
        EXPECT_EQ(checker.mismatches(), QStringList{}) << name;
    }
}

}  // namespace alert_cubit_test
