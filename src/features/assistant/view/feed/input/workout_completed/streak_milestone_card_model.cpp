#include "features/assistant/view/feed/input/workout_completed/streak_milestone_card_model.h"

#include "l10n/translations.h"

namespace korvella {

StreakMilestoneCardModel::StreakMilestoneCardModel(int streakWeeks, int bonusXp, QObject *parent)
    : QObject(parent), weeks_(streakWeeks), bonus_(bonusXp) {}

// A fixed English headline in every language, the number in plain digits.
QString StreakMilestoneCardModel::headline() const {
    return QString::number(weeks_) + QStringLiteral(" WEEK STREAK!");
}

QString StreakMilestoneCardModel::encouragement() const { return Translations().incredibleConsistency(); }

QString StreakMilestoneCardModel::bonusText() const { return QStringLiteral("+") + QString::number(bonus_); }

}  // namespace korvella
