#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

namespace korvella {

// Decides when an AnimatedSlideSwitcher replaces its child. A child is
// identified by its kind and key (keys compared as values); changes made
// together are settled once, at the next turn of the event loop:
// - a new identity (kind or key) replaces the child with the slide;
// - the same identity with another component replaces it at once;
// - the same identity and component again changes nothing.
// The first child appears without the slide.
class SlideSwitchState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QVariant key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(QQmlComponent *sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY sourceComponentChanged)
public:
    explicit SlideSwitchState(QObject *parent = nullptr) : QObject(parent) {}

    QString kind() const { return kind_; }
    void setKind(const QString &kind);
    QVariant key() const { return key_; }
    void setKey(const QVariant &key);
    QQmlComponent *sourceComponent() const { return component_; }
    void setSourceComponent(QQmlComponent *component);

    // Settles what changed now, without waiting for the event loop.
    Q_INVOKABLE void settle();

Q_SIGNALS:
    void kindChanged();
    void keyChanged();
    void sourceComponentChanged();
    // The child is to be made again from sourceComponent; `animate` says
    // whether the switch slides.
    void replace(bool animate);

private:
    void schedule();

    QString kind_;
    QVariant key_;
    QPointer<QQmlComponent> component_;
    bool shown_ = false;
    QString shownKind_;
    QVariant shownKey_;
    QPointer<QQmlComponent> shownComponent_;
    bool scheduled_ = false;
};

}  // namespace korvella
