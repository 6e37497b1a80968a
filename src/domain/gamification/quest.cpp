#include "domain/gamification/quest.h"

#include "core/clock.h"
#include "core/constants.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"

#include <cmath>
#include <string>

namespace korvella {

namespace {

template <typename T>
T required(const Json &map, std::string_view key) {
    auto v = tryCastAt<T>(map, key);
    if (!v) throw FormatError("Quest: \"" + std::string(key) + "\" is missing or of another kind");
    return *v;
}

// A value that is present must be of the expected kind.
template <typename T>
std::optional<T> optionalOfKind(const Json &map, std::string_view key) {
    const Json &v = jsonAt(map, key);
    if (v.is_null()) return std::nullopt;
    auto cast = tryCast<T>(v);
    if (!cast) throw FormatError("Quest: \"" + std::string(key) + "\" is of another kind");
    return cast;
}

QString withValue(QString text, int value) {
    return text.replace(QStringLiteral("{value}"), QString::number(value));
}

std::vector<Quest> pickTwo(const std::vector<QuestTemplate> &templates, RandomSource *random) {
    static SeededRandom fallback;
    RandomSource &r = random ? *random : fallback;
    std::vector<const QuestTemplate *> pool;
    for (const auto &t : templates) pool.push_back(&t);
    for (std::size_t i = pool.size(); i > 1; --i) {  // Fisher-Yates
        std::swap(pool[i - 1], pool[std::size_t(r.nextInt(int(i)))]);
    }
    std::vector<Quest> out;
    for (std::size_t i = 0; i < 2 && i < pool.size(); ++i) out.push_back(pool[i]->generate());
    return out;
}

}  // namespace

Json Quest::toJson() const {
    Json map = Json::object();
    map["id"] = id.toStdString();
    map["title"] = title.toStdString();
    map["description"] = description.toStdString();
    map["type"] = std::string(toString(type));
    map["target"] = std::string(toString(target));
    map["target_value"] = targetValue;
    map["progress"] = progress;
    map["xp_reward"] = xpReward;
    map["expires_at"] = expiresAt.toMSecsSinceEpoch();
    map["claimed"] = claimed;
    map["target_muscle"] = targetMuscle ? Json(targetMuscle->toStdString()) : Json();
    return removeNull(std::move(map));
}

Quest Quest::fromJson(const Json &map) {
    Quest q;
    q.id = required<QString>(map, "id");
    q.title = required<QString>(map, "title");
    q.description = required<QString>(map, "description");
    q.type = korvella::fromJson(jsonAt(map, "type"), QuestType::daily);
    q.target = korvella::fromJson(jsonAt(map, "target"), QuestTarget::workoutsCompleted);
    q.targetValue = required<int>(map, "target_value");
    q.progress = optionalOfKind<int>(map, "progress").value_or(0);
    q.xpReward = required<int>(map, "xp_reward");
    q.expiresAt = QDateTime::fromMSecsSinceEpoch(required<std::int64_t>(map, "expires_at"), Qt::LocalTime);
    q.claimed = optionalOfKind<bool>(map, "claimed").value_or(false);
    q.targetMuscle = optionalOfKind<QString>(map, "target_muscle");
    return q;
}

std::vector<Quest> Quest::listFromJson(const Json &list) {
    std::vector<Quest> out;
    for (const auto &element : castMapArray(list)) {
        try {
            out.push_back(fromJson(element));
        } catch (const FormatError &) {
        }
    }
    return out;
}

Quest QuestTemplate::generate() const {
    const QDateTime now = appClock().now();
    int value = minValue;
    if (minValue != maxValue) value = minValue + now.time().msec() % (maxValue - minValue + 1);
    Quest q;
    q.id = appIdGenerator().newId();
    q.title = withValue(title, value);
    q.description = withValue(description, value);
    q.type = type;
    q.target = target;
    q.targetValue = value;
    q.xpReward = int(std::round(xpReward * (double(value) / minValue)));
    q.expiresAt = defaultExpiry(type, now);
    return q;
}

QDateTime QuestTemplate::defaultExpiry(QuestType type, const QDateTime &now) {
    const QDate today = now.toLocalTime().date();
    if (type == QuestType::daily) return QDateTime(today.addDays(1), QTime(0, 0), Qt::LocalTime);
    const int weekday = today.dayOfWeek();  // Monday 1 ... Sunday 7
    const int daysAhead = 7 - weekday > 0 ? (7 - weekday) + 1 : (14 - weekday) + 1;
    return QDateTime(today.addDays(daysAhead), QTime(0, 0), Qt::LocalTime);
}

namespace QuestCatalog {

const std::vector<QuestTemplate> &dailyTemplates() {
    static const std::vector<QuestTemplate> templates{
        {QStringLiteral("Complete a Workout"), QStringLiteral("Complete at least {value} workout today"),
         QuestType::daily, QuestTarget::workoutsCompleted, 1, 1, 25},
        {QStringLiteral("Log {value} Sets"), QStringLiteral("Log at least {value} exercise sets today"),
         QuestType::daily, QuestTarget::setsLogged, 10, 20, 20},
        {QStringLiteral("Beat Your Best"), QStringLiteral("Set {value} personal record today"), QuestType::daily,
         QuestTarget::prsSet, 1, 1, 50},
    };
    return templates;
}

const std::vector<QuestTemplate> &weeklyTemplates() {
    static const std::vector<QuestTemplate> templates{
        {QStringLiteral("Weekly Warrior"), QStringLiteral("Complete {value} workouts this week"), QuestType::weekly,
         QuestTarget::workoutsCompleted, 3, 5, 100},
        {QStringLiteral("PR Hunter"), QStringLiteral("Set {value} personal records this week"), QuestType::weekly,
         QuestTarget::prsSet, 3, 5, 150},
        {QStringLiteral("Volume Master"), QStringLiteral("Log {value} total sets this week"), QuestType::weekly,
         QuestTarget::setsLogged, 50, 100, 75},
        {QStringLiteral("Exercise Explorer"), QStringLiteral("Complete {value} different exercises this week"),
         QuestType::weekly, QuestTarget::exercisesCompleted, 10, 20, 80},
    };
    return templates;
}

std::vector<Quest> generateDailyQuests(RandomSource *random) { return pickTwo(dailyTemplates(), random); }
std::vector<Quest> generateWeeklyQuests(RandomSource *random) { return pickTwo(weeklyTemplates(), random); }

}  // namespace QuestCatalog
}  // namespace korvella
