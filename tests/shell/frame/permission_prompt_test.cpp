// The platform's permission questions inside the app window: the holder's
// queue and answers, and the view pressed as a person presses it.

#include "shell/frame/permission_prompt_controller.h"
#include "core/async.h"
#include "l10n/translations.h"
#include "support/view_harness.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace korvella;
using namespace korvella::test;

namespace {

PermissionPromptTexts texts(const char *title) {
    return {QString::fromLatin1(title), QStringLiteral("Why we ask"), QStringLiteral("No"), QStringLiteral("Yes")};
}

// Asks `controller` without waiting; `answer` receives the answer, `failed`
// the question's failure.
void askDetached(PermissionPromptController &controller, PermissionPromptTexts question, std::optional<bool> &answer,
                 bool *failed = nullptr) {
    runDetached([task = controller.ask(std::move(question)), &answer, failed]() mutable -> QCoro::Task<void> {
        try {
            answer = co_await std::move(task);
        } catch (const PermissionPromptClosed &) {
            if (failed) *failed = true;
        }
    });
}

struct ButtonCase {
    const char *name;
    const char *button;
    bool allowed;
};
void PrintTo(const ButtonCase &c, std::ostream *os) { *os << c.name; }

class PermissionPromptView : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(PermissionPromptView, AButtonPressedWhileTheAskerWaitsAnswersAndTheViewLivesOn) {
    const ButtonCase c = GetParam();
    PermissionPromptController controller;
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("shell/frame/PermissionPrompt.qml"),
                          {{QStringLiteral("controller"), QVariant::fromValue(&controller)}}));
    EXPECT_FALSE(view.isVisible(QStringLiteral("permissionPromptCard")));

    std::optional<bool> answer;
    askDetached(controller, trackingPermissionPromptTexts(), answer);
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("permissionPromptCard"), "opacity", 1.0));
    // The catalogue's texts, as the view shows them.
    EXPECT_EQ(view.text(QStringLiteral("permissionPromptTitle")), Translations().tracking_permission_title());
    EXPECT_EQ(view.text(QStringLiteral("permissionPromptMessage")), Translations().tracking_permission_message());
    EXPECT_EQ(view.property(QStringLiteral("permissionPromptDenyButton"), "text").toString(),
              Translations().tracking_permission_deny());
    EXPECT_EQ(view.property(QStringLiteral("permissionPromptAllowButton"), "text").toString(),
              Translations().tracking_permission_allow());

    view.screenshot(QStringLiteral("permission_prompt_tracking"));

    // A tap beside the card answers nothing.
    view.clickAt(QPointF(2, 2));
    EXPECT_TRUE(controller.active());

    view.click(QString::fromLatin1(c.button));
    ASSERT_TRUE(view.waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, c.allowed);
    EXPECT_FALSE(controller.active());
    ASSERT_TRUE(view.waitUntil([&] { return !view.isVisible(QStringLiteral("permissionPromptCard")); }));
    // The page is still whole and takes the next question.
    std::optional<bool> next;
    askDetached(controller, texts("Again?"), next);
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("permissionPromptCard"), "opacity", 1.0));
    EXPECT_EQ(view.text(QStringLiteral("permissionPromptTitle")), QStringLiteral("Again?"));
    view.click(QString::fromLatin1(c.button));
    ASSERT_TRUE(view.waitUntil([&] { return next.has_value(); }));
    EXPECT_EQ(*next, c.allowed);
}

const ButtonCase kButtons[] = {
    {"Allow", "permissionPromptAllowButton", true},
    {"Deny", "permissionPromptDenyButton", false},
};
INSTANTIATE_TEST_SUITE_P(Buttons, PermissionPromptView, ::testing::ValuesIn(kButtons),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PermissionPromptController, QuestionsComeOneAtATimeAndTheirAnswersOnTheNextTurn) {
    PermissionPromptController controller;
    std::optional<bool> first;
    std::optional<bool> second;
    askDetached(controller, texts("First?"), first);
    askDetached(controller, texts("Second?"), second);
    EXPECT_TRUE(controller.active());
    EXPECT_EQ(controller.title(), QStringLiteral("First?"));
    EXPECT_EQ(controller.waitingCount(), 1);

    controller.answer(false);
    // The next question shows at once; the asker resumes only on the next
    // turn, after the handler that answered has returned.
    EXPECT_EQ(controller.title(), QStringLiteral("Second?"));
    EXPECT_FALSE(first.has_value());
    QCoreApplication::processEvents();
    EXPECT_EQ(first, false);

    controller.answer(true);
    controller.answer(false);  // nothing is shown any more: ignored
    QCoreApplication::processEvents();
    EXPECT_EQ(second, true);
    EXPECT_FALSE(controller.active());
    EXPECT_EQ(controller.waitingCount(), 0);
}

TEST(PermissionPromptController, QuestionsLeftOpenWhenTheFrameGoesFailOnTheNextTurn) {
    auto controller = std::make_unique<PermissionPromptController>();
    std::optional<bool> shown;
    std::optional<bool> waiting;
    bool shownFailed = false;
    bool waitingFailed = false;
    askDetached(*controller, texts("Shown?"), shown, &shownFailed);
    askDetached(*controller, texts("Waiting?"), waiting, &waitingFailed);
    controller.reset();
    EXPECT_FALSE(shownFailed);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shownFailed);
    EXPECT_TRUE(waitingFailed);
    EXPECT_FALSE(shown.has_value());
    EXPECT_FALSE(waiting.has_value());
}

}  // namespace
