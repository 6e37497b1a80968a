#include "features/set_entry/cubit/set_row_cubit.h"

#include "domain/workout_plan/workout_exercise.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "features/set_entry/cubit/set_entry_page_cubit.h"

#include <QJSEngine>
#include <QLoggingCategory>

#include <algorithm>

namespace korvella {

namespace {
Q_LOGGING_CATEGORY(lcSetRow, "korvella.set_entry.row")
}  // namespace

SetRowCubit::SetRowCubit(SetFieldCubit::Services fields, SetEntryPageCubit *page, ExerciseStandardSetPtr set,
                         QObject *parent)
    : Cubit<SetRowState>(SetRowState{}, parent), page_(page), set_(std::move(set)) {
    if (set_) {
        for (SetFieldType type : fieldTypesOf(*set_)) fields_.push_back(std::make_unique<SetFieldCubit>(fields, set_, type));
        SetFieldCubit::Services restServices = fields;
        restServices.textColor = QColor(Qt::white);  // on the card's lighter band
        rest_ = std::make_unique<SetFieldCubit>(restServices, set_, SetFieldType::rest_time);
        // Handed to the view by otherField(): owned here, never by the engine.
        for (auto &field : fields_) QJSEngine::setObjectOwnership(field.get(), QJSEngine::CppOwnership);
        QJSEngine::setObjectOwnership(rest_.get(), QJSEngine::CppOwnership);
    }
    follow();
    if (page_) pageSubscription_ = page_->listen(this, [this](const SetEntryPageState &) { follow(); });
}

SetRowCubit::~SetRowCubit() { close(); }

void SetRowCubit::onClose() {
    disconnect(pageSubscription_);
    for (auto &field : fields_) field->close();
    if (rest_) rest_->close();
}

std::vector<SetFieldType> SetRowCubit::fieldTypesOf(const ExerciseStandardSet &set) {
    if (!set.workoutExercise) return {SetFieldType::weight, SetFieldType::reps};
    return set.workoutExercise->returnSetFieldSequence();
}

QList<QObject *> SetRowCubit::otherFields() const {
    QList<QObject *> out;
    for (std::size_t i = 1; i < fields_.size(); ++i) out.append(fields_[i].get());
    return out;
}

SetFieldCubit *SetRowCubit::otherField(int index) const {
    const std::size_t at = std::size_t(index) + 1;
    return index >= 0 && at < fields_.size() ? fields_[at].get() : nullptr;
}

QColor SetRowCubit::rowColorOf(const SetRowState &s) {
    if (s.setLogged && s.hasRecord) return kRecordSetColor();
    if (s.setLogged) return QColor(Qt::cyan);
    return SetEntryColors::mutedTone();
}

double SetRowCubit::discScale(double swipeProgress, bool isTopCard) {
    return isTopCard ? std::clamp(2.0 * swipeProgress, 0.0, 1.0) : 0.0;
}

void SetRowCubit::follow() {
    if (isClosed() || !set_) return;
    emit(SetRowState{.setLogged = set_->setLogged, .hasRecord = set_->hasRecord()});
}

void SetRowCubit::logTapped() {
    KorvellaLogger::log(lcSetRow(), QStringLiteral("logSetAction"));
    if (isClosed() || !set_) return;
    if (tapAction_) {
        tapAction_(set_);
    } else if (page_) {
        page_->logSetAction(set_);
    }
    follow();
}

}  // namespace korvella
