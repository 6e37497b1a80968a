#include "domain/user/equipment_weight_ranges.h"

#include <algorithm>

namespace korvella::EquipmentWeightRanges {

namespace {
constexpr double kDumbbellKg[] = {1,  2,    2.5, 3,  4,    5,  6,  7,    7.5, 8,  9,    10, 12, 12.5, 14,
                                  15, 16,   17.5, 18, 20,  22, 22.5, 24, 25,  26, 27.5, 28, 30, 32,  32.5,
                                  34, 35,   36,  37.5, 38, 40, 42,  42.5, 44, 45, 46,   47.5, 48, 50};
constexpr double kDumbbellLb[] = {1,    2,  2.5,  3,   4,    5,   6,    7,   7.5, 8,   9,   10,  12.5, 15,  17.5,
                                  20,   22.5, 25, 27.5, 30,  32.5, 35,  37.5, 40, 42.5, 45, 47.5, 50,  52.5, 55,
                                  60,   65, 70,   75,  80,   85,  90,   95,  100, 105, 110, 115, 120};
constexpr double kKettlebellKg[] = {4, 6, 8, 10, 12, 14, 16, 20, 22, 24, 28, 32, 36, 38, 40, 44, 48, 56, 68};
constexpr double kKettlebellLb[] = {5,  8,  9,  10, 12, 13, 15, 18, 20, 25,  26,  30,  35,  40,  44, 45,
                                    50, 53, 60, 62, 70, 80, 88, 90, 97, 100, 106, 124, 150, 176, 203};
constexpr double kMedicineBallKg[] = {1,  2,  2.5, 3,  4,  5,  6,  7,  8,    9,  10, 11, 12, 13,  14,
                                      15, 16, 17,  17.5, 18, 19, 20, 21, 22, 22.5, 25, 26, 27.5, 30};
constexpr double kMedicineBallLb[] = {4,  5,  6,  7,  8,  9,  10,   11, 12,   13, 14,   15, 16, 17, 18, 19,
                                      20, 22, 25, 27.5, 30, 32.5, 35, 37.5, 40, 42.5, 45, 47.5, 50, 60, 70, 80};

static_assert(std::size(kDumbbellKg) == 44);
static_assert(std::size(kDumbbellLb) == 43);
static_assert(std::size(kKettlebellKg) == 19);
static_assert(std::size(kKettlebellLb) == 31);
static_assert(std::size(kMedicineBallKg) == 29);
static_assert(std::size(kMedicineBallLb) == 32);
// The keyboard steps through them in order.
static_assert(std::is_sorted(std::begin(kDumbbellKg), std::end(kDumbbellKg)));
static_assert(std::is_sorted(std::begin(kDumbbellLb), std::end(kDumbbellLb)));
static_assert(std::is_sorted(std::begin(kKettlebellKg), std::end(kKettlebellKg)));
static_assert(std::is_sorted(std::begin(kKettlebellLb), std::end(kKettlebellLb)));
static_assert(std::is_sorted(std::begin(kMedicineBallKg), std::end(kMedicineBallKg)));
static_assert(std::is_sorted(std::begin(kMedicineBallLb), std::end(kMedicineBallLb)));
}  // namespace

std::span<const double> fullDumbbellRangeKg() { return kDumbbellKg; }
std::span<const double> fullDumbbellRangeLb() { return kDumbbellLb; }
std::span<const double> fullKettlebellRangeKg() { return kKettlebellKg; }
std::span<const double> fullKettlebellRangeLb() { return kKettlebellLb; }
std::span<const double> fullMedicineBallRangeKg() { return kMedicineBallKg; }
std::span<const double> fullMedicineBallRangeLb() { return kMedicineBallLb; }

}  // namespace korvella::EquipmentWeightRanges
