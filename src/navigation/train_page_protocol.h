#pragma once

// The train hub's page position as the hub's pages read it (0 History,
// 1 Workout, 2 Exercises; fractional while swiping). TrainCubit implements it.

#include <QMetaObject>
#include <QObject>

#include <functional>

namespace korvella {

class TrainPageProtocol {
public:
    virtual ~TrainPageProtocol() = default;
    virtual double trainPage() const = 0;
    // Calls `listener` with every new position until `context` is destroyed
    // (no replay of the current one).
    virtual QMetaObject::Connection listenToTrainPage(QObject *context, std::function<void(double)> listener) = 0;
};

}  // namespace korvella
