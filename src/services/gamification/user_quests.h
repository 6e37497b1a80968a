#pragma once

// The user's quests as the preferences store keeps them under "user_quests":
// two daily and two weekly quests with the moments they were last renewed.

#include "core/json.h"
#include "domain/gamification/quest.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace korvella {

struct UserQuests {
    std::vector<Quest> dailyQuests;
    std::vector<Quest> weeklyQuests;
    std::optional<QDateTime> lastDailyReset;
    std::optional<QDateTime> lastWeeklyReset;

    // The reset times are left out when none.
    Json toJson() const;
    // Missing or non-list quest lists read as empty, missing reset times as
    // none. Throws FormatError for a map that is not an object, a list
    // element that is not a quest map, or a quest missing a required value.
    static UserQuests fromJson(const Json &map);

    bool operator==(const UserQuests &) const = default;
};

}  // namespace korvella
