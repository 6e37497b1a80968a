// The password-reset sheet's holder: validation with its haptic, the sending
// flag, the 30-second limit, the overlay, the success dialog whose close pops
// the sheet, and a sheet that goes while its request runs.

#include "accounts/accounts_fixture.h"

#include "services/authentication/korvella_auth_exception.h"
#include "features/account/view/forgot_password_controller.h"
#include "platform/apple/haptics.h"
#include "ui/adaptive_dialog.h"
#include "ui/progress_overlay_protocol.h"

#include <QPointer>
#include <QSignalSpy>

namespace korvella::test::forgot_password_controller_test {
namespace {

struct RecordingOverlay : ProgressOverlayProtocol {
    void show(ProgressOverlayStyle style, const QString &text) override {
        calls << (style == ProgressOverlayStyle::loading   ? QStringLiteral("loading:")
                  : style == ProgressOverlayStyle::failure ? QStringLiteral("failure:")
                                                           : QStringLiteral("other:")) +
                     text;
    }
    void dismiss() override { calls << QStringLiteral("dismiss"); }
    QStringList calls;
};

// Shows a dialog that the person closes one second later (virtual time).
struct FakeDialogs : AdaptiveDialogPresenterProtocol {
    explicit FakeDialogs(Scheduler &s, QStringList &events) : scheduler(s), events(events) {}
    QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest request) override {
        shown.push_back(request);
        events << QStringLiteral("dialog");
        co_await sleepFor(std::chrono::seconds(1), scheduler);
        events << QStringLiteral("dialog closed");
        co_return QStringLiteral("close");
    }
    Scheduler &scheduler;
    QStringList &events;
    std::vector<AdaptiveDialogRequest> shown;
};

// How the fake request ends.
enum class Outcome { sent, authError, otherError, never, late };

class ForgotPasswordTest : public AccountsTest {
protected:
    ForgotPasswordController *make(const QString &address, Outcome outcome = Outcome::sent) {
        ForgotPasswordServices services;
        services.sendPasswordReset = [this, outcome](QString to) -> QCoro::Task<void> {
            sent << to;
            switch (outcome) {
            case Outcome::sent:
                co_await sleepFor(std::chrono::seconds(2), time);
                co_return;
            case Outcome::authError:
                co_await sleepFor(std::chrono::seconds(2), time);
                throw KorvellaAuthException(QStringLiteral("No user found with this email."));
            case Outcome::otherError:
                throw std::runtime_error("socket closed");
            case Outcome::never:
                co_await sleepFor(std::chrono::hours(1), time);
                co_return;
            case Outcome::late:
                co_await sleepFor(std::chrono::seconds(31), time);
                co_return;
            }
        };
        services.overlay = &overlay;
        services.dialogs = dialogs;
        services.popSheet = [this] { events << QStringLiteral("pop"); };
        services.haptics = &haptics;
        services.scheduler = &time;
        controller = new ForgotPasswordController(address, std::move(services));
        return controller;
    }

