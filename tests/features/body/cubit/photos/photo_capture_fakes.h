#pragma once

// The app-wide alert as the capture and import tests see it: the titles
// shown, in order; the confirmations answer no.

#include "features/alert/cubit/alert_protocol.h"

#include <QStringList>

namespace korvella::test {

class PhotoPageAlert : public AlertProtocol {
public:
    void showAlert(const QString &title, const std::optional<QString> &message) override {
        titles << title;
        messages << message.value_or(QString());
    }
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton>, const QString &, const std::optional<QString> &) override {
        co_return false;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>, const std::optional<QString> &,
                                                               const QString &, AlertTextFieldOptions) override {
        co_return std::nullopt;
    }
    QStringList titles;
    QStringList messages;  // one per title; empty for an alert without one
};

}  // namespace korvella::test
