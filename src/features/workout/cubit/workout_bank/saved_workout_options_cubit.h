#pragma once

// The options sheet of one saved workout: duplicate, share as an image,
// delete. Each row hands its action to the list that opened the sheet and
// closes the sheet without waiting for it.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class SavedWorkoutOptionsCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the options sheet's route")
public:
    struct Actions {
        std::function<void()> duplicate;
        std::function<void()> share;
        std::function<void()> remove;
    };
    SavedWorkoutOptionsCubit(Actions actions, std::function<void()> closeSheet, QObject *parent = nullptr)
        : QObject(parent), actions_(std::move(actions)), closeSheet_(std::move(closeSheet)) {}

    Q_INVOKABLE void duplicateWorkout() { run(actions_.duplicate); }
    Q_INVOKABLE void shareWorkout() { run(actions_.share); }
    Q_INVOKABLE void deleteWorkout() { run(actions_.remove); }
    // The sheet dragged to its minimum.
    Q_INVOKABLE void pop() {
        if (closeSheet_) closeSheet_();
    }

private:
    void run(const std::function<void()> &action) {
        // Copies: closing the sheet lets go of this holder.
        const auto act = action;
        const auto close = closeSheet_;
        if (act) act();
        if (close) close();
    }

    Actions actions_;
    std::function<void()> closeSheet_;
};

}  // namespace korvella
