#pragma once

// The holder of the password-reset sheet: the address field, its validation,
// the sending flag, and the request with its overlay, dialog and haptics.

#include "core/async.h"

#include <QObject>
#include <QString>
#include <qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

namespace korvella {

class AdaptiveDialogPresenterProtocol;
class Haptics;
class ProgressOverlayProtocol;
class Scheduler;

struct ForgotPasswordServices {
    // Sends the reset mail (the user service's sendPasswordReset).
    std::function<QCoro::Task<void>(QString)> sendPasswordReset;
    ProgressOverlayProtocol *overlay = nullptr;
    std::shared_ptr<AdaptiveDialogPresenterProtocol> dialogs;
    // Pops the sheet's own route, and only while it is the top one.
    std::function<void()> popSheet;
    Haptics *haptics = nullptr;      // required
    Scheduler *scheduler = nullptr;  // appScheduler() when null
};

class ForgotPasswordController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page builder")
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    // The field's error, shown once the form was validated; empty for none.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorTextChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
public:
    static constexpr std::chrono::seconds requestLimit{30};

    ForgotPasswordController(QString emailAddress, ForgotPasswordServices services, QObject *parent = nullptr);

    // What the sheet starts with, given what the sign-in sheet holds: that
    // address when it is valid, else nothing.
    static QString initialAddress(const QString &typed);
    // Leading and trailing white space removed, then lower case.
    static QString normalised(const QString &address);

    QString email() const { return email_; }
    void setEmail(const QString &email);
    QString errorText() const { return errorText_; }
    bool hasError() const { return !errorText_.isEmpty(); }
    bool isSending() const { return sending_; }
    bool isShown() const { return shown_; }

    // The button: nothing while sending; an invalid address shows its error
    // with a heavy haptic; else the normalised address is sent.
    Q_INVOKABLE void resetPassword();

    // Pops the sheet's route (the sheet dragged to its minimum size).
    Q_INVOKABLE void pop();

    // The sheet has gone (dragged shut or popped). The holder deletes itself
    // now, or once a running request has ended (its overlay still dismissed).
    void sheetClosed();

Q_SIGNALS:
    void emailChanged();
    void errorTextChanged();
    void isSendingChanged();
    // Asks the view to take the keyboard focus off the field.
    void focusRemoved();

private:
    GuardedTask send(QString address);
    void setErrorText(const QString &text);
    void setSending(bool sending);
    Haptics &haptics() const;
    Scheduler &scheduler() const;

    ForgotPasswordServices services_;
    QString email_;
    QString errorText_;
    bool sending_ = false;
    bool shown_ = true;
};

}  // namespace korvella
