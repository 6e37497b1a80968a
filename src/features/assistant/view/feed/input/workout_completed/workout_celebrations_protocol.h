#pragma once

// The celebrations a finished workout may open over the app: the rank-up
// celebration, which completes once the user has dismissed it, and the
// overlay of newly unlocked badges.

#include "domain/domain_enums.h"
#include "services/gamification/gamification_service_protocol.h"

#include <qcoro/qcorotask.h>

#include <vector>

namespace korvella {

class WorkoutCelebrationsProtocol {
public:
    virtual ~WorkoutCelebrationsProtocol() = default;
    virtual QCoro::Task<void> showRankUp(UserRank newRank, UserRank oldRank) = 0;
    virtual void showBadges(std::vector<NewlyUnlockedBadge> badges) = 0;
};

}  // namespace korvella
