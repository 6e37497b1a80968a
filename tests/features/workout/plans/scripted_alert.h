#pragma once

// An alert that answers every question with the scripted answer and records
// what it was asked.

#include "features/alert/cubit/alert_protocol.h"

#include <QStringList>

namespace korvella::test {

class ScriptedPlansAlert : public AlertProtocol {
public:
    void showAlert(const QString &title, const std::optional<QString> &message) override {
        titles << title;
        messages << message.value_or(QString());
    }
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton> buttons, const QString &title,
                                                const std::optional<QString> &message) override {
        titles << title;
        messages << message.value_or(QString());
        lastButtons = std::move(buttons);
        co_return confirm;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton> buttons,
                                                               const std::optional<QString> &initialText,
                                                               const QString &title, AlertTextFieldOptions) override {
        titles << title;
        prefilled = initialText;
        lastButtons = std::move(buttons);
        co_return std::optional<QString>(text);
    }
    bool confirm = false;
    std::optional<QString> text;
    std::optional<QString> prefilled;
    std::vector<AlertButton> lastButtons;
    QStringList titles;
    QStringList messages;
};

}  // namespace korvella::test
