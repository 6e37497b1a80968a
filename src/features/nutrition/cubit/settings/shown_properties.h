#pragma once

// The settings pages' holders compute what their page shows into one map of
// named values; each value is a property with its own change signal
// ("<name>Changed"), emitted when that value differs after a recomputation.

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A read-only property of the holder's map `shown_`, with its own signal.
#define KORVELLA_SHOWN_PROPERTY(Type, name, convert)                                  \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                              \
public:                                                                               \
    Type name() const { return shown_.value(QStringLiteral(#name)).convert(); }       \
    Q_SIGNAL void name##Changed();                                                    \
                                                                                      \
private:

namespace korvella {

// Replaces `shown` with `next` and emits the change signal of every key whose
// value differs.
inline void replaceShown(QObject &holder, QVariantMap &shown, QVariantMap next) {
    const QVariantMap before = shown;
    shown = std::move(next);
    QStringList keys = before.keys() + shown.keys();
    keys.removeDuplicates();
    for (const QString &key : keys) {
        if (before.value(key) == shown.value(key)) continue;
        const QByteArray signal = key.toLatin1() + "Changed";
        QMetaObject::invokeMethod(&holder, signal.constData(), Qt::DirectConnection);
    }
}

}  // namespace korvella
