#pragma once

#include "alert_state.h"

#include "core/completer.h"
#include "core/cubit.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace korvella {

// The app-wide alert: one at a time, the latest replacing the former.
class AlertCubit : public Cubit<AlertState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created once by the app root")
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY hasMessageChanged)
    Q_PROPERTY(bool hasTextField READ hasTextField NOTIFY hasTextFieldChanged)
    Q_PROPERTY(QString textFieldHint READ textFieldHint NOTIFY textFieldHintChanged)
    Q_PROPERTY(QString textFieldLabel READ textFieldLabel NOTIFY textFieldLabelChanged)
    Q_PROPERTY(QString textFieldInitialValue READ textFieldInitialValue NOTIFY textFieldInitialValueChanged)
    // Labels of the buttons shown, left to right; one close button when the alert has none.
    Q_PROPERTY(QStringList buttonLabels READ buttonLabels NOTIFY buttonLabelsChanged)

public:
    // `closeLabel` answers the label of the lone close button (the catalogue's "close").
    explicit AlertCubit(std::function<QString()> closeLabel, QObject *parent = nullptr);
    ~AlertCubit() override;

    bool active() const { return state().active; }
    QString title() const { return state().title; }
    QString message() const { return state().message.value_or(QString()); }
    bool hasMessage() const { return state().message.has_value(); }
    bool hasTextField() const { return state().hasTextField; }
    QString textFieldHint() const { return state().textFieldHint.value_or(QString()); }
    QString textFieldLabel() const { return state().textFieldLabel.value_or(QString()); }
    QString textFieldInitialValue() const { return state().textFieldInitialValue.value_or(QString()); }
    QStringList buttonLabels() const { return labelsFor(state()); }

    void showAlert(const QString &title, const std::optional<QString> &message = std::nullopt);
    // Yes when a confirm button is pressed; no for cancel, a tap on the
    // background, or when a newer alert replaces this one unanswered.
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton> buttons, const QString &title,
                                                const std::optional<QString> &message = std::nullopt);
    struct TextFieldOptions {
        std::optional<QString> message;
        std::optional<QString> textFieldHint;
        std::optional<QString> textFieldLabel;
    };
    // The field's text when confirmed, none otherwise.
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton> buttons,
                                                               const std::optional<QString> &initialText,
                                                               const QString &title,
                                                               TextFieldOptions options = {});

    Q_INVOKABLE void confirmAlert(bool answer);
    Q_INVOKABLE void closeAlert();
    // The button at `index` of buttonLabels was pressed.
    Q_INVOKABLE void pressButton(int index);
    // The dimmed background was tapped.
    Q_INVOKABLE void tapBackground();
    // The text field's text changed.
    Q_INVOKABLE void setText(const QString &text) { currentText_ = text; }
    std::optional<QString> currentText() const { return currentText_; }

Q_SIGNALS:
    void activeChanged();
    void titleChanged();
    void messageChanged();
    void hasMessageChanged();
    void hasTextFieldChanged();
    void textFieldHintChanged();
    void textFieldLabelChanged();
    void textFieldInitialValueChanged();
    void buttonLabelsChanged();

protected:
    void stateChanged(const AlertState &before, const AlertState &after) override;

private:
    QStringList labelsFor(const AlertState &s) const;
    Completer<bool> &newPendingAnswer();
    void answerPending(bool answer);

    std::function<QString()> closeLabel_;
    std::optional<Completer<bool>> pending_;
    std::optional<QString> currentText_;
};

}  // namespace korvella
