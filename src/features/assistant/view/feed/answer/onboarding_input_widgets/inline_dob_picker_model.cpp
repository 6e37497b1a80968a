#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_dob_picker_model.h"

#include "platform/apple/haptics.h"
#include "core/extensions.h"
#include "l10n/translations.h"
#include "ui/date_picker_model.h"

namespace korvella {

namespace {

constexpr int kStartAge = 25;
constexpr int kYoungestAge = 13;
constexpr int kFirstYear = 1930;

QDateTime localMidnight(QDate date) { return QDateTime(date, QTime(0, 0)); }

}  // namespace

InlineDobPickerModel::InlineDobPickerModel(std::function<void(const QDateTime &)> onSubmit, const Clock &clock,
                                           Haptics *haptics, QObject *parent)
    : Cubit(InlineDobPickerState{localMidnight(QDate(clock.now().date().year() - kStartAge, 1, 1)), false}, parent),
      onSubmit_(std::move(onSubmit)),
      clock_(clock),
      haptics_(requiredHaptics(haptics, "InlineDobPickerModel")),
      wheels_(new DatePickerModel(state().selected.date(), firstDate(), lastDate(), this)) {
    connect(wheels_, &DatePickerModel::dayIndexChanged, this, &InlineDobPickerModel::wheelsMoved);
    connect(wheels_, &DatePickerModel::monthIndexChanged, this, &InlineDobPickerModel::wheelsMoved);
    connect(wheels_, &DatePickerModel::yearIndexChanged, this, &InlineDobPickerModel::wheelsMoved);
}

QDate InlineDobPickerModel::firstDate() const { return QDate(kFirstYear, 1, 1); }
QDate InlineDobPickerModel::lastDate() const { return QDate(clock_.now().date().year() - kYoungestAge, 1, 1); }

int InlineDobPickerModel::ageOf(const InlineDobPickerState &s) const {
    return DateTimeExtension::age(s.selected, clock_.now());
}

QString InlineDobPickerModel::ageTextOf(const InlineDobPickerState &s) const {
    return Translations().ageYearsOld(ageOf(s));
}

void InlineDobPickerModel::wheelsMoved() {
    // After Confirm the wheel still turns but changes nothing.
    if (state().submitted) return;
    emit({localMidnight(wheels_->shownDate()), false});
}

void InlineDobPickerModel::submit() {
    if (state().submitted) return;
    haptics_.mediumImpact();
    const QDateTime date = state().selected;
    emit({date, true});
    if (onSubmit_) onSubmit_(date);
}

}  // namespace korvella
