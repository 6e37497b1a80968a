// The set summary table's rows, computed from the records: names, field
// order, values with their separators and trophies, colours, check marks per
// mode, the unit switch and the check mark's tap.

#include "domain/workout_plan/workout_super_set.h"
#include "core/extensions.h"
#include "features/set_entry/cubit/set_summary_table_model.h"
#include "features/set_entry/cubit/set_summary_tables.h"
#include "features/workout/cubit/workout_page_cubit/set_logging_protocol.h"
#include "services/workout_plan/workout_plan_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace korvella::test::set_summary_test {
namespace {

class RecordingLogger : public SetLoggingProtocol {
public:
    void logSetAction(std::shared_ptr<ExerciseStandardSet> set, std::shared_ptr<WorkoutSuperSet> superSet) override {
        logged.push_back(set);
        superSets.push_back(superSet);
    }
    std::vector<std::shared_ptr<ExerciseStandardSet>> logged;
    std::vector<std::shared_ptr<WorkoutSuperSet>> superSets;
};

class SetSummaryTest : public WorkoutPlanTest {
protected:
    // One warm-up and three working sets of 80 kg x 5.
    WorkoutExercisePtr squat() {
        auto e = exercise(QStringLiteral("squat"), std::vector<PlannedSet>(3, {80, 5, std::nullopt, false}),
                          {{40, 10, std::nullopt, false}});
        for (int i = 0; i < 3; ++i) e->workingSets()[std::size_t(i)]->setIndex = i;
        return e;
    }
    static QStringList names(const std::vector<SetSummaryRow> &rows) {
        QStringList out;
        for (const auto &row : rows)
            for (const auto &line : row.lines) out << line.name;
        return out;
    }
    static QStringList texts(const SetSummaryLine &line) {
        QStringList out;
        for (const auto &value : line.values) out << value.separator + value.text + (value.trophy ? "*" : "");
        return out;
    }
};

TEST_F(SetSummaryTest, NamesWarmupAndWorkingSetsAndDropSets) {
    auto e = squat();
    for (int i = 0; i < 2; ++i) {
        auto drop = ExerciseStandardSet::create();
        drop->setType = ExerciseSetType::dropset;
        drop->setReps(4);
        e->workingSets()[0]->dropSets.push_back(drop);
    }
    const auto rows = SetSummary::rowsFor(*e, WorkoutViewMode::inactive, UnitSystem::metric);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].lines.size(), 3u);
    EXPECT_EQ(names(rows), (QStringList{QStringLiteral("Warmup "), QStringLiteral("Set 1"), QStringLiteral("Drop Set"),
                                        QStringLiteral("Drop Set"), QStringLiteral("Set 2"), QStringLiteral("Set 3")}));
}

TEST_F(SetSummaryTest, ValuesReadWeightTimesRepsOrRepsPlusAddedWeight) {
    auto e = squat();
    const auto line = SetSummary::lineFor(e->workingSets()[0], SetSummary::fieldOrder(*e), WorkoutViewMode::inactive,
                                          UnitSystem::metric);
    EXPECT_EQ(texts(line), (QStringList{QStringLiteral("80 kg"), QStringLiteral("×5 reps")}));

    e->exerciseCounterType = ExerciseCounterType::bodyweight;
    EXPECT_EQ(SetSummary::fieldOrder(*e), (std::vector<SetFieldType>{SetFieldType::reps, SetFieldType::added_weight}));
    const auto weighted = SetSummary::lineFor(e->workingSets()[0], SetSummary::fieldOrder(*e),
                                              WorkoutViewMode::inactive, UnitSystem::metric);
    ASSERT_EQ(weighted.values.size(), 2u);
    EXPECT_EQ(weighted.values[1].separator, QStringLiteral("+"));
}

TEST_F(SetSummaryTest, AnEmptyValueLeavesNoSeparatorOfItsOwn) {
    // Floors below one read as nothing; the steps after them keep their cross.
    auto e = squat();
    e->exerciseCounterType = ExerciseCounterType::time_and_floors_and_steps;
    const auto set = e->workingSets()[0];
    set->setFloors(0);
    set->setSteps(1200);
    set->setExerciseTime(600);
    const auto line = SetSummary::lineFor(set, SetSummary::fieldOrder(*e), WorkoutViewMode::inactive, UnitSystem::metric);
    ASSERT_EQ(line.values.size(), 2u) << texts(line).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(line.values[0].separator, QStringLiteral("×"));
    EXPECT_EQ(line.values[1].separator, QStringLiteral("×"));

    // A zero added weight is left out after the reps, without its plus.
    e->exerciseCounterType = ExerciseCounterType::bodyweight;
    set->trackedValue = nullptr;
    set->actualTrackedValue = nullptr;
    const auto body = SetSummary::lineFor(set, SetSummary::fieldOrder(*e), WorkoutViewMode::inactive, UnitSystem::metric);
    EXPECT_EQ(texts(body), (QStringList{QStringLiteral("5 reps")}));
}

