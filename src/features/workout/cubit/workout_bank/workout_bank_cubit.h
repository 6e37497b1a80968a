#pragma once

// The bank sheet's own holder: it has no state; it closes the sheet when a
// drag brings it to its minimum size.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class WorkoutBankCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the bank page's builder")
public:
    explicit WorkoutBankCubit(std::function<void()> closeSheet, QObject *parent = nullptr)
        : QObject(parent), closeSheet_(std::move(closeSheet)) {}
    Q_INVOKABLE void pop() {
        if (closeSheet_) closeSheet_();
    }

private:
    std::function<void()> closeSheet_;
};

}  // namespace korvella
