#pragma once

// The speech bubble of either side, in screen terms: the user's stands at
// the end edge, the coach's at the start edge, and the sharp corner points
// at the speaker's side; start and end follow the text direction. Sizes are
// design units (the view scales them).

#include "core/cubit.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace korvella {

struct ChatBubbleSide {
    bool isUser = false;
    bool rightToLeft = false;
    bool operator==(const ChatBubbleSide &) const = default;
    // Whether the bubble stands at the right edge.
    bool atRight() const { return isUser != rightToLeft; }
};

class ChatBubbleLayout : public Cubit<ChatBubbleSide> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isUser READ isUser WRITE setIsUser NOTIFY isUserChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY rightToLeftChanged)
    KORVELLA_STATE_PROPERTY(bool, atRight, s.atRight())
    KORVELLA_STATE_PROPERTY(double, marginLeft, s.atRight() ? 50.0 : 12.0)
    KORVELLA_STATE_PROPERTY(double, marginRight, s.atRight() ? 12.0 : 50.0)
    KORVELLA_STATE_PROPERTY(QColor, color, s.isUser ? QColor(0x00, 0x7A, 0xFF) : QColor::fromRgbF(0x2D / 255.0, 0x2D / 255.0, 0x68 / 255.0, 0.6))
    // The sharp corner (4) is the bottom corner on the speaker's side.
    KORVELLA_STATE_PROPERTY(double, radiusTopLeft, 18.0)
    KORVELLA_STATE_PROPERTY(double, radiusTopRight, 18.0)
    KORVELLA_STATE_PROPERTY(double, radiusBottomLeft, s.atRight() ? 18.0 : 4.0)
    KORVELLA_STATE_PROPERTY(double, radiusBottomRight, s.atRight() ? 4.0 : 18.0)
    Q_PROPERTY(double marginVertical READ marginVertical CONSTANT)
    Q_PROPERTY(double paddingHorizontal READ paddingHorizontal CONSTANT)
    Q_PROPERTY(double paddingVertical READ paddingVertical CONSTANT)
    Q_PROPERTY(double maxWidthFraction READ maxWidthFraction CONSTANT)

public:
    explicit ChatBubbleLayout(QObject *parent = nullptr) : Cubit(ChatBubbleSide{}, parent) {}
    bool isUser() const { return state().isUser; }
    bool rightToLeft() const { return state().rightToLeft; }
    void setIsUser(bool on) {
        if (on == isUser()) return;
        emit({on, state().rightToLeft});
        Q_EMIT isUserChanged();
    }
    void setRightToLeft(bool on) {
        if (on == rightToLeft()) return;
        emit({state().isUser, on});
        Q_EMIT rightToLeftChanged();
    }
    double marginVertical() const { return 4; }
    double paddingHorizontal() const { return 14; }
    double paddingVertical() const { return 10; }
    double maxWidthFraction() const { return 0.78; }

Q_SIGNALS:
    void isUserChanged();
    void rightToLeftChanged();
};

}  // namespace korvella
