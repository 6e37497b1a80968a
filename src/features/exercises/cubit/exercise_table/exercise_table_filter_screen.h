#pragma once

// The filter sheet's muscle tile grid over the table's holder: the groups on
// offer (the grid is made anew when they change) with the muscle filter as
// its selection; a tap hands the whole new selection to the holder.

#include "domain/domain_enums.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_grid.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class ExerciseTableCubit;
class Haptics;


class ExerciseTableFilterScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the filter sheet's builder")
    Q_PROPERTY(korvella::MuscleSelectorGrid *grid READ grid NOTIFY gridChanged)

public:
    // `close` pops the sheet's route; `haptics` is required.
    ExerciseTableFilterScreen(ExerciseTableCubit &table, std::function<void()> close, Haptics *haptics,
                              QObject *parent = nullptr);
    ~ExerciseTableFilterScreen() override;

    MuscleSelectorGrid *grid() const { return grid_.get(); }
    // The sheet dragged to its minimum.
    Q_INVOKABLE void pop();

Q_SIGNALS:
    void gridChanged();

private:
    void tableChanged();

    QPointer<ExerciseTableCubit> table_;
    std::function<void()> close_;
    Haptics &haptics_;
    std::vector<SplitCategory> offered_;
    // The grid's selection: the muscle filter, changed in place by a tap.
    std::vector<SplitCategory> selection_;
    std::unique_ptr<MuscleSelectorGrid> grid_;
};

}  // namespace korvella
