#include "features/exercises/cubit/exercises_page/exercises_content_actions.h"

#include "features/exercises/cubit/exercises_page/exercises_page_cubit.h"

namespace korvella {

ExercisesContentActions::ExercisesContentActions(ExercisesPageCubit &page, OpenTable openTable, QObject *parent)
    : QObject(parent), page_(&page), openTable_(std::move(openTable)) {}

double ExercisesContentActions::barShift() const { return page_ ? page_->barShift(pagePosition_) : 0.0; }

void ExercisesContentActions::setPagePosition(double position) {
    if (position == pagePosition_) return;
    const double before = barShift();
    pagePosition_ = position;
    if (barShift() != before) Q_EMIT barShiftChanged();
}

void ExercisesContentActions::openTable(const QString &group) {
    const auto category = tryFromString<SplitCategory>(group.toStdString());
    if (category && openTable_) openTable_(*category);
}

}  // namespace korvella
