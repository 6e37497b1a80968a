// The exercise table's list positions: gaps, search field, rows or the empty
// state; rows that keep their id stay through a new result; the row button by
// mode and picks.

#include "features/exercises/cubit/exercise_table/exercise_table_list_model.h"

#include "domain/workout_plan/exercise_item.h"
#include "core/json.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>

namespace exercise_table_list_model_test {

using namespace korvella;
using Model = ExerciseTableListModel;

std::shared_ptr<ExerciseItem> item(const char *id, const char *equipment = "barbell") {
    return std::make_shared<ExerciseItem>(
        Json{{"name", std::string("Name ") + id}, {"primaryMuscles", {"chest"}}, {"mainEquipment", equipment}},
        QString::fromUtf8(id));
}

QStringList kinds(const Model &m) {
    QStringList out;
    for (int i = 0; i < m.rowCount(); ++i) out << m.index(i).data(Model::KindRole).toString();
    return out;
}

TEST(ExerciseTableListModel, EmptyResultShowsGapsSearchAndEmptyState) {
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(kinds(model), (QStringList{"topGap", "search", "empty", "bottomGap"}));
    model.setExercises({item("a"), item("b")});
    EXPECT_EQ(kinds(model), (QStringList{"topGap", "search", "exercise", "exercise", "bottomGap"}));
    model.setExercises({});
    EXPECT_EQ(kinds(model), (QStringList{"topGap", "search", "empty", "bottomGap"}));
}

TEST(ExerciseTableListModel, KeptRowsStayThroughANarrowerAndWiderResult) {
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto a = item("a"), b = item("b"), c = item("c");
    model.setExercises({a, b, c});
    const QPersistentModelIndex rowB = model.index(3);
    const QPersistentModelIndex search = model.index(1);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setExercises({b});
    EXPECT_EQ(rowB.row(), 2);
    EXPECT_EQ(rowB.data(Model::RowKeyRole).toString(), "b");
    model.setExercises({a, b, c});
    EXPECT_EQ(rowB.row(), 3);
    EXPECT_EQ(search.row(), 1);
    EXPECT_EQ(reset.count(), 0);
    model.setExercises({c, a});  // a new order starts over
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowKey(2), "c");
}

TEST(ExerciseTableListModel, ButtonFollowsModeAndPicks) {
    Model model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setExercises({item("a"), item("c1", "custom_exercise")});
    EXPECT_EQ(model.index(2).data(Model::ButtonIconRole).toString(), "plus");
    EXPECT_FALSE(model.index(2).data(Model::IsCustomRole).toBool());
    EXPECT_TRUE(model.index(3).data(Model::IsCustomRole).toBool());
    EXPECT_EQ(model.index(2).data(Model::MusclesRole).toStringList(), QStringList{"chest"});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setSelectedIds({"a"});
    EXPECT_EQ(model.index(2).data(Model::ButtonIconRole).toString(), "check");
    EXPECT_TRUE(model.index(2).data(Model::ButtonHighlightedRole).toBool());
    model.setSelectedIds({"a"});  // unchanged: silent
    EXPECT_EQ(changed.count(), 1);
    model.setMode(ExerciseMode::swap_exercise);
    EXPECT_EQ(model.index(2).data(Model::ButtonIconRole).toString(), "swap");
    EXPECT_EQ(model.index(3).data(Model::ButtonIconRole).toString(), "swap");
}

}  // namespace exercise_table_list_model_test
