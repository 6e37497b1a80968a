#pragma once

// The badges as the achievements page shows them: the twelve entries in
// gallery order (three per category), with their texts from the current
// catalogue, pictures, colours and XP, and whether each is unlocked. Ten
// badges are judged from the live numbers (a streak that fell locks the
// streak badges again, whatever the record holds); only the two time-of-day
// badges read the unlocked identifiers. Identifiers the catalogue does not
// know are ignored.

#include <QString>

#include <cstdint>
#include <vector>

namespace korvella {

// The gallery's sections, in their order.
enum class BadgeCategory { streak, workout, milestone, special };

struct AchievementBadge {
    QString id;
    QString name;
    QString description;
    QString imagePath;  // an asset path
    std::uint32_t color = 0;  // ARGB
    BadgeCategory category = BadgeCategory::streak;
    bool isUnlocked = false;
    QString requirement;
    int xpReward = 0;

    bool operator==(const AchievementBadge &) const = default;
};

// What the catalogue is built from: the achievements state's figures.
struct BadgeCatalogueInputs {
    std::vector<QString> unlockedBadgeIds = {};
    long long totalXp = 0;
    int currentStreak = 0;  // weeks
    int totalWorkouts = 0;
};

class BadgeCatalogue {
public:
    explicit BadgeCatalogue(BadgeCatalogueInputs inputs) : inputs_(std::move(inputs)) {}

    // The twelve entries, built anew with the current catalogue's texts.
    std::vector<AchievementBadge> allBadges() const;
    std::vector<AchievementBadge> unlockedBadges() const;
    int unlockedCount() const;

    // Whether the badge of `id` is unlocked for these inputs; false for an
    // unknown identifier.
    bool isUnlocked(const QString &id) const;

private:
    BadgeCatalogueInputs inputs_;
};

}  // namespace korvella
