#pragma once

#include "features/alert/cubit/alert_protocol.h"
#include "features/alert/cubit/alert_state.h"

#include "core/completer.h"
#include "core/cubit.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

// The app-wide alert: one at a time, the latest replacing the former.
class AlertCubit : public Cubit<AlertState>, public AlertProtocol {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created once by the app root")
    KORVELLA_STATE_PROPERTY(bool, active, s.active)
    KORVELLA_STATE_PROPERTY(QString, title, s.title)
    KORVELLA_STATE_PROPERTY(QString, message, s.message.value_or(QString()))
    KORVELLA_STATE_PROPERTY(bool, hasMessage, s.message.has_value())
    KORVELLA_STATE_PROPERTY(bool, hasTextField, s.hasTextField)
    KORVELLA_STATE_PROPERTY(QString, textFieldHint, s.textFieldHint.value_or(QString()))
    KORVELLA_STATE_PROPERTY(QString, textFieldLabel, s.textFieldLabel.value_or(QString()))
    KORVELLA_STATE_PROPERTY(QString, textFieldInitialValue, s.textFieldInitialValue.value_or(QString()))
    KORVELLA_STATE_PROPERTY(bool, showsTextFieldLabel, s.hasTextField && !s.textFieldLabel.value_or(QString()).isEmpty())
    // Labels of the alert's own buttons, left to right.
    KORVELLA_STATE_PROPERTY(QStringList, buttonLabels, labelsFor(s))
    // An active alert without buttons shows one close button in their place.
    KORVELLA_STATE_PROPERTY(bool, showsCloseButton, s.active && s.buttons.empty())

public:
    explicit AlertCubit(QObject *parent = nullptr);
    ~AlertCubit() override;

    void showAlert(const QString &title, const std::optional<QString> &message = std::nullopt) override;
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton> buttons, const QString &title,
                                                const std::optional<QString> &message = std::nullopt) override;
    using TextFieldOptions = AlertTextFieldOptions;
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton> buttons,
                                                               const std::optional<QString> &initialText,
                                                               const QString &title,
                                                               TextFieldOptions options = {}) override;

    Q_INVOKABLE void confirmAlert(bool answer);
    Q_INVOKABLE void closeAlert();
    // The button at `index` of buttonLabels was pressed; any index presses the lone close button.
    Q_INVOKABLE void pressButton(int index);
    // The dimmed background was tapped.
    Q_INVOKABLE void tapBackground();
    // The text field's text changed.
    Q_INVOKABLE void setText(const QString &text) { currentText_ = text; }
    std::optional<QString> currentText() const { return currentText_; }

private:
    static QStringList labelsFor(const AlertState &s);
    Completer<bool> &newPendingAnswer();
    void answerPending(bool answer);

    std::optional<Completer<bool>> pending_;
    std::optional<QString> currentText_;
};

}  // namespace korvella
