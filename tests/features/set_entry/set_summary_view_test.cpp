// The set summary table drawn from its rows: names, values with separators
// and trophies, check marks by their looks, a tap logging its line's set,
// left to right and mirrored.

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout_super_set.h"
#include "features/set_entry/cubit/set_summary_table_model.h"
#include "features/workout/cubit/workout_page_cubit/set_logging_protocol.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"
#include "services/workout_plan/workout_plan_fixture.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>

namespace korvella::test::set_summary_view_test {
namespace {

class RecordingLogger : public SetLoggingProtocol {
public:
    void logSetAction(std::shared_ptr<ExerciseStandardSet> set, std::shared_ptr<WorkoutSuperSet>) override {
        logged.push_back(set);
    }
    std::vector<std::shared_ptr<ExerciseStandardSet>> logged;
};

constexpr char kScreen[] = R"(
import QtQuick
import Korvella
Rectangle {
    id: w
    required property SetSummaryTableModel table
    property bool rtl: false
    LayoutMirroring.enabled: w.rtl
    LayoutMirroring.childrenInherit: true
    color: "#2D2D68"
    SetSummaryTable {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        table: w.table
    }
}
)";

class SetSummaryView : public WorkoutPlanTest {
protected:
    void SetUp() override {
        WorkoutPlanTest::SetUp();
        ASSERT_TRUE(IconFonts::ensureLoaded());
    }
    // A warm-up, then Set 1 logged with a weight record and two drop sets (the
    // first logged), Set 2 logged, Set 3 open.
    WorkoutExercisePtr exerciseWithRecordAndDropSets() {
        auto e = exercise(QStringLiteral("squat"), std::vector<PlannedSet>(3, {80, 5, std::nullopt, false}),
                          {{40, 10, std::nullopt, false}});
        for (int i = 0; i < 3; ++i) e->workingSets()[std::size_t(i)]->setIndex = i;
        const auto first = e->workingSets()[0];
        first->setLogged = true;
        first->recordsMap =
            std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}, {SetFieldType::reps, false}});
        for (int i = 0; i < 2; ++i) {
            auto drop = ExerciseStandardSet::create();
            drop->setType = ExerciseSetType::dropset;
            drop->setTrackedValue(TrackedValue::fromValueAndUnit(60 - 10 * i, UnitKilograms::instance()));
            drop->setReps(4);
            drop->setLogged = i == 0;
            first->dropSets.push_back(drop);
        }
        e->workingSets()[1]->setLogged = true;
        return e;
    }
    QQuickItem *in(ViewHarness &view, const QString &line, const char *name) {
        QQuickItem *from = view.item(line);
        return from ? ViewHarness::findIn(from, QString::fromLatin1(name)) : nullptr;
    }
    QString textIn(ViewHarness &view, const QString &line, const char *name) {
        QQuickItem *item = in(view, line, name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
};

TEST_F(SetSummaryView, DrawsTheRowsAndLogsATappedLine) {
    auto e = exerciseWithRecordAndDropSets();
    RecordingLogger logger;
    SetSummaryTableModel table(e, nullptr, WorkoutViewMode::active_workout, UnitSystem::metric, &logger);
    for (const bool rtl : {false, true}) {
        ViewHarness view;
        view.resize(360, 420);
        ASSERT_TRUE(view.loadSource(kScreen, {{QStringLiteral("table"), QVariant::fromValue(&table)},
                                              {QStringLiteral("rtl"), rtl}}));
        ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("setSummaryRow3")) != nullptr; }));
        EXPECT_EQ(view.item(QStringLiteral("setSummaryRow4")), nullptr);
        EXPECT_EQ(textIn(view, QStringLiteral("setSummaryLine0_0"), "setSummaryName"), QStringLiteral("Warmup "));
        EXPECT_EQ(textIn(view, QStringLiteral("setSummaryLine1_0"), "setSummaryName"), QStringLiteral("Set 1"));
        EXPECT_EQ(textIn(view, QStringLiteral("setSummaryLine1_2"), "setSummaryName"), QStringLiteral("Drop Set"));
        EXPECT_EQ(textIn(view, QStringLiteral("setSummaryLine3_0"), "setSummaryName"), QStringLiteral("Set 3"));

        // Set 1: a trophy before the weight, a cross before the reps, a
        // trophy in its filled check mark.
        const QString set1 = QStringLiteral("setSummaryLine1_0");
        QQuickItem *weight = in(view, set1, "setSummaryValue0");
        QQuickItem *reps = in(view, set1, "setSummaryValue1");
        ASSERT_TRUE(weight && reps);
        EXPECT_FALSE(ViewHarness::findIn(weight, QStringLiteral("setSummarySeparator"))->isVisible());
        EXPECT_TRUE(ViewHarness::findIn(weight, QStringLiteral("setSummaryTrophy"))->isVisible());
        EXPECT_EQ(ViewHarness::findIn(weight, QStringLiteral("setSummaryValueText"))->property("text").toString(),
                  QStringLiteral("80 kg"));
        EXPECT_TRUE(ViewHarness::findIn(reps, QStringLiteral("setSummarySeparator"))->isVisible());
        EXPECT_FALSE(ViewHarness::findIn(reps, QStringLiteral("setSummaryTrophy"))->isVisible());
        EXPECT_TRUE(in(view, set1, "miniCheckmarkTrophy")->isVisible());
        EXPECT_FALSE(in(view, set1, "miniCheckmarkCheck")->isVisible());
        // Set 2 logged without a record: the check; Set 3 open: neither.
        EXPECT_TRUE(in(view, QStringLiteral("setSummaryLine2_0"), "miniCheckmarkCheck")->isVisible());
        EXPECT_FALSE(in(view, QStringLiteral("setSummaryLine3_0"), "miniCheckmarkCheck")->isVisible());
        EXPECT_EQ(in(view, QStringLiteral("setSummaryLine3_0"), "setSummaryCheckmark")->property("borderColor").value<QColor>(),
                  QColor(Qt::white));
        EXPECT_EQ(in(view, set1, "setSummaryName")->property("color").value<QColor>().rgba(),
                  table.rows()[1].lines[0].color.rgba());

        // The mirrored line puts the check mark at the right.
        QQuickItem *mark = in(view, QStringLiteral("setSummaryLine3_0"),
                              "setSummaryCheckmark");
        ASSERT_NE(mark, nullptr);
        const QPointF centre = mark->mapToScene(QPointF(mark->width() / 2, mark->height() / 2));
        EXPECT_EQ(centre.x() > 180, rtl);
        view.screenshot(rtl ? QStringLiteral("set_summary_table_rtl") : QStringLiteral("set_summary_table"));
        view.clickAt(centre);
        ASSERT_EQ(logger.logged.size(), rtl ? 2u : 1u);
        EXPECT_EQ(logger.logged.back(), e->workingSets()[2]);
    }
}

