#pragma once

#include <qcoro/qcorotask.h>

namespace korvella {

// The nutrition service as sign-out resets it and sign-in moves or deletes
// its day logs.
class NutritionServiceProtocol {
public:
    virtual ~NutritionServiceProtocol() = default;
    // Clears every in-memory list, cache, queue and flag, cancels its pending
    // timers and notifies its listeners.
    virtual void reset() = 0;
    // Uploads every local nutrition day log for the signed-in account.
    virtual void saveAllNutritionDayLogsToDatabase() = 0;
    // Deletes every nutrition day log of the current user.
    virtual QCoro::Task<void> deleteAllNutritionDayLogs() = 0;
};

}  // namespace korvella
