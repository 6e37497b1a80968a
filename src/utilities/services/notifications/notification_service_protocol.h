#pragma once

#include <qcoro/qcorotask.h>

namespace korvella {

// The notification service as the sign-out sequence resets it.
class NotificationServiceProtocol {
public:
    virtual ~NotificationServiceProtocol() = default;
    // Cancels every pending local notification and ends the onboarding Live Activity.
    virtual QCoro::Task<void> reset() = 0;
};

}  // namespace korvella
