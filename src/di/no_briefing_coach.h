#pragma once

// Stands in for the coach's daily briefing until the coach exists: a
// briefing asked for is logged as skipped, never pretended.

#include "core/korvella_logger.h"
#include "features/assistant/cubit/daily_briefing_coach_protocol.h"

namespace korvella::di {

class NoBriefingCoach : public DailyBriefingCoachProtocol {
public:
    QCoro::Task<void> triggerDailyBriefing() override {
        KorvellaLogger::log(QStringLiteral("[AppRoot] daily briefing skipped: the coach is not built yet"),
                            EKorvellaLoggerLevels::info);
        co_return;
    }
};

}  // namespace korvella::di
