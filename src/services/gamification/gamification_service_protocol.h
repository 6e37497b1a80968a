#pragma once

// What finishing a workout and the coach ask of the gamification service: the
// experience points of one finished workout, what they changed, and the
// current user's streak record and rank.

#include "domain/domain_enums.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class UserKorvella;
class Workout;
class WorkoutSessionItem;

// One badge a workout has just earned.
struct NewlyUnlockedBadge {
    QString id;
    QString name;
    QString description;
    QString imagePath;       // an asset path
    std::uint32_t color = 0;  // ARGB
    int xpReward = 0;         // shown with the badge, not added to the total

    bool operator==(const NewlyUnlockedBadge &) const = default;
};

// What one processed workout earned (all amounts are experience points).
struct GamificationResult {
    int xpGained = 0;  // the six parts below together
    long long totalXp = 0;
    int baseXp = 0;
    int personalRecordXp = 0;
    int streakXp = 0;
    int durationXp = 0;
    int volumeXp = 0;
    int varietyXp = 0;
    UserRank previousRank = UserRank::rookie;
    UserRank newRank = UserRank::rookie;
    bool rankedUp = false;
    int streakWeeks = 0;
    bool streakMilestoneReached = false;
    double rankProgress = 0;  // a fraction; 1 at the top rank
    int xpToNextRank = 0;
    std::vector<NewlyUnlockedBadge> newlyUnlockedBadges;

    bool operator==(const GamificationResult &) const = default;
};

// It emits `changed` (with an empty property) whenever it has a new latest
// workout result.
class GamificationServiceProtocol : public QObject {
    Q_OBJECT
public:
    ~GamificationServiceProtocol() override = default;
    // The result of the workout processed last; none before the first.
    virtual std::optional<GamificationResult> latestWorkoutResult() const { return std::nullopt; }

    // Awards the points of a finished workout (with the record and streak
    // bonuses) and updates streak, quests and badges. Errors reach the
    // caller; points already added in memory stay.
    virtual QCoro::Task<GamificationResult> processWorkoutCompletion(std::shared_ptr<Workout> workout,
                                                                     std::shared_ptr<WorkoutSessionItem> session) = 0;
    // The current user's streak record, from the user service it holds;
    // throws while the user is not loaded.
    virtual std::shared_ptr<UserKorvella> currentKorvella() const = 0;
    // The rank of that record.
    virtual UserRank currentRank() const = 0;

Q_SIGNALS:
    void changed(const QString &property);
};

}  // namespace korvella
