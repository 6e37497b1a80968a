#pragma once

// The contents of the account actions' two dialogs: the re-authentication
// dialog (its password field for an e-mail account, Close and Continue) and
// the change-e-mail dialog (its address field with its check, Cancel and
// Save). Each keeps its dialog open while its operation runs and closes it
// with the operation's answer, or stays open when the operation says so.
// The content view hands the dialog's controller over with attach().

#include "core/async.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace korvella {

class AdaptiveDialogController;

// What the two dialogs share: the operation, the dialog it closes, its answer.
class SettingsAccountDialogModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings page's account actions")
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    // Runs with the typed text: an answer closes the dialog with it, none
    // keeps it open for another try.
    using Operation = std::function<QCoro::Task<std::optional<bool>>(QString)>;

    explicit SettingsAccountDialogModel(Operation operation, QObject *parent = nullptr);

    bool busy() const { return busy_; }
    // The dialog's answer once it closed this way; none while open or when
    // the dialog went without one.
    std::optional<bool> result() const { return result_; }

    // The dialog this content sits in; closing it ends the wait for it.
    Q_INVOKABLE void attach(QObject *dialog);
    // Close or Cancel: closes with false.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void busyChanged();

protected:
    void run(const QString &text);

private:
    GuardedTask runOperation(QString text);
    void finish(bool answer);

    Operation operation_;
    QPointer<AdaptiveDialogController> dialog_;
    bool busy_ = false;
    std::optional<bool> result_;
};

class ReauthenticationDialogModel : public SettingsAccountDialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings page's account actions")
    Q_PROPERTY(bool showsPassword READ showsPassword CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString passwordHint READ passwordHint CONSTANT)
    Q_PROPERTY(QString closeLabel READ closeLabel CONSTANT)
    Q_PROPERTY(QString continueLabel READ continueLabel CONSTANT)
    Q_PROPERTY(korvella::IconGlyph lockIcon READ lockIcon CONSTANT)
public:
    ReauthenticationDialogModel(QString provider, Operation operation, QObject *parent = nullptr);

    // Only an e-mail account types its password.
    bool showsPassword() const { return provider_ == QLatin1String("email"); }
    QString description() const;
    QString passwordHint() const;
    QString closeLabel() const;
    QString continueLabel() const;
    static IconGlyph lockIcon() { return IconFonts::icon(IconStyle::solid, 0xF023, 16); }

    // Continue: with an e-mail account's empty password nothing happens.
    Q_INVOKABLE void submit(const QString &password);

private:
    QString provider_;
};

class ChangeEmailDialogModel : public SettingsAccountDialogModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings page's account actions")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT)
    Q_PROPERTY(QString saveLabel READ saveLabel CONSTANT)
public:
    ChangeEmailDialogModel(QString startText, Operation operation, QObject *parent = nullptr);

    // The field's message for a text; empty when it passes. The backend
    // checks the address itself.
    static QString validationMessage(const QString &text);

    QString text() const { return text_; }
    void setText(const QString &text);
    // Shown once the text changed or Save was pressed.
    QString errorText() const { return checked_ ? validationMessage(text_) : QString(); }
    QString cancelLabel() const;
    QString saveLabel() const;

    // Save: checks the field, then runs the change when it passes.
    Q_INVOKABLE void save();

Q_SIGNALS:
    void textChanged();
    void errorTextChanged();

private:
    void setChecked();

    QString text_;
    bool checked_ = false;
};

}  // namespace korvella
