#pragma once

// The reset confirmation's field: Reset is enabled only while the text,
// trimmed and upper-cased, is exactly "RESET"; computed on every edit.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class ResetConfirmationModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the achievements page")
    Q_PROPERTY(QString fieldLabel READ fieldLabel CONSTANT)
    Q_PROPERTY(bool resetEnabled READ resetEnabled NOTIFY resetEnabledChanged)
    // The dialog's action that the field enables.
    Q_PROPERTY(int resetActionIndex READ resetActionIndex CONSTANT)

public:
    static constexpr int kResetActionIndex = 1;
    explicit ResetConfirmationModel(QObject *parent = nullptr) : QObject(parent) {}

    static QString fieldLabel();
    bool resetEnabled() const { return enabled_; }
    static int resetActionIndex() { return kResetActionIndex; }
    static bool confirms(const QString &text) { return text.trimmed().toUpper() == QLatin1String("RESET"); }

    Q_INVOKABLE void setText(const QString &text);

Q_SIGNALS:
    void resetEnabledChanged();

private:
    bool enabled_ = false;
};

}  // namespace korvella
