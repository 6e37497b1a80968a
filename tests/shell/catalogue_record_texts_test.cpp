#include "shell/catalogue_record_texts.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace catalogue_record_texts_test {

using namespace korvella;

TEST(CatalogueRecordTexts, DurationsPickTheirMessage) {
    const CatalogueRecordTexts texts;
    const struct { long long seconds; const char *expected; } cases[] = {
        {0, "0s"}, {59, "59s"}, {120, "2min"}, {125, "2m 5s"},
        {3600, "1h"}, {3660, "1h 1m"}, {3725, "1h 2m 5s"}, {7205, "2h"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(texts.durationText(c.seconds), QString::fromUtf8(c.expected)) << c.seconds;
    }
}

TEST(CatalogueRecordTexts, PlainKeysAndCountsComeFromTheCatalogue) {
    const CatalogueRecordTexts texts;
    EXPECT_EQ(texts.text("kilogramsSymbol"), QStringLiteral("kg"));
    EXPECT_EQ(texts.countText("setCount", 1, QStringLiteral("1")), QStringLiteral("1 set"));
    EXPECT_EQ(texts.countText("repCount", 0, QStringLiteral("0")), QStringLiteral("0 reps"));
    EXPECT_EQ(texts.countText("lapCount", 1.5, QStringLiteral("1.5")), QStringLiteral("1.5 laps"));
    EXPECT_EQ(texts.text("no_such_key_here"), QStringLiteral("no_such_key_here"));
}

}  // namespace catalogue_record_texts_test
