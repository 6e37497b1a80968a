#pragma once

// Short goals that earn experience points: daily quests expire at the next
// midnight, weekly quests at the start of the next week.

#include "domain/domain_enums.h"
#include "core/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace korvella {

class RandomSource;

struct Quest {
    QString id;
    QString title;
    QString description;
    QuestType type = QuestType::daily;
    QuestTarget target = QuestTarget::workoutsCompleted;
    int targetValue = 0;
    int progress = 0;
    int xpReward = 0;
    QDateTime expiresAt;
    bool claimed = false;
    std::optional<QString> targetMuscle;

    Json toJson() const;
    // Throws FormatError when a required value is missing or of another kind.
    static Quest fromJson(const Json &map);
    // The quests of a stored list that can be read; the others are dropped.
    static std::vector<Quest> listFromJson(const Json &list);

    bool operator==(const Quest &) const = default;
};

struct QuestTemplate {
    QString title;        // may hold "{value}"
    QString description;  // holds "{value}"
    QuestType type;
    QuestTarget target;
    int minValue;
    int maxValue;
    int xpReward;  // the reward at minValue

    // A new quest: the target value picked from the millisecond of the
    // current time, the reward scaled to it, a new id and the default expiry.
    Quest generate() const;
    // Midnight starting tomorrow (daily), or the next Monday (weekly; on a
    // Sunday the Monday eight days ahead), in local time from `now`.
    static QDateTime defaultExpiry(QuestType type, const QDateTime &now);
};

namespace QuestCatalog {
const std::vector<QuestTemplate> &dailyTemplates();
const std::vector<QuestTemplate> &weeklyTemplates();
// Two quests from two different templates each, picked at random.
std::vector<Quest> generateDailyQuests(RandomSource *random = nullptr);
std::vector<Quest> generateWeeklyQuests(RandomSource *random = nullptr);
}  // namespace QuestCatalog

}  // namespace korvella
