#include "features/account/view/authentication_page_controller.h"

#include "core/async.h"
#include "core/korvella_logger.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "ui/adaptive_dialog.h"
#include "ui/progress_overlay_protocol.h"

namespace korvella {

namespace {

constexpr const char *kDeleteAnswer = "true";

// After a successful authentication: the overlay goes, the health store is
// asked (whatever it answers), the sheet pops with true, and a login then
// puts the home page under it. Runs on after the sheet has gone.
QCoro::Task<void> finishSuccess(AuthenticationPageActions actions, bool login) {
    if (actions.overlay) actions.overlay->dismiss();
    if (actions.authorizeHealthKit) {
        try {
            co_await actions.authorizeHealthKit();
        } catch (...) {
            KorvellaLogger::log(QStringLiteral("[AuthenticationPage] health access request failed: ") +
                                    describeCurrentException(),
                                EKorvellaLoggerLevels::warning);
        }
    }
    if (actions.popSheet) actions.popSheet(QVariant(true));
    // A sheet that could not pop stands in place of a page: home comes
    // instead of leaving the signed-in user on it.
    const bool stayed = actions.sheetStillOnTop && actions.sheetStillOnTop();
    if ((login || stayed) && actions.replaceRootWithHome) actions.replaceRootWithHome();
}

// The delete-data road: the dialog, then the holder's deletion; when it
// succeeded the sheet pops, the landing page replaces the route under it,
// the coach hides and a medium haptic plays.
QCoro::Task<void> deleteDataRoad(AuthenticationPageActions actions, QPointer<AuthenticationCubit> cubit) {
    if (!actions.dialogs) co_return;
    AdaptiveDialogRequest request;
    request.title = Translations().deleting_data();
    request.message = Translations().deleting_data_message();
    request.actions = {{Translations().cancel(), QStringLiteral("false"), false, false},
                       {Translations().delete_(), QLatin1String(kDeleteAnswer), true, false}};
    request.barrierDismissible = true;
    request.navigator = DialogNavigator::root;
    const std::optional<QString> answer = co_await actions.dialogs->showAdaptiveDialog(request);
    if (answer != QLatin1String(kDeleteAnswer) || !cubit) co_return;
    auto deletion = cubit->onDeleteDataConfirmed();
    const bool deleted = co_await std::move(deletion);
    if (!deleted) co_return;
    if (actions.popSheet) actions.popSheet(QVariant());
    if (actions.replaceRootWithLanding) actions.replaceRootWithLanding();
    if (actions.coach) actions.coach->hideAssistant();
    actions.haptics->mediumImpact();
}

}  // namespace

AuthenticationPageController::AuthenticationPageController(AuthenticationCubit *cubit,
                                                           AuthenticationPageOptions options,
                                                           std::optional<QString> localUserId,
                                                           AuthenticationPageActions actions, QObject *parent)
    : QObject(parent),
      cubit_(cubit),
      options_(std::move(options)),
      localIdStored_(localUserId && !localUserId->isEmpty()),
      layout_(layoutFor(localIdStored_, options_.preventDismiss)),
      actions_(std::move(actions)),
      last_(cubit->state()) {
    requiredHaptics(actions_.haptics, "AuthenticationPageController");
    cubit->listen(this, [this](const AuthenticationState &next) { follow(next); });
    connect(cubit, &CubitBase::closedChanged, this, &AuthenticationPageController::providerButtonsEnabledChanged);
}

AuthenticationPageController::~AuthenticationPageController() = default;

SheetLayout AuthenticationPageController::layoutFor(bool localIdStored, bool preventDismiss) {
    SheetLayout layout;
    layout.entranceStart = localIdStored ? 1.0 : 0.0;
    layout.initialExtent = 0.85;
    layout.minExtent = preventDismiss ? 0.85 : 0.65;
    layout.showsDeleteButton = localIdStored;
    return layout;
}

bool AuthenticationPageController::dragCloses(bool preventDismiss, bool localIdStored, double extent,
                                              double minExtent) {
    return !preventDismiss && !localIdStored && extent <= minExtent;
}

QString AuthenticationPageController::titleFor(const std::optional<QString> &customTitle, EAuthenticationView view) {
    if (customTitle) return *customTitle;
    return view == EAuthenticationView::login ? Translations().welcome_back() : Translations().create_your_account();
}

SheetReaction AuthenticationPageController::reactionTo(const AuthenticationState &before,
                                                       const AuthenticationState &after) {
    const bool statusChanged = before.status != after.status;
    const bool newFailure = after.status == SubmissionStatus::failure &&
                            before.status == SubmissionStatus::failure && before.errorMessage != after.errorMessage;
    if (!statusChanged && !newFailure) return {};
    switch (after.status) {
    case SubmissionStatus::inProgress:
        return {SheetReaction::Kind::loading, Translations().loading()};
    case SubmissionStatus::failure:
        return {SheetReaction::Kind::toast,
                after.errorMessage.value_or(Translations().authentication_error_description())};
    case SubmissionStatus::initial:
        return {SheetReaction::Kind::dismiss, {}};
    case SubmissionStatus::success:
        return {SheetReaction::Kind::success, {}};
    }
    return {};
}

QString AuthenticationPageController::forgotPasswordAddress(const AuthenticationState &state) {
    return state.email.isValid() ? state.email.value() : QString();
}

QString AuthenticationPageController::title() const {
    return titleFor(options_.customTitle, cubit_ ? cubit_->state().view : last_.view);
}

QString AuthenticationPageController::submitLabel() const {
    return last_.view == EAuthenticationView::login ? Translations().log_in() : Translations().sign_up();
}

QString AuthenticationPageController::passwordAutofillHint() const {
    return last_.view == EAuthenticationView::login ? QStringLiteral("password") : QStringLiteral("newPassword");
}

void AuthenticationPageController::follow(const AuthenticationState &next) {
    const AuthenticationState before = std::exchange(last_, next);
    const SheetReaction reaction = reactionTo(before, next);
    switch (reaction.kind) {
    case SheetReaction::Kind::none:
        return;
    case SheetReaction::Kind::loading:
        if (actions_.overlay) actions_.overlay->show(ProgressOverlayStyle::loading, reaction.text);
        Q_EMIT focusRemoved();
        return;
    case SheetReaction::Kind::toast:
        if (actions_.overlay) actions_.overlay->show(ProgressOverlayStyle::toast, reaction.text);
        return;
    case SheetReaction::Kind::dismiss:
        if (actions_.overlay) actions_.overlay->dismiss();
        return;
    case SheetReaction::Kind::success:
        runDetached(finishSuccess(actions_, next.view == EAuthenticationView::login));
        return;
    }
}

void AuthenticationPageController::pop() {
    if (dragCloses(options_.preventDismiss, localIdStored_, layout_.minExtent, layout_.minExtent) &&
        actions_.popSheet) {
        actions_.popSheet(QVariant());
    }
}

void AuthenticationPageController::forgotPassword() {
    if (actions_.pushForgotPassword) actions_.pushForgotPassword(forgotPasswordAddress(last_));
}

void AuthenticationPageController::deleteData() { runDetached(deleteDataRoad(actions_, cubit_)); }

void AuthenticationPageController::sheetClosed() {
    if (cubit_) cubit_->release();
    deleteLater();
}

}  // namespace korvella