    QStringList sent;
    QStringList events;
    RecordingOverlay overlay;
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>(time, events);
    RecordingHaptics haptics;
    QPointer<ForgotPasswordController> controller;
};

TEST_F(ForgotPasswordTest, AnInvalidAddressShowsItsErrorWithAHeavyHapticAndSendsNothing) {
    EXPECT_EQ(ForgotPasswordController::initialAddress(QStringLiteral("not-an-address")), QString());
    EXPECT_EQ(ForgotPasswordController::initialAddress(QStringLiteral("ann@example.com")),
              QStringLiteral("ann@example.com"));
    auto *c = make(ForgotPasswordController::initialAddress(QStringLiteral("ann@")));
    EXPECT_EQ(c->email(), QString());
    EXPECT_FALSE(c->hasError());  // nothing is validated before the tap
    c->resetPassword();
    EXPECT_EQ(c->errorText(), QStringLiteral("Please enter your email"));
    EXPECT_EQ(haptics.impacts(), (QList<HapticImpact>{HapticImpact::Heavy}));
    // No automatic validation: typing keeps the old error until the next tap.
    c->setEmail(QStringLiteral("a@b"));
    EXPECT_EQ(c->errorText(), QStringLiteral("Please enter your email"));
    c->resetPassword();
    EXPECT_EQ(c->errorText(), QStringLiteral("Please enter a valid email"));
    // A Kelvin sign is refused, never lower-cased into "k".
    c->setEmail(QStringLiteral("\u212a@x.com"));
    c->resetPassword();
    EXPECT_EQ(c->errorText(), QStringLiteral("Please enter a valid email"));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_TRUE(overlay.calls.isEmpty());
    EXPECT_FALSE(c->isSending());
    delete c;
}

TEST_F(ForgotPasswordTest, SuccessShowsTheDialogWhoseCloseThenPopsTheSheetAndClearsTheFlag) {
    auto *c = make(QStringLiteral(" USER@X.COM "));
    c->resetPassword();
    EXPECT_TRUE(c->isSending());
    EXPECT_FALSE(c->hasError());
    c->resetPassword();  // a second tap while sending does nothing
    EXPECT_EQ(sent, QStringList{QStringLiteral("user@x.com")});
    EXPECT_EQ(overlay.calls, QStringList{QStringLiteral("loading:Loading")});
    time.advance(std::chrono::seconds(2));
    EXPECT_EQ(overlay.calls, (QStringList{QStringLiteral("loading:Loading"), QStringLiteral("dismiss")}));
    ASSERT_EQ(dialogs->shown.size(), 1u);
    const AdaptiveDialogRequest &dialog = dialogs->shown[0];
    EXPECT_EQ(dialog.title, QStringLiteral("Success"));
    EXPECT_EQ(dialog.message, QStringLiteral("Password reset link has been sent to your email."));
    ASSERT_EQ(dialog.actions.size(), 1u);
    EXPECT_EQ(dialog.actions[0].label, QStringLiteral("Close"));
    EXPECT_EQ(dialog.navigator, DialogNavigator::root);
    EXPECT_FALSE(dialog.barrierDismissible);
    EXPECT_TRUE(c->isSending());  // until the dialog has closed
    time.advance(std::chrono::seconds(1));
    EXPECT_EQ(events, (QStringList{QStringLiteral("dialog"), QStringLiteral("dialog closed"), QStringLiteral("pop")}));
    EXPECT_FALSE(c->isSending());
    EXPECT_TRUE(haptics.impacts().isEmpty());
    delete c;
}

struct FailureCase {
    const char *name;
    Outcome outcome;
    std::chrono::seconds wait;
    const char *message;
};
void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

const FailureCase kFailures[] = {
    {"AuthException", Outcome::authError, std::chrono::seconds(2), "No user found with this email."},
    {"OtherError", Outcome::otherError, std::chrono::seconds(0), "Error"},
    {"NoAnswerIn30s", Outcome::never, std::chrono::seconds(30),
     "There was an error with your authentication, please check your connection and try again"},
    {"SentAfter31s", Outcome::late, std::chrono::seconds(30),
     "There was an error with your authentication, please check your connection and try again"},
};

class ForgotPasswordFailure : public ForgotPasswordTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ForgotPasswordFailure, ShowsTheMessageInTheOverlayWithAHeavyHaptic) {
    const FailureCase &c = GetParam();
    auto *sheet = make(QStringLiteral("ann@example.com"), c.outcome);
    sheet->resetPassword();
    time.advance(c.wait - std::chrono::milliseconds(1));
    QCoreApplication::processEvents();
    if (c.wait.count() > 0) {
        EXPECT_TRUE(sheet->isSending());
    }
    time.advance(std::chrono::milliseconds(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay.calls, (QStringList{QStringLiteral("loading:Loading"),
                                          QStringLiteral("failure:") + QString::fromUtf8(c.message)}));
    EXPECT_EQ(haptics.impacts(), (QList<HapticImpact>{HapticImpact::Heavy}));
    EXPECT_FALSE(sheet->isSending());
    // A mail sent after the limit changes nothing.
    time.advance(std::chrono::hours(2));
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(overlay.calls.size(), 2);
    delete sheet;
}
INSTANTIATE_TEST_SUITE_P(Cases, ForgotPasswordFailure, ::testing::ValuesIn(kFailures),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ForgotPasswordTest, ASheetDraggedShutMidRequestShowsNoDialogLeavesTheFlagAndStillDismisses) {
    auto *c = make(QStringLiteral("ann@example.com"));
    QSignalSpy flag(c, &ForgotPasswordController::isSendingChanged);
    c->resetPassword();
    ASSERT_EQ(flag.count(), 1);
    c->pop();  // dragged to its minimum
    c->sheetClosed();
    EXPECT_EQ(events, QStringList{QStringLiteral("pop")});
    EXPECT_TRUE(controller);  // kept until its request ends
    time.advance(std::chrono::seconds(2));
    QCoreApplication::processEvents();
    EXPECT_EQ(overlay.calls, (QStringList{QStringLiteral("loading:Loading"), QStringLiteral("dismiss")}));
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(flag.count(), 1);  // untouched
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(controller);
    // An idle sheet that goes is deleted at once.
    auto *idle = make(QString());
    idle->sheetClosed();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(controller);
}

TEST_F(ForgotPasswordTest, TheUserServiceSendsTheNormalisedAddressToTheOutbox) {
    signUp(QStringLiteral("user@x.com"));
    awaitTask(backend->signOut());
    UserService &users = makeUserService();
    ForgotPasswordServices services;
    services.sendPasswordReset = [&users](QString to) { return users.sendPasswordReset(std::move(to)); };
    services.overlay = &overlay;
    services.dialogs = dialogs;
    services.popSheet = [this] { events << QStringLiteral("pop"); };
    services.haptics = &haptics;
    services.scheduler = &time;
    auto *c = new ForgotPasswordController(QStringLiteral(" USER@X.COM "), std::move(services));
    c->resetPassword();
    ASSERT_TRUE(waitUntil([&] { return !dialogs->shown.empty(); }));
    const auto messages = outbox();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["kind"], "resetPassword");
    EXPECT_EQ(messages[0]["to"], "user@x.com");
    time.advance(std::chrono::seconds(1));
    EXPECT_FALSE(c->isSending());
    delete c;
}

}  // namespace
}  // namespace korvella::test::forgot_password_controller_test