TEST_F(SetSummaryView, HistoryRowsShowNoCheckmarks) {
    auto e = exerciseWithRecordAndDropSets();
    SetSummaryTableModel table(e, nullptr, WorkoutViewMode::exercise_history, UnitSystem::metric, nullptr);
    ViewHarness view;
    view.resize(360, 420);
    ASSERT_TRUE(view.loadSource(kScreen, {{QStringLiteral("table"), QVariant::fromValue(&table)}}));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("setSummaryRow3")) != nullptr; }));
    for (const char *line : {"setSummaryLine0_0", "setSummaryLine1_0", "setSummaryLine1_1", "setSummaryLine3_0"}) {
        EXPECT_FALSE(in(view, QString::fromLatin1(line), "setSummaryCheckmark")->isVisible()) << line;
    }
    EXPECT_EQ(view.property(QStringLiteral("setSummaryRow1"), "color").value<QColor>(), QColor(0x2D, 0x2D, 0x68));
    view.screenshot(QStringLiteral("set_summary_table_history"));
}


// A set logged and a drop set taken away: the table changes in place. The
// rows' and lines' items stay (the logged line shows its check), the line of
// the removed drop set goes, and the untouched rows are not signalled.
TEST_F(SetSummaryView, ARebuildKeepsTheItemsAndSignalsOnlyTheChangedRows) {
    auto e = exerciseWithRecordAndDropSets();
    SetSummaryTableModel table(e, nullptr, WorkoutViewMode::active_workout, UnitSystem::metric, nullptr);
    ViewHarness view;
    view.resize(360, 420);
    ASSERT_TRUE(view.loadSource(kScreen, {{QStringLiteral("table"), QVariant::fromValue(&table)}}));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("setSummaryRow3")) != nullptr; }));
    std::vector<QPointer<QQuickItem>> kept;
    for (const char *name : {"setSummaryRow0", "setSummaryRow1", "setSummaryRow2", "setSummaryRow3", "setSummaryLine1_0",
                             "setSummaryLine1_1", "setSummaryLine3_0"})
        kept.emplace_back(view.item(QString::fromLatin1(name)));
    ASSERT_NE(view.item(QStringLiteral("setSummaryLine1_2")), nullptr);
    ASSERT_FALSE(in(view, QStringLiteral("setSummaryLine3_0"), "miniCheckmarkCheck")->isVisible());

    QList<int> signalledRows;
    QObject::connect(&table, &QAbstractItemModel::dataChanged, [&](const QModelIndex &from, const QModelIndex &to) {
        for (int row = from.row(); row <= to.row(); ++row) signalledRows << row;
    });
    e->workingSets()[2]->setLogged = true;
    e->workingSets()[0]->dropSets.pop_back();
    table.rebuild();
    EXPECT_FALSE(signalledRows.contains(0));
    EXPECT_FALSE(signalledRows.contains(2));

    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("setSummaryLine1_2")) == nullptr; }));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        ASSERT_TRUE(kept[i]) << i;
        EXPECT_EQ(kept[i].data(), view.item(kept[i]->objectName())) << i;
    }
    EXPECT_TRUE(in(view, QStringLiteral("setSummaryLine3_0"), "miniCheckmarkCheck")->isVisible());
}

}  // namespace
}  // namespace korvella::test::set_summary_view_test
