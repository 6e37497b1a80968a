#include "features/assistant/domain/tools/session_muscles.h"

#include <gtest/gtest.h>

namespace session_muscles_test {

using namespace korvella;

struct MuscleCase {
    const char *name;
    const char *text;
    QStringList keys;
};
void PrintTo(const MuscleCase &c, std::ostream *os) { *os << c.name; }

const MuscleCase kCases[] = {
    {"English", "Chest, Triceps", {QStringLiteral("chest"), QStringLiteral("triceps")}},
    {"Hungarian", "Mell, Tricepsz", {QStringLiteral("chest"), QStringLiteral("triceps")}},
    {"Czech", "Hrudn\xC3\xADk, Z\xC3\xA1" "da", {QStringLiteral("chest"), QStringLiteral("back")}},
    {"GreekLowerCased", "\xCE\xA3\xCF\x84\xCE\xAE\xCE\xB8\xCE\xBF\xCF\x82", {QStringLiteral("chest")}},
    {"ArabicComma", "Chest\xD8\x8C Back", {QStringLiteral("chest"), QStringLiteral("back")}},
    {"UnknownKeepsItsText", " , ,Sled Pushes ", {QStringLiteral("sled pushes")}},
    {"Empty", "", {}},
};

class SessionMuscleKeys : public ::testing::TestWithParam<MuscleCase> {};

TEST_P(SessionMuscleKeys, CountByCategory) {
    EXPECT_EQ(sessionMuscleKeys(QString::fromUtf8(GetParam().text)), GetParam().keys);
}
INSTANTIATE_TEST_SUITE_P(Table, SessionMuscleKeys, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace session_muscles_test
