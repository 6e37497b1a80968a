#include "core/constants.h"
#include "core/extensions.h"

#include <gtest/gtest.h>

namespace extensions_test {

using namespace korvella;
namespace D = korvella::DateTimeExtension;

namespace {
QDateTime at(int y, int mo, int d, int h = 12, int mi = 0) { return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime); }
}  // namespace

TEST(DateTimeExtension, AgeOnLeapBirthday) {
    EXPECT_EQ(D::age(at(2000, 2, 29), at(2023, 2, 28)), 22);
    EXPECT_EQ(D::age(at(2000, 2, 29), at(2023, 3, 1)), 23);
}

TEST(DateTimeExtension, DayBoundsAndReminderTime) {
    EXPECT_EQ(D::startOfDay(at(2024, 5, 3, 15, 30)), at(2024, 5, 3, 0, 0));
    EXPECT_EQ(D::endOfDay(at(2024, 5, 3, 1)), QDateTime(QDate(2024, 5, 3), QTime(23, 59, 59, 999), Qt::LocalTime));
    EXPECT_EQ(D::set(at(2024, 5, 3, 18, 45)), at(2024, 5, 3, 7, 0));
}

TEST(DateTimeExtension, StartOfWeek) {
    const QDateTime sunday = at(2024, 5, 5, 10);
    EXPECT_EQ(D::startOfWeek(sunday, 1), at(2024, 4, 29, 0));  // monday-first: six days back
    EXPECT_EQ(D::startOfWeek(sunday, 0), at(2024, 5, 5, 0));   // sunday-first: that Sunday
}

TEST(DateTimeExtension, IsBetweenIncludesBothEnds) {
    const QDateTime start = at(2024, 1, 1), end = at(2024, 1, 31);
    EXPECT_TRUE(D::isBetween(start, end, start));
    EXPECT_TRUE(D::isBetween(end, end, start));
    EXPECT_FALSE(D::isBetween(at(2023, 12, 31), end, start));
    EXPECT_EQ(D::shiftWeeksBy(start, -2), start.addSecs(-2 * 604800));
}

TEST(ColorBrightness, ClampsLightness) {
    const QColor light = QColor::fromHslF(0.5f, 0.5f, 0.9f);
    EXPECT_NEAR(ColorBrightness::lighten(light, 0.3).toHsl().lightnessF(), 1.0, 1e-3);
    EXPECT_NEAR(ColorBrightness::darken(light, 0.3).toHsl().lightnessF(), 0.6, 1e-2);
    QColor translucent(10, 20, 30, 128);
    EXPECT_EQ(ColorBrightness::lighten(translucent, 0.1).alpha(), 128);
}

TEST(Unique, KeepsFirstOfEachKey) {
    std::vector<std::pair<std::string, int>> list{{"a", 1}, {"b", 2}, {"a", 3}};
    unique(list, [](const auto &p) { return p.first; });
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].second, 1);
    EXPECT_EQ(list[1].first, "b");
}

TEST(OffsetUtils, AxisDirection) {
    EXPECT_EQ(OffsetUtils::toAxisDirection({3, -3}), AxisDirection::right);
    EXPECT_EQ(OffsetUtils::toAxisDirection({-0.0, 0}), AxisDirection::left);
    EXPECT_EQ(OffsetUtils::toAxisDirection({0, -2}), AxisDirection::up);
    EXPECT_EQ(OffsetUtils::toAlignment({0, 50}, {100, 100}), QPointF(-1, 0));
}

TEST(SentenceCase, FirstLetterOnly) {
    EXPECT_EQ(toSentenceCase(QStringLiteral("push day")), QStringLiteral("Push day"));
    EXPECT_EQ(toSentenceCase(QStringLiteral("istanbul"), QStringLiteral("tr_TR")), QString::fromUtf8("İstanbul"));
    EXPECT_EQ(toSentenceCase(QString()), QString());
}

TEST(DatabaseDate, RoundTripAndRejects) {
    const QDateTime d = at(2024, 3, 9, 7, 5).addSecs(6);
    EXPECT_EQ(Constants::formatDatabaseDate(d), QStringLiteral("2024-03-09 07:05:06 "));
    EXPECT_EQ(Constants::parseDatabaseDate(QStringLiteral("2024-03-09 07:05:06 ")), d);
    for (const char *bad : {"2024-13-01 00:00:00 ", "2024-03-09", "yesterday", "2024-03-09T07:05:06 ",
                            "2024-03-09 07:05:06", "2024-03-09 07:05:06  "}) {
        EXPECT_THROW(Constants::parseDatabaseDate(QString::fromLatin1(bad)), FormatError) << bad;
    }
}

}  // namespace extensions_test
