// The log-weight and weight-goal sheets over the app's own user service:
// their start values, the change line, what a save writes (the weight in
// place in the history, the note, the health store) and the delayed close.

#include "features/body/cubit/weight/weight_page_fixture.h"
#include "features/body/view/weight/entry_timeline_model.h"
#include "features/body/view/weight/weight_section_style.h"
#include "features/body/view/weight/weight_sheet_models.h"
#include "l10n/translations.h"

#include <gtest/gtest.h>

namespace korvella::test::weight_sheets_test {
namespace {

using namespace std::chrono_literals;

class WeightSheets : public WeightPageTest {
public:
    WeightSheetServices services() {
        return WeightSheetServices{.users = *users,
                                   .haptics = haptics,
                                   .clock = time,
                                   .scheduler = time,
                                   .texts = Translations(),
                                   .close = [this] { ++closes; },
                                   .health = &health,
                                   .prefs = &prefs};
    }
    void imperial() { users->currentUser()->setUnitSystem(UnitSystem::imperial); }
    int closes = 0;
};

TEST_F(WeightSheets, WithoutABodyWeightTheSheetsStartAtSeventyKgOr154Lb) {
    metrics().weight = nullptr;
    {
        LogWeightModel log(services());
        EXPECT_EQ(log.valueText(), QStringLiteral("70.0 kg"));
        EXPECT_FALSE(log.showDelta());  // no history
        EXPECT_EQ(log.minValue(), 30);
        EXPECT_EQ(log.maxValue(), 250);
        EXPECT_EQ(log.wheelUnitLabel(), QStringLiteral("Kg"));
        EXPECT_EQ(log.dateLabel(), QStringLiteral("Today"));
        EXPECT_EQ(log.dateColor(), QColor(Qt::white));
    }
    imperial();
    LogWeightModel log(services());
    EXPECT_EQ(log.valueText(), QStringLiteral("154.0 lb"));
    EXPECT_EQ(log.minValue(), 66);
    EXPECT_EQ(log.maxValue(), 550);
    SetWeightGoalModel goal(services());
    EXPECT_EQ(goal.currentWeight(), 154);
    EXPECT_EQ(goal.goalText(), QStringLiteral("154.0 lb"));
}

TEST_F(WeightSheets, TheChangeLineReadsNoChangeBelowAHalfTenth) {
    setHistory({kg(80, time.now().addDays(-1))});
    LogWeightModel log(services());
    ASSERT_TRUE(log.showDelta());
    EXPECT_EQ(log.deltaText(), QStringLiteral("No change"));
    log.setSelectedValue(80.04);
    EXPECT_EQ(log.deltaText(), QStringLiteral("No change"));
    EXPECT_EQ(log.deltaColor(), weight_style::withAlpha(Qt::white, 0.4));
    log.setSelectedValue(79.9);
    EXPECT_EQ(log.deltaText(), QStringLiteral("↓ 0.1 kg"));
    EXPECT_EQ(log.deltaColor(), weight_style::green);
    log.setSelectedValue(80.6);
    EXPECT_EQ(log.deltaText(), QStringLiteral("↑ 0.6 kg"));
    EXPECT_EQ(log.deltaColor(), QColor(0xFF, 0x6B, 0x6B));
}

TEST_F(WeightSheets, TodayStoresTheCurrentTimeAndClosesSixHundredMsLater) {
    setHistory({kg(80, time.now().addDays(-1))});
    LogWeightModel log(services());
    log.setSelectedValue(79.5);
    log.save();
    ASSERT_EQ(history().size(), 2u);
    EXPECT_EQ(history().back()->dateAdded.dateTime(), time.now());
    EXPECT_DOUBLE_EQ(metrics().weight->measurement->value, 79.5);
    EXPECT_TRUE(log.saved());
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    log.save();  // the check mark takes no second save
    EXPECT_EQ(history().size(), 2u);
    time.advance(599ms);
    EXPECT_EQ(closes, 0);
    time.advance(1ms);
    EXPECT_EQ(closes, 1);
}

TEST_F(WeightSheets, AWeightForAnEarlierDayLandsInPlaceAndLeavesTheBodyWeight) {
    setHistory({kg(81, time.now().addDays(-5)), kg(80, time.now().addDays(-1)), kg(79.8, time.now())});
    LogWeightModel log(services());
    log.setSelectedDay(time.now().addDays(-3).date());
    EXPECT_EQ(log.dateColor(), weight_style::blue);
    EXPECT_EQ(log.dateLabel(), QStringLiteral("Mar 17, 2025"));
    log.setSelectedValue(80.6);
    log.save();
    ASSERT_EQ(history().size(), 4u);
    EXPECT_DOUBLE_EQ(history()[1]->measurement->value, 80.6);
    EXPECT_EQ(history()[1]->dateAdded.dateTime(), QDateTime(QDate(2025, 3, 17), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(metrics().weight->measurement->value, 79.8);

    LogWeightModel yesterday(services());
    yesterday.setSelectedDay(time.now().addDays(-1).date());
    EXPECT_EQ(yesterday.dateLabel(), QStringLiteral("Yesterday"));
}

TEST_F(WeightSheets, ANoteReplacesTheDaysNoteAndSpacesStoreNothing) {
    metrics().setWeightNote(QStringLiteral("2025-03-20"), QStringLiteral("old"));
    {
        LogWeightModel log(services());
        log.setNoteText(QStringLiteral("  new diet  "));
        log.save();
    }
    EXPECT_EQ(metrics().weightNote(QStringLiteral("2025-03-20")), QStringLiteral("new diet"));
    LogWeightModel spaces(services());
    spaces.setSelectedDay(QDate(2025, 3, 18));
    spaces.setNoteText(QStringLiteral("   "));
    spaces.save();
    EXPECT_FALSE(metrics().weightNote(QStringLiteral("2025-03-18")));
    // A note is cut at 100 characters.
    LogWeightModel longNote(services());
    longNote.setNoteText(QString(140, QLatin1Char('x')));
    EXPECT_EQ(longNote.noteText().size(), 100);
}

TEST_F(WeightSheets, PoundsGoToTheHealthStoreInKilogramsWhileTheSwitchAllowsIt) {
    imperial();
    {
        LogWeightModel log(services());
        log.setSelectedValue(200.0);
        log.save();
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(health.writtenWeights.size(), 1u);  // the key is absent: written
    EXPECT_NEAR(health.writtenWeights[0].kilograms, 90.7184, 1e-9);
    EXPECT_EQ(health.writtenWeights[0].date, time.now());

    prefs.setBool(BodyWeightCubit::healthSyncKey, false);
    {
        LogWeightModel log(services());
        log.save();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(health.writtenWeights.size(), 1u);  // switched off: nothing more
    EXPECT_EQ(history().size(), 2u);              // the weight is logged all the same
    prefs.setBool(BodyWeightCubit::healthSyncKey, true);
    {
        LogWeightModel log(services());
        log.save();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(health.writtenWeights.size(), 2u);
}

TEST_F(WeightSheets, TheGoalSheetStartsAtTheCurrentWeightAndSavesTheGoal) {
    setHistory({kg(82.4, time.now())});
    SetWeightGoalModel goal(services());
    EXPECT_DOUBLE_EQ(goal.currentWeight(), 82.4);
    EXPECT_DOUBLE_EQ(goal.initialValue(), 82.4);
    EXPECT_EQ(goal.goalText(), QStringLiteral("82.4 kg"));
    goal.setSelectedValue(75);
    goal.save();
    ASSERT_TRUE(metrics().targetWeight);
    EXPECT_DOUBLE_EQ(metrics().targetWeight->measurement->value, 75);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    time.advance(600ms);
    EXPECT_EQ(closes, 1);
    // With a goal, the sheet opens on it.
    SetWeightGoalModel again(services());
    EXPECT_DOUBLE_EQ(again.initialValue(), 75);
}

TEST_F(WeightSheets, ClosedByHandTheDelayedCloseDoesNothing) {
    LogWeightModel log(services());
    log.save();
    log.pop();
    time.advance(600ms);
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace korvella::test::weight_sheets_test
