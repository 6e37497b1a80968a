#pragma once

// The sheet of ways to add a custom exercise: one option, which opens the
// empty form, waits until it closes for whatever reason, then closes this
// sheet when it is still open, back to the exercise table.

#include "core/async.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class CustomExerciseNavigatorProtocol;

class AddCustomExerciseOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page's builder")
    Q_PROPERTY(korvella::IconGlyph plusIcon READ plusIcon CONSTANT)

public:
    explicit AddCustomExerciseOptions(CustomExerciseNavigatorProtocol &navigator, QObject *parent = nullptr);

    IconGlyph plusIcon() const;
    // "Add Exercise Manually".
    Q_INVOKABLE void addManually();
    Q_INVOKABLE void pop();

private:
    GuardedTask openFormThenClose();
    CustomExerciseNavigatorProtocol &navigator_;
};

}  // namespace korvella
