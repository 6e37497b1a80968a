#pragma once

// What the AI text box reads of the coach: whether it is handling a request,
// and a signal on every new coach state (changed or not).

#include <QObject>

namespace korvella {

class CoachBusyProtocol : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CoachBusyProtocol() override = default;

    virtual bool isWorking() const = 0;

Q_SIGNALS:
    void coachStateChanged();
};

}  // namespace korvella
