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

TEST(Haptics, DesktopLogsEachImpactAndAHolderMadeWithoutHapticsIsRefused) {
    QStringList lines;
    KorvellaLogger::setSink([&](const LogEntry &entry) { lines << entry.message; });
    DesktopHaptics().heavyImpact();
    KorvellaLogger::setSink(nullptr);
    EXPECT_TRUE(lines.contains(QStringLiteral("haptic impact: heavy"))) << lines.join(u'|').toStdString();

    RecordingHaptics given;
    EXPECT_EQ(&requiredHaptics(&given, "a holder"), &given);
    try {
        requiredHaptics(nullptr, "TheHolder");
        ADD_FAILURE() << "no haptics was accepted";
    } catch (const std::invalid_argument &e) {
        EXPECT_NE(std::string(e.what()).find("TheHolder"), std::string::npos) << e.what();
    }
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
