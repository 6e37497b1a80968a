#include "core/compact_id_text.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <string_view>
#include <type_traits>

namespace compact_id_text_test {

using namespace korvella;

struct IdCase {
    const char *name;
    const char *text;
    bool packed;
};
void PrintTo(const IdCase &c, std::ostream *os) { *os << c.name; }

const IdCase kCases[] = {
    {"AppUuid", "c23b59d8-c2d4-467e-af80-c8c42184f525", true},
    {"AllZeroAndF", "00000000-0000-0000-0000-ffffffffffff", true},
    {"UpperCaseStaysText", "C23B59D8-C2D4-467E-AF80-C8C42184F525", false},
    {"MixedCaseStaysText", "c23b59d8-c2d4-467e-af80-c8c42184f52A", false},
    {"BracedStaysText", "{c23b59d8-c2d4-467e-af80-c8c42184f525}", false},
    {"HyphenMovedStaysText", "c23b59d8c-2d4-467e-af80-c8c42184f525", false},
    {"NotHexStaysText", "g23b59d8-c2d4-467e-af80-c8c42184f525", false},
    {"OneShort", "c23b59d8-c2d4-467e-af80-c8c42184f52", false},
    {"NoHyphens36", "c23b59d8c2d4467eaf80c8c42184f525abcd", false},
    {"OtherId", "history-3", false},
    {"NonAscii", "s\xc3\xa4tze-1", false},
    {"Empty", "", false},
};

class CompactIdTextCases : public ::testing::TestWithParam<IdCase> {};

// Whatever it holds, an id reads, writes and compares as the text it was
// given, from a QString as from UTF-8; only the app's UUID form is packed.
TEST_P(CompactIdTextCases, ReadsBackAsGiven) {
    const IdCase &c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const CompactIdText fromQString(text);
    const CompactIdText fromUtf8 = CompactIdText::fromUtf8(c.text);
    for (const CompactIdText *id : {&fromQString, &fromUtf8}) {
        EXPECT_EQ(id->isPacked(), c.packed);
        EXPECT_EQ(id->toString(), text);
        EXPECT_EQ(QString(*id), text);
        EXPECT_EQ(id->toStdString(), std::string(c.text));
        EXPECT_TRUE(*id == text);
        EXPECT_EQ(id->isEmpty(), text.isEmpty());
        std::string written;
        id->visitText([&](const auto &value) {
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QString>) {
                written = value.toStdString();
            } else {
                written = std::string(value);
            }
        });
        EXPECT_EQ(written, std::string(c.text));
    }
    EXPECT_TRUE(fromQString == fromUtf8);
    EXPECT_EQ(qHash(fromQString, 7), qHash(fromUtf8, 7));
    EXPECT_FALSE(fromQString == CompactIdText(QStringLiteral("something-else")));
    EXPECT_FALSE(fromQString == QStringLiteral("c23b59d8-c2d4-467e-af80-c8c42184f526"));
}

INSTANTIATE_TEST_SUITE_P(Table, CompactIdTextCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CompactIdTextTest, PackedIdsDifferByEveryDigitAndAssignmentReplacesTheForm) {
    const QString base = QStringLiteral("c23b59d8-c2d4-467e-af80-c8c42184f525");
    const CompactIdText id(base);
    for (qsizetype i = 0; i < base.size(); ++i) {
        if (base[i] == QLatin1Char('-')) continue;
        QString other = base;
        other[i] = base[i] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_FALSE(id == CompactIdText(other)) << i;
        EXPECT_FALSE(id == other) << i;
    }
    CompactIdText changed = id;
    changed = QStringLiteral("edited");
    EXPECT_FALSE(changed.isPacked());
    EXPECT_EQ(changed.toString(), QStringLiteral("edited"));
    changed = base;
    EXPECT_TRUE(changed.isPacked());
    EXPECT_TRUE(changed == id);
    // Null and empty compare equal, as QString has them.
    EXPECT_TRUE(CompactIdText() == CompactIdText(QStringLiteral("")));
    EXPECT_TRUE(CompactIdText().isNull());
    // Copies carry either form over the other, the copied-from one unchanged.
    CompactIdText text(QStringLiteral("set-1")), packed = id;
    packed = text;
    EXPECT_FALSE(packed.isPacked());
    EXPECT_EQ(packed.toString(), QStringLiteral("set-1"));
    text = id;
    EXPECT_TRUE(text.isPacked());
    EXPECT_EQ(text.toString(), base);
    EXPECT_EQ(packed.toString(), QStringLiteral("set-1"));
    const CompactIdText &same = text;
    text = same;
    EXPECT_EQ(text.toString(), base);
}

}  // namespace compact_id_text_test
