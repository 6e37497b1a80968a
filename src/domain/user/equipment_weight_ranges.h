#pragma once

// The full weight ranges that fill new dumbbell, kettlebell and medicine-ball
// entries and that the workout keyboard steps through. Ascending, in the
// unit named by the table; shared, read-only data.

#include <iterator>
#include <span>

namespace korvella::EquipmentWeightRanges {

std::span<const double> fullDumbbellRangeKg();
std::span<const double> fullDumbbellRangeLb();
std::span<const double> fullKettlebellRangeKg();
std::span<const double> fullKettlebellRangeLb();
std::span<const double> fullMedicineBallRangeKg();
std::span<const double> fullMedicineBallRangeLb();

}  // namespace korvella::EquipmentWeightRanges
