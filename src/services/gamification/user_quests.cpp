#include "services/gamification/user_quests.h"

#include "core/constants.h"
#include "core/helper_functions.h"

namespace korvella {

namespace {

Json questList(const std::vector<Quest> &quests) {
    Json list = Json::array();
    for (const Quest &q : quests) list.push_back(q.toJson());
    return list;
}

std::vector<Quest> readQuests(const Json &list) {
    std::vector<Quest> out;
    if (!list.is_array()) return out;
    for (const Json &element : list) {
        if (!element.is_object()) throw FormatError("a stored quest is not a map");
        out.push_back(Quest::fromJson(element));
    }
    return out;
}

std::optional<QDateTime> readMoment(const Json &map, std::string_view key) {
    const Json &value = jsonAt(map, key);
    if (value.is_null()) return std::nullopt;
    const auto ms = tryCast<std::int64_t>(value);
    if (!ms) throw FormatError(std::string("a stored quest reset time is not a number: ") + std::string(key));
    return QDateTime::fromMSecsSinceEpoch(*ms, Qt::LocalTime);
}

}  // namespace

Json UserQuests::toJson() const {
    Json map = Json::object();
    map["daily_quests"] = questList(dailyQuests);
    map["weekly_quests"] = questList(weeklyQuests);
    if (lastDailyReset) map["last_daily_reset"] = lastDailyReset->toMSecsSinceEpoch();
    if (lastWeeklyReset) map["last_weekly_reset"] = lastWeeklyReset->toMSecsSinceEpoch();
    return map;
}

UserQuests UserQuests::fromJson(const Json &map) {
    if (!map.is_object()) throw FormatError("the stored quests are not a map");
    UserQuests quests;
    quests.dailyQuests = readQuests(jsonAt(map, "daily_quests"));
    quests.weeklyQuests = readQuests(jsonAt(map, "weekly_quests"));
    quests.lastDailyReset = readMoment(map, "last_daily_reset");
    quests.lastWeeklyReset = readMoment(map, "last_weekly_reset");
    return quests;
}

}  // namespace korvella
