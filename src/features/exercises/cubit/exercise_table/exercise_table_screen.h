#pragma once

// What the table's content page shows beside its holder's state: the rows
// (with each button following the exercises page's picks and mode) and the
// filter chips, and where a tap on a row, its button or a chip goes. Made by
// the content page's builder over the table's holder and the exercises
// page's holder, both of which outlive it.

#include "features/exercises/cubit/exercise_table/exercise_table_list_model.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class ExerciseTableCubit;
class ExercisesPageCubit;

class ExerciseTableScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the table's content page")
    Q_PROPERTY(korvella::ExerciseTableListModel *rows READ rows CONSTANT)
    // One map per chip, in order: {"kind": "muscle" | "equipment", "label",
    // "group" (muscle chips: the SplitCategory name), "index" (equipment
    // chips: the entry's place in the equipment filter)}.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)

public:
    ExerciseTableScreen(ExerciseTableCubit &table, ExercisesPageCubit &page, QObject *parent = nullptr);

    ExerciseTableListModel *rows() { return &rows_; }
    QVariantList chips() const { return chips_; }

    // A row's action button: in swap mode the swap (asked, then back to the
    // workout when it replaced the exercise); otherwise it drops a picked
    // exercise or picks it.
    Q_INVOKABLE void rowButtonTapped(int row);
    // The rest of a row: a custom exercise's editor, else the detail page.
    Q_INVOKABLE void rowTapped(int row);
    // A chip's delete control.
    Q_INVOKABLE void removeChip(int index);

    static QVariantList chipsOf(const ExerciseTableCubit &table);

Q_SIGNALS:
    void chipsChanged();

private:
    void tableChanged();
    void pageChanged();

    QPointer<ExerciseTableCubit> table_;
    QPointer<ExercisesPageCubit> page_;
    ExerciseTableListModel rows_;
    QVariantList chips_;
};

}  // namespace korvella
