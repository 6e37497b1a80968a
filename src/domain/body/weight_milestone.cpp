#include "domain/body/weight_milestone.h"

#include "core/clock.h"

#include <algorithm>
#include <cmath>

namespace korvella {

std::vector<WeightMilestone> WeightMilestone::calculate(bool isMetric, std::optional<double> weeklyRate,
                                                        double startWeight, double goalWeight,
                                                        double currentWeight) {
    std::vector<WeightMilestone> out;
    const double total = std::abs(goalWeight - startWeight);
    if (!(total >= 0.5)) return out;
    const double step = isMetric ? 2 : 5;
    const int count = std::clamp(int(std::ceil(total / step)), 2, 10);
    const bool upward = startWeight <= goalWeight;
    const double size = total / count;
    const double sign = upward ? 1 : -1;
    const QDateTime now = appClock().now();
    out.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        WeightMilestone m;
        m.fromWeight = startWeight + sign * size * i;
        m.toWeight = startWeight + sign * size * (i + 1);
        m.currentWeight = currentWeight;
        m.isReached = upward ? currentWeight >= m.toWeight : currentWeight <= m.toWeight;
        if (!m.isReached && weeklyRate && *weeklyRate != 0) {
            const double left = upward ? m.toWeight - currentWeight : currentWeight - m.toWeight;
            if (left > 0) {
                const double days = std::round(left / std::abs(*weeklyRate) * 7);
                m.estimatedDate = now.addDays(static_cast<qint64>(days));
            }
        }
        out.push_back(m);
    }
    return out;
}

double WeightMilestone::progress() const {
    if (fromWeight == toWeight) return 1;
    return std::clamp(std::abs(currentWeight - fromWeight) / std::abs(toWeight - fromWeight), 0.0, 1.0);
}

double WeightMilestone::remaining() const { return std::abs(toWeight - currentWeight); }

}  // namespace korvella
