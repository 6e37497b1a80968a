#pragma once

// The weight wheel of the coach's guided current- and target-weight inputs.
// It has no Confirm of its own: every move is reported as a tracked weight,
// a unit switch as the unit system, and the guided flow's Next button is
// switched through the two hooks the host hands in. Outside target mode the
// weight can be read from the health store.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/cubit.h"
#include "features/assistant/view/feed/input/swipe_hint_row_model.h"
#include "ui/icons/icon_fonts.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace korvella {

class HealthKitServiceProtocol;

struct WeightRulerState {
    TrackedValuePtr selectedWeight;
    // Where the wheel made for the current key and generation starts.
    TrackedValuePtr wheelStart;
    UnitSystem unitSystem = UnitSystem::metric;
    bool hint = true;
    int rebuilds = 0;  // a health import re-creates the wheel at the new weight
    bool syncing = false;
    bool operator==(const WeightRulerState &o) const {
        return sameTrackedValue(selectedWeight, o.selectedWeight) && sameTrackedValue(wheelStart, o.wheelStart) &&
               unitSystem == o.unitSystem && hint == o.hint &&
               rebuilds == o.rebuilds && syncing == o.syncing;
    }
};

struct WeightRulerInputs {
    TrackedValuePtr initialWeight{};  // none: 70 kg
    std::function<void(TrackedValuePtr)> onChanged{};
    std::function<void(UnitSystem)> onUnitChanged{};
    UnitSystem unitSystem = UnitSystem::metric;
    TrackedValuePtr upperBound{};  // none: 170 kg
    TrackedValuePtr lowerBound{};  // none: 30 kg
    bool targetMode = false;
    std::optional<NutritionGoalType> nutritionGoal{};
};

// What the ruler needs of its host: the guided flow's Next button and the
// app's loading overlay. Missing hooks do nothing.
struct WeightRulerHost {
    std::function<void()> showNextButton{};
    std::function<void()> hideNextButton{};
    std::function<void(const QString &text)> showLoading{};
    std::function<void()> dismissLoading{};
};

class WeightRulerModel : public Cubit<WeightRulerState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the guided input's host")
    KORVELLA_STATE_PROPERTY(int, unitSystem, int(s.unitSystem))
    KORVELLA_STATE_PROPERTY(double, minDisplay, minDisplayOf(s))
    KORVELLA_STATE_PROPERTY(double, maxDisplay, maxDisplayOf(s))
    KORVELLA_STATE_PROPERTY(double, selectedDisplay, clampedDisplayOf(s.selectedWeight, s))
    KORVELLA_STATE_PROPERTY(double, wheelInitial, clampedDisplayOf(s.wheelStart, s))
    KORVELLA_STATE_PROPERTY(double, referenceDisplay, display(inputs_.initialWeight, s.unitSystem))
    KORVELLA_STATE_PROPERTY(QString, unitLabel, defaultMassUnit(s.unitSystem).symbol())
    KORVELLA_STATE_PROPERTY(QString, wheelKey, keyOf(s))
    KORVELLA_STATE_PROPERTY(int, wheelGeneration, s.rebuilds)
    KORVELLA_STATE_PROPERTY(bool, showSwipeHint, inputs_.targetMode && s.hint)
    KORVELLA_STATE_PROPERTY(bool, syncing, s.syncing)
    Q_PROPERTY(bool targetMode READ targetMode CONSTANT)
    Q_PROPERTY(bool showHealthSync READ showHealthSync CONSTANT)
    Q_PROPERTY(bool healthSyncAvailable READ healthSyncAvailable CONSTANT)
    Q_PROPERTY(bool swipeHintLosesWeight READ swipeHintLosesWeight CONSTANT)
    Q_PROPERTY(QString swipeHintText READ swipeHintText CONSTANT)
    Q_PROPERTY(korvella::IconGlyph swipeHintIcon READ swipeHintIcon CONSTANT)
    // +1 when the hint's arrow sways to the right first, -1 to the left.
    Q_PROPERTY(int swipeHintDirection READ swipeHintDirection CONSTANT)
    // The hint row's own model, whose clock runs while the row is shown.
    Q_PROPERTY(korvella::SwipeHintRowModel *swipeHint READ swipeHint CONSTANT)

public:
    WeightRulerModel(WeightRulerInputs inputs, WeightRulerHost host, HealthKitServiceProtocol *healthKit,
                     FrameScheduler &frames, QObject *parent = nullptr);

    bool targetMode() const { return inputs_.targetMode; }
    // The health sync is offered for the current weight only; it works only
    // with a health store.
    bool showHealthSync() const { return !inputs_.targetMode; }
    bool healthSyncAvailable() const { return healthKit_ != nullptr; }
    bool swipeHintLosesWeight() const { return inputs_.nutritionGoal == NutritionGoalType::lose_weight; }
    QString swipeHintText() const;
    IconGlyph swipeHintIcon() const;
    int swipeHintDirection() const { return swipeHintLosesWeight() ? 1 : -1; }
    SwipeHintRowModel *swipeHint() const { return swipeHint_; }
    TrackedValuePtr selectedWeight() const { return state().selectedWeight; }
    TrackedValuePtr lowerBound() const { return lower_; }
    TrackedValuePtr upperBound() const { return upper_; }

    // The view's first frame is on its way.
    Q_INVOKABLE void shown();
    // The unit selector's choice (a UnitSystem value).
    Q_INVOKABLE void chooseUnit(int unitSystem);
    // The wheel made for `key` and `generation` moved to the display value;
    // a report of an older wheel is ignored.
    Q_INVOKABLE void wheelChanged(const QString &key, int generation, double value);
    Q_INVOKABLE void syncWithHealth();

    // A weight in the unit system's mass unit, rounded to one decimal.
    static double display(const TrackedValuePtr &weight, UnitSystem system);

private:
    GuardedTask runHealthSync();
    double minDisplayOf(const WeightRulerState &s) const { return display(lower_, s.unitSystem); }
    double maxDisplayOf(const WeightRulerState &s) const { return display(upper_, s.unitSystem); }
    double clampedDisplayOf(const TrackedValuePtr &weight, const WeightRulerState &s) const;
    QString keyOf(const WeightRulerState &s) const;

    WeightRulerInputs inputs_;
    WeightRulerHost host_;
    HealthKitServiceProtocol *healthKit_;
    FrameScheduler &frames_;
    TrackedValuePtr lower_;
    TrackedValuePtr upper_;
    SwipeHintRowModel *swipeHint_;
};

}  // namespace korvella
