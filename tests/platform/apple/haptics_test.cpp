#include "platform/apple/haptics.h"

#include "core/korvella_logger.h"

#include <gtest/gtest.h>

namespace korvella::haptics_test {
namespace {

TEST(Haptics, RecordingKeepsImpactsInOrder) {
    RecordingHaptics haptics;
    haptics.heavyImpact();
    haptics.lightImpact();
    haptics.mediumImpact();
    haptics.lightImpact();
    EXPECT_EQ(haptics.impacts(), (QList<HapticImpact>{HapticImpact::Heavy, HapticImpact::Light,
                                                      HapticImpact::Medium, HapticImpact::Light}));
    EXPECT_EQ(haptics.count(HapticImpact::Light), 2);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
}

TEST(Haptics, AppHapticsCanBeReplacedAndRestored) {
    RecordingHaptics fake;
    setAppHaptics(&fake);
    appHaptics().mediumImpact();
    EXPECT_EQ(fake.impacts(), QList<HapticImpact>{HapticImpact::Medium});

    setAppHaptics(nullptr);
    QStringList lines;
    KorvellaLogger::setSink([&](const LogEntry &entry) { lines << entry.message; });
    appHaptics().heavyImpact();
    KorvellaLogger::setSink(nullptr);
    EXPECT_EQ(fake.impacts().size(), 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("haptic impact: heavy"))) << lines.join(u'|').toStdString();
}

TEST(Haptics, SelectionClicksAreRecordedApartAndLoggedOnTheDesktop) {
    RecordingHaptics haptics;
    haptics.selectionClick();
    haptics.mediumImpact();
    haptics.selectionClick();
    EXPECT_EQ(haptics.selectionClicks(), 2);
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
    haptics.clear();
    EXPECT_EQ(haptics.selectionClicks(), 0);

    QStringList lines;
    KorvellaLogger::setSink([&](const LogEntry &entry) { lines << entry.message; });
    DesktopHaptics().selectionClick();
    KorvellaLogger::setSink(nullptr);
    EXPECT_EQ(lines, QStringList{QStringLiteral("haptic selection click")});
}

}  // namespace
}  // namespace korvella::haptics_test
