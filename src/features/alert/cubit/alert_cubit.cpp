#include "features/alert/cubit/alert_cubit.h"
#include "core/async.h"

namespace korvella {

AlertCubit::AlertCubit(QObject *parent) : Cubit(AlertState::inactive(), parent) {}

AlertCubit::~AlertCubit() {
    // Nobody is left to answer: callers waiting on a confirmation get no.
    answerPending(false);
}

void AlertCubit::showAlert(const QString &title, const std::optional<QString> &message) {
    answerPending(false);
    AlertState s;
    s.active = true;
    s.title = title;
    s.message = message;
    emit(std::move(s));
}

QCoro::Task<bool> AlertCubit::showAlertWithConfirmation(std::vector<AlertButton> buttons, const QString &title,
                                                        const std::optional<QString> &message) {
    AlertState s;
    s.active = true;
    s.title = title;
    s.message = message;
    s.isConfirmation = true;
    s.buttons = std::move(buttons);
    auto answer = newPendingAnswer().future();
    emit(std::move(s));
    co_return co_await std::move(answer);
}

QCoro::Task<std::optional<QString>> AlertCubit::showAlertWithTextField(std::vector<AlertButton> buttons,
                                                                       const std::optional<QString> &initialText,
                                                                       const QString &title,
                                                                       TextFieldOptions options) {
    AlertState s;
    s.active = true;
    s.title = title;
    s.message = options.message;
    s.isConfirmation = true;
    s.hasTextField = true;
    s.buttons = std::move(buttons);
    s.textFieldHint = options.textFieldHint;
    s.textFieldLabel = options.textFieldLabel;
    s.textFieldInitialValue = initialText;
    auto answer = newPendingAnswer().future();
    currentText_ = initialText;
    emit(std::move(s));
    const bool yes = co_await std::move(answer);
    if (!yes) co_return std::nullopt;
    co_return copied(currentText_);
}

void AlertCubit::confirmAlert(bool answer) {
    // Close first so that a caller resuming on the answer may show the next alert.
    auto pending = std::exchange(pending_, std::nullopt);
    closeAlert();
    if (pending) pending->complete(answer);
}

void AlertCubit::closeAlert() { emit(AlertState::inactive()); }

void AlertCubit::pressButton(int index) {
    const auto &buttons = state().buttons;
    if (buttons.empty()) {
        closeAlert();
        return;
    }
    if (index < 0 || index >= int(buttons.size())) return;
    confirmAlert(buttons[size_t(index)].type == AlertButtonType::confirm);
}

void AlertCubit::tapBackground() {
    if (state().isConfirmation) {
        confirmAlert(false);
    } else {
        closeAlert();
    }
}

QStringList AlertCubit::labelsFor(const AlertState &s) {
    if (!s.active) return {};
    QStringList labels;
    for (const auto &b : s.buttons) labels << b.label;
    return labels;
}

Completer<bool> &AlertCubit::newPendingAnswer() {
    answerPending(false);
    pending_.emplace();
    return *pending_;
}

void AlertCubit::answerPending(bool answer) {
    if (auto pending = std::exchange(pending_, std::nullopt)) pending->complete(answer);
}

}  // namespace korvella
