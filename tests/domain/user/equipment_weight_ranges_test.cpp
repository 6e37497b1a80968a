#include "domain/user/equipment_weight_ranges.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <vector>

namespace equipment_weight_ranges_test {

using namespace korvella;

namespace {
std::vector<double> parse(const char *list) {
    std::vector<double> out;
    for (const auto &part : QString::fromLatin1(list).split(QLatin1Char(','))) out.push_back(part.trimmed().toDouble());
    return out;
}
std::vector<double> asVector(std::span<const double> s) { return {s.begin(), s.end()}; }
}  // namespace

TEST(EquipmentWeightRanges, DumbbellsAndKettlebellsInOrder) {
    EXPECT_EQ(asVector(EquipmentWeightRanges::fullDumbbellRangeKg()),
              parse("1, 2, 2.5, 3, 4, 5, 6, 7, 7.5, 8, 9, 10, 12, 12.5, 14, 15, 16, 17.5, 18, 20, 22, 22.5, 24, 25, "
                    "26, 27.5, 28, 30, 32, 32.5, 34, 35, 36, 37.5, 38, 40, 42, 42.5, 44, 45, 46, 47.5, 48, 50"));
    EXPECT_EQ(asVector(EquipmentWeightRanges::fullDumbbellRangeLb()),
              parse("1, 2, 2.5, 3, 4, 5, 6, 7, 7.5, 8, 9, 10, 12.5, 15, 17.5, 20, 22.5, 25, 27.5, 30, 32.5, 35, "
                    "37.5, 40, 42.5, 45, 47.5, 50, 52.5, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100, 105, 110, 115, 120"));
    EXPECT_EQ(asVector(EquipmentWeightRanges::fullKettlebellRangeKg()),
              parse("4, 6, 8, 10, 12, 14, 16, 20, 22, 24, 28, 32, 36, 38, 40, 44, 48, 56, 68"));
    EXPECT_EQ(asVector(EquipmentWeightRanges::fullKettlebellRangeLb()),
              parse("5, 8, 9, 10, 12, 13, 15, 18, 20, 25, 26, 30, 35, 40, 44, 45, 50, 53, 60, 62, 70, 80, 88, 90, "
                    "97, 100, 106, 124, 150, 176, 203"));
}

TEST(EquipmentWeightRanges, MedicineBalls) {
    EXPECT_EQ(asVector(EquipmentWeightRanges::fullMedicineBallRangeKg()),
              parse("1, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 17.5, 18, 19, 20, 21, 22, "
                    "22.5, 25, 26, 27.5, 30"));
    EXPECT_EQ(asVector(EquipmentWeightRanges::fullMedicineBallRangeLb()),
              parse("4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 25, 27.5, 30, 32.5, 35, "
                    "37.5, 40, 42.5, 45, 47.5, 50, 60, 70, 80"));
}

}  // namespace equipment_weight_ranges_test