TEST_F(SetSummaryTest, ARecordSetIsDrawnInTheRecordColourWithTrophies) {
    auto e = squat();
    const auto set = e->workingSets()[0];
    set->setLogged = true;
    set->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}, {SetFieldType::reps, false}});
    const auto line = SetSummary::lineFor(set, SetSummary::fieldOrder(*e), WorkoutViewMode::active_workout,
                                          UnitSystem::metric);
    EXPECT_EQ(line.color, ColorBrightness::lighten(kRecordSetColor(), 0.2));
    EXPECT_EQ(texts(line), (QStringList{QStringLiteral("80 kg*"), QStringLiteral("×5 reps")}));
    EXPECT_EQ(line.checkmark.fill, kRecordSetColor());
    EXPECT_TRUE(line.checkmark.trophy);
    EXPECT_FALSE(line.checkmark.check);
    EXPECT_EQ(line.checkmark.size, 28);
    EXPECT_EQ(line.checkmark.borderWidth, 0);

    const auto open = SetSummary::lineFor(e->warmupSets()[0], SetSummary::fieldOrder(*e), WorkoutViewMode::workout_summary,
                                          UnitSystem::metric);
    EXPECT_EQ(open.color, ColorBrightness::lighten(Qt::white, 0.2));
    EXPECT_EQ(open.checkmark.border, QColor(0xFF, 0xAB, 0x40));
    EXPECT_EQ(open.checkmark.borderWidth, 2);
    EXPECT_EQ(open.checkmark.size, 30);
}

struct ModeCase {
    const char *name;
    WorkoutViewMode mode;
    bool checkmarks;
    bool tappable;
    bool darkRows;
};
void PrintTo(const ModeCase &c, std::ostream *os) { *os << c.name; }

class SetSummaryModes : public SetSummaryTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SetSummaryModes, ShowAndLogThroughTheirCheckmarks) {
    const ModeCase &c = GetParam();
    auto e = squat();
    auto superSet = WorkoutSuperSet::create(&catalogue);
    RecordingLogger logger;
    SetSummaryTableModel model(e, superSet, c.mode, UnitSystem::metric, &logger);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    const auto &line = model.rows()[1].lines[0];
    EXPECT_EQ(line.checkmark.shown, c.checkmarks);
    EXPECT_EQ(model.rows()[1].background == QColor(0x2D, 0x2D, 0x68), c.darkRows);
    EXPECT_EQ(model.rows()[1].verticalPadding, c.darkRows ? 10 : 14);
    model.tapCheckmark(1, 0);
    EXPECT_EQ(logger.logged.size(), c.tappable ? 1u : 0u);
    if (c.tappable) {
        EXPECT_EQ(logger.logged[0], e->workingSets()[0]);
        EXPECT_EQ(logger.superSets[0], superSet);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SetSummaryModes,
    ::testing::Values(ModeCase{"Inactive", WorkoutViewMode::inactive, false, false, false},
                      ModeCase{"ActiveWorkout", WorkoutViewMode::active_workout, true, true, false},
                      ModeCase{"WorkoutSummary", WorkoutViewMode::workout_summary, true, false, false},
                      ModeCase{"ExerciseHistory", WorkoutViewMode::exercise_history, false, false, true},
                      ModeCase{"EditMode", WorkoutViewMode::edit_mode, false, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SetSummaryTest, TheUnitSwitchRedrawsEveryRow) {
    auto e = squat();
    SetSummaryTableModel model(e, nullptr, WorkoutViewMode::inactive, UnitSystem::metric, nullptr);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // Each row's lines change within the row's own lines model.
    std::vector<std::unique_ptr<QSignalSpy>> changed;
    for (int row = 0; row < model.rowCount(); ++row) {
        auto *lines = qobject_cast<SetSummaryLinesModel *>(
            model.data(model.index(row), SetSummaryTableModel::LinesRole).value<QObject *>());
        ASSERT_NE(lines, nullptr);
        changed.push_back(std::make_unique<QSignalSpy>(lines, &QAbstractItemModel::dataChanged));
    }
    model.setUnitSystem(UnitSystem::metric);
    for (const auto &spy : changed) EXPECT_EQ(spy->count(), 0);
    model.setUnitSystem(UnitSystem::imperial);
    for (const auto &spy : changed) EXPECT_EQ(spy->count(), 1);
    EXPECT_TRUE(model.rows()[1].lines[0].values[0].text.endsWith(QStringLiteral("lb")))
        << model.rows()[1].lines[0].values[0].text.toStdString();
    EXPECT_EQ(model.rowCount(), 4);
}

TEST_F(SetSummaryTest, TablesFollowTheUnitSystemAndLogThroughTheirLogger) {
    RecordingLogger logger;
    SetSummaryTables tables(&logger, UnitSystem::metric);
    auto e = squat();
    QObject owner;
    SetSummaryTableModel *active = tables.make(e, nullptr, WorkoutViewMode::active_workout, &owner);
    SetSummaryTableModel *history = tables.make(e, nullptr, WorkoutViewMode::exercise_history, &owner);
    {
        // A table whose owner is gone is no longer reached.
        QObject gone;
        tables.make(e, nullptr, WorkoutViewMode::inactive, &gone);
    }
    tables.setUnitSystem(UnitSystem::imperial);
    for (const auto *table : {active, history}) {
        EXPECT_TRUE(table->rows()[1].lines[0].values[0].text.endsWith(QStringLiteral("lb")))
            << table->rows()[1].lines[0].values[0].text.toStdString();
    }
    // A table made afterwards starts in the new units.
    auto *later = tables.make(e, nullptr, WorkoutViewMode::inactive, &owner);
    EXPECT_TRUE(later->rows()[1].lines[0].values[0].text.endsWith(QStringLiteral("lb")));

    active->tapCheckmark(2, 0);
    history->tapCheckmark(2, 0);
    ASSERT_EQ(logger.logged.size(), 1u);
    EXPECT_EQ(logger.logged[0], e->workingSets()[1]);
}

}  // namespace
}  // namespace korvella::test::set_summary_test
