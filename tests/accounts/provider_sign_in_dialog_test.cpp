// The desktop's provider sign-in dialog, driven headless.

#include "services/authentication/provider_sign_in_dialog.h"
#include "core/async.h"
#include "support/view_harness.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QWindow>

#include <gtest/gtest.h>

namespace korvella::test::provider_sign_in_dialog_test {
namespace {

// Finds an item of the dialog window by its objectName.
QObject *item(QObject *window, const char *name) { return window->findChild<QObject *>(QString::fromLatin1(name)); }

TEST(ProviderSignInDialog, TypedAccountIsTheAnswerAndCancelGivesNone) {
    ViewHarness harness;
    DialogProviderSignInPrompt prompt(harness.engine());
    std::optional<std::optional<ProviderProfile>> result;
    runDetached([&]() -> QCoro::Task<void> {
        const QStringList scopes{QStringLiteral("email"), QStringLiteral("name")};
        result = co_await prompt.ask(AuthProvider::apple, scopes);
    });
    ASSERT_TRUE(harness.waitUntil([&] { return !QGuiApplication::topLevelWindows().isEmpty(); }));
    QWindow *window = nullptr;
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        if (w->title() == QStringLiteral("Sign in with Apple")) window = w;
    }
    ASSERT_TRUE(window);
    QObject *accept = item(window, "acceptButton");
    QObject *email = item(window, "emailField");
    QObject *name = item(window, "nameField");
    ASSERT_TRUE(accept && email && name);
    EXPECT_FALSE(accept->property("enabled").toBool());  // nothing typed yet
    EXPECT_TRUE(name->property("visible").toBool());     // the name scope was asked for
    email->setProperty("text", QStringLiteral(" zoe@example.com "));
    QMetaObject::invokeMethod(email, "textEdited");
    name->setProperty("text", QStringLiteral("Zoe"));
    QMetaObject::invokeMethod(name, "textEdited");
    EXPECT_TRUE(accept->property("enabled").toBool());
    QMetaObject::invokeMethod(accept, "clicked");
    ASSERT_TRUE(harness.waitUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(*result);
    EXPECT_EQ((*result)->email, QStringLiteral("zoe@example.com"));
    EXPECT_EQ((*result)->name, QStringLiteral("Zoe"));

    result.reset();
    runDetached([&]() -> QCoro::Task<void> {
        const QStringList scopes{QStringLiteral("email")};
        result = co_await prompt.ask(AuthProvider::google, scopes);
    });
    QWindow *google = nullptr;
    ASSERT_TRUE(harness.waitUntil([&] {
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (w->title() == QStringLiteral("Continue with Google") && w->isVisible()) google = w;
        }
        return google != nullptr;
    }));
    EXPECT_FALSE(item(google, "nameField")->property("visible").toBool());
    QMetaObject::invokeMethod(item(google, "cancelButton"), "clicked");
    ASSERT_TRUE(harness.waitUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
}

}  // namespace
}  // namespace korvella::test::provider_sign_in_dialog_test
