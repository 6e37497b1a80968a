#pragma once

// The fixed colours of the celebrations (white and black at the opacities
// their texts and layers use, the amber of the XP pill and the button, the
// statistics' icon colours), for their QML views.

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class CelebrationColours : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor white READ white CONSTANT)
    Q_PROPERTY(QColor white70 READ white70 CONSTANT)
    Q_PROPERTY(QColor white60 READ white60 CONSTANT)
    Q_PROPERTY(QColor white38 READ white38 CONSTANT)
    Q_PROPERTY(QColor white30 READ white30 CONSTANT)
    Q_PROPERTY(QColor white20 READ white20 CONSTANT)
    Q_PROPERTY(QColor white10 READ white10 CONSTANT)
    Q_PROPERTY(QColor white5 READ white5 CONSTANT)
    Q_PROPERTY(QColor clear READ clear CONSTANT)
    Q_PROPERTY(QColor black READ black CONSTANT)
    Q_PROPERTY(QColor black85 READ black85 CONSTANT)
    Q_PROPERTY(QColor black87 READ black87 CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor amber20 READ amber20 CONSTANT)
    Q_PROPERTY(QColor amber50 READ amber50 CONSTANT)
    Q_PROPERTY(QColor orange10 READ orange10 CONSTANT)
    Q_PROPERTY(QColor buttonStart READ buttonStart CONSTANT)
    Q_PROPERTY(QColor buttonEnd READ buttonEnd CONSTANT)
    Q_PROPERTY(QColor gold READ gold CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor flame READ flame CONSTANT)

public:
    using QObject::QObject;
    static QColor white() { return QColor(255, 255, 255); }
    static QColor white70() { return QColor(255, 255, 255, 179); }
    static QColor white60() { return QColor(255, 255, 255, 153); }
    static QColor white38() { return QColor(255, 255, 255, 97); }
    static QColor white30() { return QColor(255, 255, 255, 77); }
    static QColor white20() { return QColor(255, 255, 255, 51); }
    static QColor white10() { return QColor(255, 255, 255, 26); }
    static QColor white5() { return QColor(255, 255, 255, 13); }
    static QColor clear() { return QColor(0, 0, 0, 0); }
    static QColor black() { return QColor(0, 0, 0); }
    static QColor black85() { return QColor(0, 0, 0, 217); }
    static QColor black87() { return QColor(0, 0, 0, 222); }
    static QColor amber() { return QColor::fromRgba(0xFFFFC107); }
    static QColor amber20() { return QColor::fromRgba(0x33FFC107); }
    static QColor amber50() { return QColor::fromRgba(0x80FFC107); }
    static QColor orange10() { return QColor::fromRgba(0x1AFF9800); }
    static QColor buttonStart() { return QColor::fromRgba(0xFFFFB800); }
    static QColor buttonEnd() { return QColor::fromRgba(0xFFFF8C00); }
    static QColor gold() { return QColor::fromRgba(0xFFFFD700); }
    static QColor green() { return QColor::fromRgba(0xFF4CAF50); }
    static QColor flame() { return QColor::fromRgba(0xFFFF6B35); }
};

}  // namespace korvella
