// Instruction steps as one numbered text.

#include "features/exercises/domain/format_step_strings.h"

#include <gtest/gtest.h>

namespace format_step_strings_test {

using korvella::formatStepStrings;

struct StepsCase {
    const char *name;
    QStringList steps;
    QString text;
};
void PrintTo(const StepsCase &c, std::ostream *os) { *os << c.name; }

class FormatStepStrings : public ::testing::TestWithParam<StepsCase> {};

TEST_P(FormatStepStrings, NumbersTheStepsThatHaveText) {
    EXPECT_EQ(formatStepStrings(GetParam().steps), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatStepStrings,
    ::testing::Values(
        StepsCase{"EmptySecondKeepsItsNumber",
                  {QStringLiteral("Grip the bar."), QString(), QStringLiteral("Press up.")},
                  QStringLiteral("1. Grip the bar.\n\n3. Press up.")},
        StepsCase{"None", {}, QString()},
        StepsCase{"OnlyEmpty", {QString(), QString()}, QString()},
        StepsCase{"TrimmedAtTheEnds", {QStringLiteral("Stand tall.  ")}, QStringLiteral("1. Stand tall.")}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace format_step_strings_test
