#pragma once

// The arithmetic of a chosen weight-change pace that the setup
// questionnaire and the coach's guided onboarding share: the daily calorie
// deficit of a slider level, the three points of the projected line, and
// the whole weeks to the target at a weekly change. How each turns the
// deficit into a weekly change and the weeks into a date is its own.

#include <QPointF>

#include <array>
#include <cmath>

namespace korvella::weight_pace {

// level (0..1) × 1000 + 250 kcal a day, negated when gaining.
inline double calorieDeficit(double level, bool gaining) {
    const double deficit = level * 1000 + 250;
    return gaining ? -deficit : deficit;
}

// (0, current), (1, 70 % of the way), (2, target).
inline std::array<QPointF, 3> projectedPoints(double current, double target) {
    return {QPointF(0, current), QPointF(1, current - (current - target) * 0.7), QPointF(2, target)};
}

// ceil(|target − current| ÷ weekly) weeks; 0 when the change is not a
// positive number or nothing is left to change.
inline long long weeksToTarget(double current, double target, double weeklyChange) {
    const double weekly = std::abs(weeklyChange);
    if (!std::isfinite(weekly) || weekly <= 0 || !std::isfinite(current) || !std::isfinite(target)) return 0;
    return static_cast<long long>(std::ceil(std::abs(target - current) / weekly));
}

}  // namespace korvella::weight_pace
