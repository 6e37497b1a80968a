#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_day_picker_model.h"

#include "platform/apple/haptics.h"
#include "domain/enums.h"
#include "l10n/translations.h"

#include <algorithm>

namespace korvella {

namespace {
using W = WeekDay;
}

const std::vector<InlineDayPickerModel::Preset> &InlineDayPickerModel::presets() {
    static const std::vector<Preset> list{
        {QStringLiteral("3 days"), {W::monday, W::wednesday, W::friday}},
        {QStringLiteral("4 days"), {W::monday, W::tuesday, W::thursday, W::friday}},
        {QStringLiteral("5 days"), {W::monday, W::tuesday, W::wednesday, W::thursday, W::friday}},
        {QStringLiteral("6 days"), {W::monday, W::tuesday, W::wednesday, W::thursday, W::friday, W::saturday}},
    };
    return list;
}

const std::vector<WeekDay> &InlineDayPickerModel::rowDays() {
    static const std::vector<WeekDay> row{W::monday, W::tuesday, W::wednesday, W::thursday,
                                          W::friday, W::saturday, W::sunday};
    return row;
}

InlineDayPickerModel::InlineDayPickerModel(std::function<void(const AnswerValue &)> onSubmit, Haptics *haptics,
                                           QObject *parent)
    : Cubit(InlineDayPickerState{}, parent), onSubmit_(std::move(onSubmit)), haptics_(requiredHaptics(haptics, "InlineDayPickerModel")) {}

QStringList InlineDayPickerModel::dayLabels() const {
    QStringList out;
    for (WeekDay d : rowDays()) out << WeekDayExtension::translatedShortString(d);
    return out;
}

QStringList InlineDayPickerModel::presetLabels() const {
    QStringList out;
    for (const auto &p : presets()) out << p.label;
    return out;
}

QVariantList InlineDayPickerModel::flagsOf(const InlineDayPickerState &s) {
    QVariantList out;
    for (WeekDay d : rowDays()) out << bool(std::ranges::find(s.days, d) != s.days.end());
    return out;
}

int InlineDayPickerModel::activePresetOf(const InlineDayPickerState &s) {
    const auto &list = presets();
    for (size_t i = 0; i < list.size(); ++i) {
        const auto &p = list[i].days;
        if (p.size() == s.days.size() &&
            std::ranges::all_of(p, [&](WeekDay d) { return std::ranges::find(s.days, d) != s.days.end(); }))
            return int(i);
    }
    return -1;
}

void InlineDayPickerModel::toggle(int row) {
    if (state().submitted || row < 0 || row >= int(rowDays().size())) return;
    haptics().lightImpact();
    InlineDayPickerState s = state();
    const WeekDay day = rowDays()[size_t(row)];
    if (auto it = std::ranges::find(s.days, day); it != s.days.end())
        s.days.erase(it);
    else
        s.days.push_back(day);
    emit(s);
}

void InlineDayPickerModel::applyPreset(int preset) {
    if (state().submitted || preset < 0 || preset >= int(presets().size())) return;
    haptics().selectionClick();
    InlineDayPickerState s = state();
    s.days = presets()[size_t(preset)].days;
    emit(s);
}

void InlineDayPickerModel::submit() {
    if (state().submitted || state().days.empty()) return;
    haptics().mediumImpact();
    InlineDayPickerState s = state();
    s.submitted = true;
    emit(s);
    std::vector<AnswerValue> items;
    for (WeekDay d : s.days) items.push_back(AnswerValue::of(d, QStringLiteral("WeekDay")));
    if (onSubmit_) onSubmit_(AnswerValue::list(std::move(items)));
}

const std::vector<int> &InlineDurationPickerModel::optionMinutes() {
    static const std::vector<int> minutes{15, 30, 45, 60, 90};
    return minutes;
}

InlineDurationPickerModel::InlineDurationPickerModel(std::function<void(const AnswerValue &)> onSubmit,
                                                     Haptics *haptics, Scheduler *scheduler, QObject *parent)
    : Cubit(InlineDurationPickerState{}, parent),
      onSubmit_(std::move(onSubmit)),
      haptics_(requiredHaptics(haptics, "InlineDurationPickerModel")),
      scheduler_(scheduler) {}

InlineDurationPickerModel::~InlineDurationPickerModel() = default;

QVariantList InlineDurationPickerModel::minutesList() const {
    QVariantList out;
    for (int m : optionMinutes()) out << m;
    return out;
}

QStringList InlineDurationPickerModel::labels() const {
    const auto &t = Translations();
    return {t.durationQuick(), t.durationShort(), t.durationStandard(), t.durationFull(), t.durationExtended()};
}

QString InlineDurationPickerModel::minutesAbbreviation() const { return Translations().minutesAbbreviation(); }

void InlineDurationPickerModel::tap(int index) {
    if (state().submitted || index < 0 || index >= int(optionMinutes().size())) return;
    haptics_.mediumImpact();
    emit(InlineDurationPickerState{.selectedIndex = index, .submitted = true});
    const int minutes = optionMinutes()[size_t(index)];
    Scheduler &s = scheduler_ ? *scheduler_ : appScheduler();
    pending_ = s.schedule(std::chrono::milliseconds(kReportDelayMs), [this, minutes] {
        if (shown_ && onSubmit_) onSubmit_(AnswerValue::integer(minutes));
    });
}

}  // namespace korvella
