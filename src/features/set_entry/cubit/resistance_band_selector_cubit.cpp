#include "features/set_entry/cubit/resistance_band_selector_cubit.h"

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "platform/apple/haptics.h"

namespace korvella {

namespace {
std::optional<ResistanceBandStrength> strengthOfKeyboard(const WorkoutKeyboardState &s) {
    if (!s.currentSet) return std::nullopt;
    return s.currentSet->resistanceBandStrength;
}
}  // namespace

ResistanceBandSelectorCubit::ResistanceBandSelectorCubit(WorkoutKeyboardCubit &keyboard, Haptics *haptics,
                                                         QObject *parent)
    : Cubit(ResistanceBandSelectorState{.resistanceBandStrength = strengthOfKeyboard(keyboard.state()), .updateCount = 0},
            parent),
      keyboard_(keyboard),
      haptics_(requiredHaptics(haptics, "ResistanceBandSelectorCubit")) {
    subscription_ = keyboard_.listen(this, [this](const WorkoutKeyboardState &) { syncFromKeyboardState(); });
}

ResistanceBandSelectorCubit::~ResistanceBandSelectorCubit() {
    if (!isClosed()) close();
}

int ResistanceBandSelectorCubit::indexOf(std::optional<ResistanceBandStrength> strength) {
    if (!strength) return -1;
    const auto &values = EnumTraits<ResistanceBandStrength>::values;
    return int(std::find(values.begin(), values.end(), *strength) - values.begin());
}

QVariantList ResistanceBandSelectorCubit::tilesOf(const ResistanceBandSelectorState &s) {
    QVariantList out;
    for (ResistanceBandStrength strength : EnumTraits<ResistanceBandStrength>::values) {
        out.append(QVariantMap{{QStringLiteral("label"), capitalisedFirst(resistanceBandLabel(strength))},
                               {QStringLiteral("selected"), s.resistanceBandStrength == strength}});
    }
    return out;
}

void ResistanceBandSelectorCubit::syncFromKeyboardState() {
    emitSelectedStrength(strengthOfKeyboard(keyboard_.state()));
}

void ResistanceBandSelectorCubit::emitSelectedStrength(std::optional<ResistanceBandStrength> strength) {
    safeEmit(ResistanceBandSelectorState{.resistanceBandStrength = strength, .updateCount = state().updateCount + 1});
}

void ResistanceBandSelectorCubit::changeResistanceBandStrengthAction(ResistanceBandStrength strength) {
    keyboard_.changeResistanceBandAction(strength);
    emitSelectedStrength(strengthOfKeyboard(keyboard_.state()));
}

void ResistanceBandSelectorCubit::tileTapped(int index) {
    const auto &values = EnumTraits<ResistanceBandStrength>::values;
    if (index < 0 || index >= int(values.size())) return;
    changeResistanceBandStrengthAction(values[std::size_t(index)]);
    haptics_.mediumImpact();
}

double ResistanceBandSelectorCubit::autoScrollTarget(bool scrolledMeanwhile) {
    const std::optional<ResistanceBandStrength> strength = state().resistanceBandStrength;
    if (didAutoScroll_ && strength && strength != lastScrolledStrength_) didAutoScroll_ = false;
    if (didAutoScroll_ || !strength || scrolledMeanwhile || isClosed()) return -1;
    didAutoScroll_ = true;
    lastScrolledStrength_ = strength;
    return kTileWidth * indexOf(strength);
}

void ResistanceBandSelectorCubit::onClose() { QObject::disconnect(subscription_); }

}  // namespace korvella
