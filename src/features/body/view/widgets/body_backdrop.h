#pragma once

// The frosted backdrop of the body views' glass cards. The page blurs its
// background once and names that blurred copy on itself:
//
//     BodyBackdrop.blurred: blurredBackground
//
// and each card finds it on its nearest ancestor that names one
// (BodyBackdrop.lookUp() on the card, then BodyBackdrop.source) and samples
// the part under its own rectangle. The cards of these pages do not
// overlap, so what lies behind a card is the background.

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class BodyBackdropAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // Set by the page: its blurred background.
    Q_PROPERTY(QQuickItem *blurred READ blurred WRITE setBlurred NOTIFY blurredChanged)
    // Read by a card: the nearest ancestor's blurred background (null: none).
    Q_PROPERTY(QQuickItem *source READ source NOTIFY sourceChanged)

public:
    explicit BodyBackdropAttached(QObject *owner);

    QQuickItem *blurred() const { return blurred_; }
    void setBlurred(QQuickItem *item);
    QQuickItem *source() const { return source_; }

    // Looks the blurred background up again from the owner's ancestors.
    Q_INVOKABLE void lookUp();

Q_SIGNALS:
    void blurredChanged();
    void sourceChanged();

private:
    QPointer<QQuickItem> blurred_;
    QPointer<QQuickItem> source_;
};

class BodyBackdrop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("an attached property only")
    QML_ATTACHED(korvella::BodyBackdropAttached)

public:
    static BodyBackdropAttached *qmlAttachedProperties(QObject *object) { return new BodyBackdropAttached(object); }
};

}  // namespace korvella
