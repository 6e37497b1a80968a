#pragma once

// The app-wide alert as the other features use it: a message to read, or a
// question answered with one of its buttons. AlertCubit implements it.

#include "features/alert/cubit/alert_state.h"

#include <qcoro/qcorotask.h>

namespace korvella {

// What a text-field alert shows besides its title and buttons.
struct AlertTextFieldOptions {
    std::optional<QString> message;
    std::optional<QString> textFieldHint;
    std::optional<QString> textFieldLabel;
};

class AlertProtocol {
public:
    virtual ~AlertProtocol() = default;

    virtual void showAlert(const QString &title, const std::optional<QString> &message = std::nullopt) = 0;
    // Yes when a confirm button is pressed; no for cancel, a tap on the
    // background, or when a newer alert replaces this one unanswered.
    virtual QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton> buttons, const QString &title,
                                                        const std::optional<QString> &message = std::nullopt) = 0;
    // The field's text when confirmed, none otherwise.
    virtual QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton> buttons,
                                                                       const std::optional<QString> &initialText,
                                                                       const QString &title,
                                                                       AlertTextFieldOptions options = {}) = 0;
};

}  // namespace korvella
