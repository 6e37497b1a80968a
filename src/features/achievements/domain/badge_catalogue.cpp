#include "features/achievements/domain/badge_catalogue.h"

#include "l10n/translations.h"
#include "services/gamification/badge_rules.h"

#include <algorithm>
#include <array>

namespace korvella {

namespace {

using Text = QString (AppLocalizations::*)() const;

struct Entry {
    const QString *id;
    BadgeCategory category;
    Text name;
    Text description;
    Text requirement;
};

// Gallery order; pictures, colours and XP are the badge rules' own.
const std::array<Entry, 12> &entries() {
    using L = AppLocalizations;
    static const std::array<Entry, 12> table{{
        {&BadgeIds::streak3, BadgeCategory::streak, &L::badgeConsistency, &L::badgeConsistencyDesc,
         &L::badgeConsistencyReq},
        {&BadgeIds::streak10, BadgeCategory::streak, &L::badgeDedicated, &L::badgeDedicatedDesc, &L::badgeDedicatedReq},
        {&BadgeIds::streak52, BadgeCategory::streak, &L::badgeYearStrong, &L::badgeYearStrongDesc,
         &L::badgeYearStrongReq},
        {&BadgeIds::workout10, BadgeCategory::workout, &L::badgeGettingStarted, &L::badgeGettingStartedDesc,
         &L::badgeGettingStartedReq},
        {&BadgeIds::workout50, BadgeCategory::workout, &L::badgeRegular, &L::badgeRegularDesc, &L::badgeRegularReq},
        {&BadgeIds::workout100, BadgeCategory::workout, &L::badgeCentury, &L::badgeCenturyDesc, &L::badgeCenturyReq},
        {&BadgeIds::xp1000, BadgeCategory::milestone, &L::badgeRisingStar, &L::badgeRisingStarDesc,
         &L::badgeRisingStarReq},
        {&BadgeIds::xp5000, BadgeCategory::milestone, &L::badgeAchiever, &L::badgeAchieverDesc, &L::badgeAchieverReq},
        {&BadgeIds::xp10000, BadgeCategory::milestone, &L::badgeChampion, &L::badgeChampionDesc, &L::badgeChampionReq},
        {&BadgeIds::firstWorkout, BadgeCategory::special, &L::badgeFirstStep, &L::badgeFirstStepDesc,
         &L::badgeFirstStepReq},
        {&BadgeIds::earlyBird, BadgeCategory::special, &L::badgeEarlyBird, &L::badgeEarlyBirdDesc,
         &L::badgeEarlyBirdReq},
        {&BadgeIds::nightOwl, BadgeCategory::special, &L::badgeNightOwl, &L::badgeNightOwlDesc, &L::badgeNightOwlReq},
    }};
    return table;
}

}  // namespace

bool BadgeCatalogue::isUnlocked(const QString &id) const {
    const auto &in = inputs_;
    if (id == BadgeIds::streak3) return in.currentStreak >= 3;
    if (id == BadgeIds::streak10) return in.currentStreak >= 10;
    if (id == BadgeIds::streak52) return in.currentStreak >= 52;
    if (id == BadgeIds::workout10) return in.totalWorkouts >= 10;
    if (id == BadgeIds::workout50) return in.totalWorkouts >= 50;
    if (id == BadgeIds::workout100) return in.totalWorkouts >= 100;
    if (id == BadgeIds::xp1000) return in.totalXp >= 1000;
    if (id == BadgeIds::xp5000) return in.totalXp >= 5000;
    if (id == BadgeIds::xp10000) return in.totalXp >= 10000;
    if (id == BadgeIds::firstWorkout) return in.totalWorkouts >= 1;
    if (id == BadgeIds::earlyBird || id == BadgeIds::nightOwl) {
        return std::find(in.unlockedBadgeIds.begin(), in.unlockedBadgeIds.end(), id) != in.unlockedBadgeIds.end();
    }
    return false;
}

std::vector<AchievementBadge> BadgeCatalogue::allBadges() const {
    const AppLocalizations &l = Translations();
    std::vector<AchievementBadge> out;
    out.reserve(entries().size());
    for (const Entry &e : entries()) {
        const auto rule = Badges::byId(*e.id);
        AchievementBadge b;
        b.id = *e.id;
        b.name = (l.*e.name)();
        b.description = (l.*e.description)();
        b.imagePath = rule ? rule->imagePath : QString();
        b.color = rule ? rule->color : 0;
        b.category = e.category;
        b.isUnlocked = isUnlocked(*e.id);
        b.requirement = (l.*e.requirement)();
        b.xpReward = rule ? rule->xpReward : 0;
        out.push_back(std::move(b));
    }
    return out;
}

std::vector<AchievementBadge> BadgeCatalogue::unlockedBadges() const {
    std::vector<AchievementBadge> out;
    for (auto &b : allBadges()) {
        if (b.isUnlocked) out.push_back(std::move(b));
    }
    return out;
}

int BadgeCatalogue::unlockedCount() const {
    int n = 0;
    for (const Entry &e : entries()) n += isUnlocked(*e.id) ? 1 : 0;
    return n;
}

}  // namespace korvella
