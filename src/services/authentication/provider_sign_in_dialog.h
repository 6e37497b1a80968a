#pragma once

#include "platform/cloud/auth_backend.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlregistration.h>

#include <optional>

class QQmlEngine;

namespace korvella {

// What the desktop's provider sign-in dialog shows and answers: the
// provider's title, the e-mail (and, when the name scope is asked for, the
// name) the person types, and whether they accepted or cancelled.
class ProviderSignInDialogController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by DialogProviderSignInPrompt")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString emailLabel READ emailLabel CONSTANT)
    Q_PROPERTY(QString nameLabel READ nameLabel CONSTANT)
    Q_PROPERTY(QString acceptLabel READ acceptLabel CONSTANT)
    Q_PROPERTY(QString cancelLabel READ cancelLabel CONSTANT)
    Q_PROPERTY(bool asksName READ asksName CONSTANT)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY canAcceptChanged)
public:
    ProviderSignInDialogController(AuthProvider provider, const QStringList &scopes, QObject *parent = nullptr);

    QString title() const;
    QString emailLabel() const;
    QString nameLabel() const;
    QString acceptLabel() const;
    QString cancelLabel() const;
    bool asksName() const { return asksName_; }
    QString email() const { return email_; }
    QString name() const { return name_; }
    void setEmail(const QString &email);
    void setName(const QString &name);
    // An e-mail has been typed (its form is checked by the backend).
    bool canAccept() const { return !email_.trimmed().isEmpty(); }

    Q_INVOKABLE void accept();
    Q_INVOKABLE void cancel();

    bool isFinished() const { return finished_; }
    // The answer once finished: none when cancelled.
    std::optional<ProviderProfile> answer() const { return answer_; }

Q_SIGNALS:
    void emailChanged();
    void nameChanged();
    void canAcceptChanged();
    void finished();

private:
    void finish(std::optional<ProviderProfile> answer);

    AuthProvider provider_;
    bool asksName_;
    QString email_;
    QString name_;
    bool finished_ = false;
    std::optional<ProviderProfile> answer_;
};

// Asks through a small window of its own (ProviderSignInDialog.qml).
class DialogProviderSignInPrompt : public ProviderSignInPrompt {
public:
    explicit DialogProviderSignInPrompt(QQmlEngine &engine) : engine_(engine) {}
    QCoro::Task<std::optional<ProviderProfile>> ask(AuthProvider provider, QStringList scopes) override;

    static QString dialogUrl() { return QStringLiteral("qrc:/qt/qml/Korvella/services/authentication/ProviderSignInDialog.qml"); }

private:
    QQmlEngine &engine_;
};

}  // namespace korvella
