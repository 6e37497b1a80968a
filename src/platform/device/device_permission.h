#pragma once

// A device permission the user grants once (the microphone, the camera). The
// answer is kept in a file of the data folder, so the user is asked once; the
// question itself is put by `ask` (a small dialog on the desktop; tests
// script it): true grants, false refuses, and an exception leaves the
// question open.

#include "core/single_flight.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace korvella {

class DevicePermission {
public:
    using Ask = std::function<QCoro::Task<bool>()>;

    DevicePermission(QString filePath, Ask ask);

    // The answer given so far; none before one.
    std::optional<bool> answer() const;
    // The stored answer, or the user's once asked. Requests made while the
    // question is open wait for the same answer; a failed question refuses.
    // A request outlives the permission (it runs over copies and shared
    // state).
    QCoro::Task<bool> request();

private:
    using Answer = std::optional<bool>;  // none: the question failed
    static QCoro::Task<bool> requestStored(QString filePath, Ask ask, SingleFlight<Answer> question);
    // Puts the question and keeps its answer; never throws.
    static QCoro::Task<Answer> askAndStore(Ask ask, QString filePath);

    QString filePath_;
    Ask ask_;
    SingleFlight<Answer> question_;
};

}  // namespace korvella
