#pragma once

// What the app shell asks of the coach: its daily briefing.

#include <qcoro/qcorotask.h>

namespace korvella {

class DailyBriefingCoachProtocol {
public:
    virtual ~DailyBriefingCoachProtocol() = default;
    // Stamps today's briefing date and opens the coach with the briefing,
    // when the coach's own conditions allow it; otherwise does nothing.
    virtual QCoro::Task<void> triggerDailyBriefing() = 0;
};

}  // namespace korvella
