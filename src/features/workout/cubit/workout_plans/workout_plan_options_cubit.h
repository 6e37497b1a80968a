#pragma once

// The options sheet of one plan: rename, duplicate, delete. Each row first
// hands its action to the plans list, then closes the sheet, so the alerts
// the actions open stand over the list.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class WorkoutPlanOptionsCubit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the plan options sheet's route")
public:
    struct Actions {
        std::function<void()> rename;
        std::function<void()> duplicate;
        std::function<void()> remove;
    };
    WorkoutPlanOptionsCubit(Actions actions, std::function<void()> closeSheet, QObject *parent = nullptr)
        : QObject(parent), actions_(std::move(actions)), closeSheet_(std::move(closeSheet)) {}

    Q_INVOKABLE void renamePlan() { run(actions_.rename); }
    Q_INVOKABLE void duplicatePlan() { run(actions_.duplicate); }
    Q_INVOKABLE void deletePlan() { run(actions_.remove); }
    Q_INVOKABLE void pop() {
        if (closeSheet_) closeSheet_();
    }

private:
    void run(const std::function<void()> &action) {
        const auto act = action;   // closing the sheet lets go of this holder
        const auto close = closeSheet_;
        if (act) act();
        if (close) close();
    }

    Actions actions_;
    std::function<void()> closeSheet_;
};

}  // namespace korvella
