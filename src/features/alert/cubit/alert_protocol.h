#pragma once

// The app-wide alert as the other features use it: a message to read, or a
// question answered with one of its buttons. AlertCubit implements it.

#include "features/alert/cubit/alert_state.h"

#include <qcoro/qcorotask.h>

namespace korvella {

class AlertProtocol {
public:
    virtual ~AlertProtocol() = default;

    virtual void showAlert(const QString &title, const std::optional<QString> &message = std::nullopt) = 0;
    // Yes when a confirm button is pressed; no for cancel, a tap on the
    // background, or when a newer alert replaces this one unanswered.
    virtual QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton> buttons, const QString &title,
                                                        const std::optional<QString> &message = std::nullopt) = 0;
};

}  // namespace korvella
