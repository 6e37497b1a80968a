#pragma once

// The classic onboarding's height step: the unit selector with its Apple
// Health sync and the kit's height wheel (0 to 299 cm, or 0 to 99 in as feet
// and inches), keyed by the unit system so that a unit choice builds a new
// wheel at the same height. A wheel turn makes the height the entry's number
// in the unit, dated now, and reports it with the unit; a unit choice
// reports the unit only. The sync asks for access (its answer unused, at
// most 60 s), shows the progress overlay, reads the latest height (at most
// 10 s) and, when there is one the wheel can show, moves the wheel to it and
// reports it like a turn; the overlay is hidden on every path. The host's
// Next button is shown after the first frame.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "ui/height_picker_model.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class Clock;
class FrameScheduler;
class HealthKitServiceProtocol;
class ProgressOverlayProtocol;
class Scheduler;

struct HeightPickerInputs {
    // The start height in the unit system's height unit; none: 175 cm.
    std::optional<double> initialHeight;
    UnitSystem unitSystem = UnitSystem::metric;
    const Clock *clock = nullptr;        // required
    Scheduler *scheduler = nullptr;      // required
    FrameScheduler *frames = nullptr;    // required
    HealthKitServiceProtocol *health = nullptr;   // none: no sync
    ProgressOverlayProtocol *progress = nullptr;  // none: the sync runs without it
    std::function<void()> showNextButton{};
    std::function<void(const TrackedValuePtr &, UnitSystem)> onHeightChanged{};
    std::function<void(UnitSystem)> onUnitSystemChanged{};
    std::chrono::milliseconds accessLimit{std::chrono::seconds(60)};
    std::chrono::milliseconds readLimit{std::chrono::seconds(10)};
};

// A health height the wheel of `system` can show (at most 299 cm or 99 in);
// none otherwise.
TrackedValuePtr heightOnTheWheel(const TrackedValuePtr &value, UnitSystem system);

class HeightPickerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    // A UnitSystem value: 0 metric, 1 imperial.
    Q_PROPERTY(int unitSystem READ unitSystemValue NOTIFY wheelChanged)
    Q_PROPERTY(korvella::HeightPickerModel *wheel READ wheel NOTIFY wheelChanged)
    // Changes with every new wheel: the view builds its wheel again.
    Q_PROPERTY(int wheelGeneration READ wheelGeneration NOTIFY wheelChanged)
    Q_PROPERTY(bool healthSyncEnabled READ healthSyncEnabled NOTIFY syncingChanged)
    Q_PROPERTY(int wheelHeight READ wheelHeight CONSTANT)

public:
    explicit HeightPickerViewModel(HeightPickerInputs inputs, QObject *parent = nullptr);
    ~HeightPickerViewModel() override;

    UnitSystem unitSystem() const { return unit_; }
    int unitSystemValue() const { return unit_ == UnitSystem::metric ? 0 : 1; }
    TrackedValuePtr height() const { return height_; }
    HeightPickerModel *wheel() const { return wheel_; }
    int wheelGeneration() const { return generation_; }
    bool healthSyncEnabled() const { return in_.health && !syncing_; }
    bool syncing() const { return syncing_; }
    int wheelHeight() const { return 150; }

    // The wheel turned to entry `index`.
    Q_INVOKABLE void turn(int index);
    // A unit button was tapped (0 metric, 1 imperial).
    Q_INVOKABLE void chooseUnit(int unitSystem);
    Q_INVOKABLE void healthSync();

Q_SIGNALS:
    void wheelChanged();
    void syncingChanged();

private:
    void rebuildWheel();
    void setHeight(TrackedValuePtr height);

    HeightPickerInputs in_;
    UnitSystem unit_;
    TrackedValuePtr height_;
    HeightPickerModel *wheel_ = nullptr;
    int generation_ = 0;
    bool syncing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvella
