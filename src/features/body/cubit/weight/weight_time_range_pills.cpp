#include "features/body/cubit/weight/weight_time_range_pills.h"

#include "platform/apple/haptics.h"

namespace korvella {

WeightTimeRangePills::WeightTimeRangePills(Haptics &haptics, std::function<void(WeightTimeRange)> action,
                                           QObject *parent)
    : QObject(parent), haptics_(haptics), action_(std::move(action)) {}

QStringList WeightTimeRangePills::labelKeys() {
    return {QStringLiteral("oneWeekShort"),   QStringLiteral("oneMonthShort"), QStringLiteral("threeMonthsShort"),
            QStringLiteral("sixMonthsShort"), QStringLiteral("oneYearShort"),  QStringLiteral("allTime")};
}

void WeightTimeRangePills::tap(int index) {
    if (index < 0 || index >= int(EnumTraits<WeightTimeRange>::values.size())) return;
    haptics_.selectionClick();
    if (action_) action_(EnumTraits<WeightTimeRange>::values[std::size_t(index)]);
}

}  // namespace korvella
