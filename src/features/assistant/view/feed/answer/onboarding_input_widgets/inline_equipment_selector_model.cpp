#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_equipment_selector_model.h"

#include "platform/apple/haptics.h"
#include "domain/enums.h"
#include "l10n/translations.h"

#include <QUrl>

#include <algorithm>

namespace korvella {

namespace {

QVariantList choiceFlags(const std::vector<int> &selected, int count) {
    QVariantList out;
    for (int i = 0; i < count; ++i) out << bool(std::ranges::find(selected, i) != selected.end());
    return out;
}

// Removes `index` when present, else adds it at the end.
void toggleChoice(std::vector<int> &selected, int index) {
    if (auto it = std::ranges::find(selected, index); it != selected.end())
        selected.erase(it);
    else
        selected.push_back(index);
}

QString choicePicture(const char *folder, const char *name) {
    return QStringLiteral("qrc:/assets/images/%1/%2.webp")
        .arg(QLatin1String(folder), QLatin1String(name));
}

QVariantList urlsOf(const QStringList &urls) {
    QVariantList out;
    for (const QString &u : urls) out << QUrl(u);
    return out;
}

}  // namespace

// --- equipment ---

const std::vector<OnboardingEquipment> &InlineEquipmentSelectorModel::optionValues() {
    using E = OnboardingEquipment;
    static const std::vector<E> list{E::dumbbells,    E::barbells,         E::kettlebells,
                                     E::gym_machines, E::resistance_bands, E::bodyweight_only};
    return list;
}

InlineEquipmentSelectorModel::InlineEquipmentSelectorModel(std::function<void(const AnswerValue &)> onSelected,
                                                           Haptics *haptics, QObject *parent)
    : Cubit(InlineEquipmentSelectorState{}, parent), onSelected_(std::move(onSelected)), haptics_(requiredHaptics(haptics, "InlineEquipmentSelectorModel")) {}

QStringList InlineEquipmentSelectorModel::labels() const {
    const auto &t = Translations();
    return {t.dumbbell(), t.barbell(), t.kettlebell(), t.gymMachines(), t.resistanceBandsShort(),
            t.bodyweightOnlyLabel()};
}

QStringList InlineEquipmentSelectorModel::pictures() const {
    return {choicePicture("equipment", "dumbbells"),    choicePicture("equipment", "barbells"),
            choicePicture("equipment", "kettlebells"),  choicePicture("equipment", "gym_machines"),
            choicePicture("equipment", "resistance_bands"), choicePicture("equipment", "bodyweight")};
}

QVariantList InlineEquipmentSelectorModel::pictureSources() const { return urlsOf(pictures()); }

QVariantList InlineEquipmentSelectorModel::flagsOf(const InlineEquipmentSelectorState &s) {
    return choiceFlags(s.selected, int(optionValues().size()));
}

std::vector<OnboardingEquipment> InlineEquipmentSelectorModel::selection() const {
    std::vector<OnboardingEquipment> out;
    for (int i : state().selected) out.push_back(optionValues()[size_t(i)]);
    return out;
}

void InlineEquipmentSelectorModel::toggle(int index) {
    if (state().confirmed || index < 0 || index >= int(optionValues().size())) return;
    haptics().lightImpact();
    InlineEquipmentSelectorState s = state();
    const bool wasSelected = std::ranges::find(s.selected, index) != s.selected.end();
    if (!wasSelected && index == kBodyweightOnly) s.selected.clear();
    if (!wasSelected && index != kBodyweightOnly) std::erase(s.selected, kBodyweightOnly);
    toggleChoice(s.selected, index);
    emit(s);
}

void InlineEquipmentSelectorModel::confirm() {
    if (state().confirmed || state().selected.empty()) return;
    haptics().mediumImpact();
    const auto chosen = selection();
    InlineEquipmentSelectorState s = state();
    s.confirmed = true;
    emit(s);
    std::vector<AnswerValue> items;
    for (auto e : chosen) items.push_back(AnswerValue::of(e, QStringLiteral("OnboardingEquipment")));
    if (onSelected_) onSelected_(AnswerValue::list(std::move(items)));
}

// --- injuries ---

const std::vector<SplitCategory> &InlineInjurySelectorModel::optionValues() {
    using C = SplitCategory;
    static const std::vector<C> list{C::shoulders, C::chest, C::back, C::arms, C::legs, C::core};
    return list;
}

InlineInjurySelectorModel::InlineInjurySelectorModel(std::function<void(const AnswerValue &)> onSelected,
                                                     Haptics *haptics, QObject *parent)
    : Cubit(InlineInjurySelectorState{}, parent), onSelected_(std::move(onSelected)), haptics_(requiredHaptics(haptics, "InlineInjurySelectorModel")) {}

QStringList InlineInjurySelectorModel::labels() const {
    QStringList out;
    for (auto c : optionValues()) out << SplitCategoryExtension::translatedString(c);
    return out;
}

QStringList InlineInjurySelectorModel::pictures() const {
    QStringList out;
    for (const char *n : {"shoulders", "chest", "back", "arms", "legs", "core"}) out << choicePicture("injury_areas", n);
    return out;
}

QVariantList InlineInjurySelectorModel::pictureSources() const { return urlsOf(pictures()); }

QString InlineInjurySelectorModel::noneLabel() const {
    return QStringLiteral("✅  ") + Translations().noneImGood();
}

QVariantList InlineInjurySelectorModel::flagsOf(const InlineInjurySelectorState &s) {
    return choiceFlags(s.selected, int(optionValues().size()));
}

void InlineInjurySelectorModel::toggle(int index) {
    if (state().confirmed || index < 0 || index >= int(optionValues().size())) return;
    haptics().lightImpact();
    InlineInjurySelectorState s = state();
    s.noneChosen = false;
    toggleChoice(s.selected, index);
    emit(s);
}

void InlineInjurySelectorModel::chooseNone() {
    if (state().confirmed) return;
    haptics().lightImpact();
    InlineInjurySelectorState s = state();
    s.selected.clear();
    s.noneChosen = true;
    emit(s);
}

void InlineInjurySelectorModel::confirm() {
    const auto &now = state();
    if (now.confirmed || (!now.noneChosen && now.selected.empty())) return;
    haptics().mediumImpact();
    InlineInjurySelectorState s = now;
    s.confirmed = true;
    emit(s);
    std::vector<AnswerValue> items;
    if (s.noneChosen)
        items.push_back(AnswerValue::text(QStringLiteral("none")));
    else
        for (int i : s.selected)
            items.push_back(AnswerValue::of(optionValues()[size_t(i)], QStringLiteral("SplitCategory")));
    if (onSelected_) onSelected_(AnswerValue::list(std::move(items)));
}

}  // namespace korvella
