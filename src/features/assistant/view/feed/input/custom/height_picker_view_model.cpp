#include "features/assistant/view/feed/input/custom/height_picker_view_model.h"

#include "core/async.h"
#include "core/clock.h"
#include "core/korvella_logger.h"
#include "domain/user/user_body_metrics.h"
#include "features/assistant/view/feed/input/custom/health_reads.h"
#include "l10n/translations.h"
#include "services/health_kit/health_kit_service_protocol.h"
#include "ui/height_picker_model.h"
#include "ui/progress_overlay_protocol.h"

#include <cmath>
#include <stdexcept>

namespace korvella {

TrackedValuePtr heightOnTheWheel(const TrackedValuePtr &value, UnitSystem system) {
    const TrackedValuePtr usable = numericHealthSample(value);
    if (!usable) return nullptr;
    const std::optional<double> shown = usable->returnValue(system);
    const double last = system == UnitSystem::metric ? 299 : 99;
    if (!shown || !std::isfinite(*shown) || *shown >= last + 1) return nullptr;
    return usable;
}

HeightPickerViewModel::HeightPickerViewModel(HeightPickerInputs inputs, QObject *parent)
    : QObject(parent), in_(std::move(inputs)), unit_(in_.unitSystem) {
    if (!in_.clock || !in_.scheduler || !in_.frames)
        throw std::invalid_argument("the height picker needs a clock, a scheduler and a frame scheduler");
    height_ = in_.initialHeight && std::isfinite(*in_.initialHeight)
                  ? TrackedValue::fromValueAndUnit(*in_.initialHeight, defaultHeightUnit(unit_))
                  : UserBodyMetrics::averageHeight(UserGender::male);
    rebuildWheel();
    in_.frames->addPostFrameCallback([this, alive = std::weak_ptr<bool>(alive_)] {
        const auto living = alive.lock();
        if (!living || !*living) return;
        if (in_.showNextButton) in_.showNextButton();
    });
}

HeightPickerViewModel::~HeightPickerViewModel() { *alive_ = false; }

void HeightPickerViewModel::rebuildWheel() {
    HeightPickerModel *old = wheel_;
    wheel_ = new HeightPickerModel(height_, unit_, this);
    ++generation_;
    Q_EMIT wheelChanged();
    if (old) old->deleteLater();
}

void HeightPickerViewModel::turn(int index) {
    const int last = unit_ == UnitSystem::metric ? 299 : 99;
    const int n = std::clamp(index, 0, last);
    auto value = TrackedValue::fromValueAndUnit(n, defaultHeightUnit(unit_));
    value->dateAdded = StoredDateTime(in_.clock->now());
    wheel_->select(n);
    height_ = value;
    if (in_.onHeightChanged) in_.onHeightChanged(height_, unit_);
}

void HeightPickerViewModel::chooseUnit(int unitSystem) {
    const UnitSystem next = unitSystem == 1 ? UnitSystem::imperial : UnitSystem::metric;
    if (next == unit_) return;
    unit_ = next;
    rebuildWheel();
    if (in_.onUnitSystemChanged) in_.onUnitSystemChanged(unit_);
}

void HeightPickerViewModel::setHeight(TrackedValuePtr height) {
    height_ = std::move(height);
    rebuildWheel();
    if (in_.onHeightChanged) in_.onHeightChanged(height_, unit_);
}

void HeightPickerViewModel::healthSync() {
    if (!healthSyncEnabled()) return;
    syncing_ = true;
    Q_EMIT syncingChanged();
    QPointer<HeightPickerViewModel> self(this);
    runDetached(
        [self, health = in_.health, progress = in_.progress, scheduler = in_.scheduler,
         accessLimit = in_.accessLimit, readLimit = in_.readLimit]() -> QCoro::Task<void> {
            // The access answer is not used: a refusal reads nothing anyway.
            co_await healthCallOrNone(health->authorizeHealthKit(), accessLimit, scheduler,
                                      QStringLiteral("HeightPickerView.authorizeHealthKit"));
            if (progress) progress->show(ProgressOverlayStyle::loading, Translations().loading());
            const TrackedValuePtr height = co_await healthCallOrNone(health->getRecentHeight(), readLimit, scheduler,
                                                                     QStringLiteral("HeightPickerView.getRecentHeight"));
            if (progress) progress->dismiss();
            if (!self) co_return;
            self->syncing_ = false;
            Q_EMIT self->syncingChanged();
            if (TrackedValuePtr usable = heightOnTheWheel(height, self->unit_)) self->setHeight(usable);
        },
        QStringLiteral("HeightPickerView.healthSync"));
}

}  // namespace korvella
