#pragma once

// The kit's adaptive dialog: a modal card with a title, a message or custom
// content, and actions that each answer a value, over a barrier that may or
// may not dismiss it. C++ shows it and awaits the answer as a task.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace korvella {

struct AdaptiveDialogAction {
    QString label;
    QString value;  // what the dialog answers when this action is chosen
    bool isDestructive = false;
    bool isDefault = false;
    // A disabled action is drawn dimmed and cannot be chosen; the dialog's
    // content may change it (setActionEnabled).
    bool isEnabled = true;
};

// Which navigator the dialog covers: the whole app, or the overlay above it.
enum class DialogNavigator { root, overlay };

struct AdaptiveDialogRequest {
    QString title;
    QString message;
    // Custom content shown instead of the message (a QML file of the module)
    // with its initial properties; it reaches the dialog as `dialog`.
    QUrl content;
    QVariantMap contentProperties;
    std::vector<AdaptiveDialogAction> actions;
    // Whether a tap on the barrier dismisses the dialog, answering none.
    bool barrierDismissible = false;
    DialogNavigator navigator = DialogNavigator::root;
    // The card's colours; none keeps the kit's light card with black texts
    // and the system red for a destructive action.
    std::optional<QColor> backgroundColor = std::nullopt;
    std::optional<QColor> titleColor = std::nullopt;
    std::optional<QColor> messageColor = std::nullopt;
    std::optional<QColor> destructiveColor = std::nullopt;
};

// What AdaptiveDialog.qml shows and answers.
class AdaptiveDialogController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the dialog presenter")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool hasMessage READ hasMessage CONSTANT)
    Q_PROPERTY(QUrl content READ content CONSTANT)
    Q_PROPERTY(bool hasContent READ hasContent CONSTANT)
    Q_PROPERTY(QVariantMap contentProperties READ contentProperties CONSTANT)
    // One map per action: label, destructive, isDefault, enabled.
    Q_PROPERTY(QVariantList actions READ actions NOTIFY actionsChanged)
    Q_PROPERTY(bool barrierDismissible READ barrierDismissible CONSTANT)
    Q_PROPERTY(bool isFinished READ isFinished NOTIFY finished)
    Q_PROPERTY(QColor cardColor READ cardColor CONSTANT)
    Q_PROPERTY(QColor titleColor READ titleColor CONSTANT)
    Q_PROPERTY(QColor messageColor READ messageColor CONSTANT)
    Q_PROPERTY(QColor destructiveColor READ destructiveColor CONSTANT)
public:
    explicit AdaptiveDialogController(AdaptiveDialogRequest request, QObject *parent = nullptr);

    QString title() const { return request_.title; }
    QString message() const { return request_.message; }
    // The message shows when there is one and no custom content replaces it.
    bool hasMessage() const { return !request_.message.isEmpty() && request_.content.isEmpty(); }
    QUrl content() const { return request_.content; }
    bool hasContent() const { return !request_.content.isEmpty(); }
    QVariantMap contentProperties() const { return request_.contentProperties; }
    QVariantList actions() const;
    bool barrierDismissible() const { return request_.barrierDismissible; }
    bool isFinished() const { return finished_; }
    const AdaptiveDialogRequest &request() const { return request_; }
    QColor cardColor() const { return request_.backgroundColor.value_or(QColor(0xF2, 0xF2, 0xF7)); }
    QColor titleColor() const { return request_.titleColor.value_or(QColor(Qt::black)); }
    QColor messageColor() const { return request_.messageColor.value_or(QColor(Qt::black)); }
    QColor destructiveColor() const { return request_.destructiveColor.value_or(QColor(0xFF, 0x3B, 0x30)); }

    // The action at `index` answers its value; an index out of range or a
    // disabled action does nothing.
    Q_INVOKABLE void choose(int index);
    // Enables or disables the action at `index` (an index out of range does
    // nothing), for content that decides when an action may be chosen.
    Q_INVOKABLE void setActionEnabled(int index, bool enabled);
    // Dismisses with no answer when the barrier dismisses, else does nothing.
    Q_INVOKABLE void tapBarrier();
    // Ends with no answer (the dialog's host went away).
    void dismiss();

    // The answer once finished: none when dismissed.
    std::optional<QString> answer() const { return answer_; }

Q_SIGNALS:
    void finished();
    void actionsChanged();

private:
    void finish(std::optional<QString> answer);

    AdaptiveDialogRequest request_;
    bool finished_ = false;
    std::optional<QString> answer_;
};

// Shows adaptive dialogs and answers the chosen value, none when dismissed.
class AdaptiveDialogPresenterProtocol {
public:
    virtual ~AdaptiveDialogPresenterProtocol() = default;
    virtual QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest request) = 0;
};

// Shows the dialog as a child filling the item of the navigator it asks
// for: the shell hands in its root item and its overlay item.
class ItemAdaptiveDialogPresenter : public AdaptiveDialogPresenterProtocol {
public:
    ItemAdaptiveDialogPresenter(QQmlEngine &engine, QQuickItem *rootHost, QQuickItem *overlayHost);
    QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest request) override;

    static QString dialogUrl() { return QStringLiteral("qrc:/qt/qml/Korvella/ui/AdaptiveDialog.qml"); }

private:
    QQmlEngine &engine_;
    QPointer<QQuickItem> rootHost_;
    QPointer<QQuickItem> overlayHost_;
};

}  // namespace korvella
