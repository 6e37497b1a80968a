#pragma once

#include "features/alert/cubit/alert_state.h"

#include "core/completer.h"
#include "core/cubit.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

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
    Q_PROPERTY(bool showsTextFieldLabel READ showsTextFieldLabel NOTIFY showsTextFieldLabelChanged)
    // Labels of the alert's own buttons, left to right.
    Q_PROPERTY(QStringList buttonLabels READ buttonLabels NOTIFY buttonLabelsChanged)
    // An active alert without buttons shows one close button in their place.
    Q_PROPERTY(bool showsCloseButton READ showsCloseButton NOTIFY showsCloseButtonChanged)

public:
    explicit AlertCubit(QObject *parent = nullptr);
    ~AlertCubit() override;

    bool active() const { return state().active; }
    QString title() const { return state().title; }
    QString message() const { return state().message.value_or(QString()); }
    bool hasMessage() const { return state().message.has_value(); }
    bool hasTextField() const { return state().hasTextField; }
    QString textFieldHint() const { return state().textFieldHint.value_or(QString()); }
    QString textFieldLabel() const { return state().textFieldLabel.value_or(QString()); }
    QString textFieldInitialValue() const { return state().textFieldInitialValue.value_or(QString()); }
    bool showsTextFieldLabel() const { return showsTextFieldLabelIn(state()); }
    QStringList buttonLabels() const { return labelsFor(state()); }
    bool showsCloseButton() const { return showsCloseButtonIn(state()); }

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
    // The button at `index` of buttonLabels was pressed; any index presses the lone close button.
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
    void showsTextFieldLabelChanged();
    void buttonLabelsChanged();
    void showsCloseButtonChanged();

protected:
    void stateChanged(const AlertState &before, const AlertState &after) override;

private:
    static QStringList labelsFor(const AlertState &s);
    static bool showsCloseButtonIn(const AlertState &s) { return s.active && s.buttons.empty(); }
    static bool showsTextFieldLabelIn(const AlertState &s) {
        return s.hasTextField && !s.textFieldLabel.value_or(QString()).isEmpty();
    }
    Completer<bool> &newPendingAnswer();
    void answerPending(bool answer);

    std::optional<Completer<bool>> pending_;
    std::optional<QString> currentText_;
};

}  // namespace korvella
