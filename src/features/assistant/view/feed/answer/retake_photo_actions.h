#pragma once

// The two buttons under a food photo the coach could not read as food:
// "Retake Photo" opens the food camera again, "Manual Entry" opens a plain
// chat to describe the meal in words; each with a light haptic tick. Retake
// is shown disabled while the food camera is not available.

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class AnswerFeedActions;
class Haptics;

class RetakePhotoActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the coach by the coach page")
    Q_PROPERTY(bool canRetake READ canRetake CONSTANT)
public:
    RetakePhotoActions(AnswerFeedActions &actions, Haptics &haptics, QObject *parent = nullptr);
    bool canRetake() const;
    Q_INVOKABLE void retakePhoto();
    Q_INVOKABLE void manualEntry();

private:
    AnswerFeedActions &actions_;
    Haptics &haptics_;
};

}  // namespace korvella
