#include "features/assistant/view/feed/answer/onboarding_input_widgets/weight_ruler_model.h"

#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "services/health_kit/health_kit_service_protocol.h"

#include <QPointer>

#include <cmath>

namespace korvella {

namespace {

constexpr double kDefaultLowerKg = 30;
constexpr double kDefaultUpperKg = 170;
// Bounds that cross keep this much room on the open side.
constexpr double kOpenSideReachKg = 30;

std::optional<double> kilograms(const TrackedValuePtr &weight) {
    if (!weight) return std::nullopt;
    const auto kg = weight->returnValue(UnitSystem::metric);
    if (!kg || !std::isfinite(*kg)) return std::nullopt;
    return kg;
}

double round1(double v) { return std::round(v * 10) / 10; }

TrackedValuePtr kg(double value) { return TrackedValue::fromValueAndUnit(value, defaultMassUnit(UnitSystem::metric)); }

}  // namespace

WeightRulerModel::WeightRulerModel(WeightRulerInputs inputs, WeightRulerHost host, HealthKitServiceProtocol *healthKit,
                                   FrameScheduler &frames, QObject *parent)
    : Cubit(WeightRulerState{}, parent),
      inputs_(std::move(inputs)),
      host_(std::move(host)),
      healthKit_(healthKit),
      frames_(frames),
      swipeHint_(new SwipeHintRowModel(inputs_.nutritionGoal == NutritionGoalType::lose_weight, nullptr, this)) {
    if (!kilograms(inputs_.initialWeight)) inputs_.initialWeight = kg(70);
    const auto given = [](const TrackedValuePtr &b) { return kilograms(b).has_value(); };
    lower_ = given(inputs_.lowerBound) ? inputs_.lowerBound : kg(kDefaultLowerKg);
    upper_ = given(inputs_.upperBound) ? inputs_.upperBound : kg(kDefaultUpperKg);
    // Crossed bounds would leave an empty wheel: the side the caller left open
    // moves past the given one.
    const double low = *kilograms(lower_), high = *kilograms(upper_);
    if (low >= high) {
        if (given(inputs_.lowerBound) && !given(inputs_.upperBound)) upper_ = kg(low + kOpenSideReachKg);
        else if (given(inputs_.upperBound) && !given(inputs_.lowerBound)) lower_ = kg(std::max(0.0, high - kOpenSideReachKg));
        else upper_ = kg(low + kOpenSideReachKg);
    }
    WeightRulerState s;
    s.selectedWeight = inputs_.initialWeight->copyObject();
    s.wheelStart = s.selectedWeight;
    s.unitSystem = inputs_.unitSystem;
    emit(s);
}

double WeightRulerModel::display(const TrackedValuePtr &weight, UnitSystem system) {
    if (!weight) return qQNaN();
    const auto v = weight->returnValue(system);
    return v && std::isfinite(*v) ? round1(*v) : qQNaN();
}

double WeightRulerModel::clampedDisplayOf(const TrackedValuePtr &weight, const WeightRulerState &s) const {
    const double v = display(weight, s.unitSystem);
    const double lo = minDisplayOf(s), hi = maxDisplayOf(s);
    return std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
}

QString WeightRulerModel::keyOf(const WeightRulerState &s) const {
    return QStringLiteral("weight_picker_%1_%2")
        .arg(QString::fromUtf8(toString(s.unitSystem)),
             inputs_.targetMode ? QStringLiteral("true") : QStringLiteral("false"));
}

QString WeightRulerModel::swipeHintText() const {
    return swipeHintLosesWeight() ? Translations().swipe_hint_lose_weight() : Translations().swipe_hint_gain_weight();
}

IconGlyph WeightRulerModel::swipeHintIcon() const {
    // Material's rounded forward and back arrows.
    return IconFonts::icon(IconStyle::material, swipeHintLosesWeight() ? 0xE5E1 : 0xE5E0, 32);
}

void WeightRulerModel::shown() {
    if (inputs_.targetMode) return;
    const QPointer<WeightRulerModel> alive(this);
    frames_.addPostFrameCallback([alive] {
        if (alive && !alive->isClosed() && alive->host_.showNextButton) alive->host_.showNextButton();
    });
}

void WeightRulerModel::chooseUnit(int unitSystem) {
    if (unitSystem != int(UnitSystem::metric) && unitSystem != int(UnitSystem::imperial)) return;
    const auto next = UnitSystem(unitSystem);
    WeightRulerState s = state();
    s.unitSystem = next;
    s.wheelStart = s.selectedWeight;
    emit(s);
    if (inputs_.onUnitChanged) inputs_.onUnitChanged(next);
}

void WeightRulerModel::wheelChanged(const QString &key, int generation, double value) {
    if (key != wheelKey() || generation != state().rebuilds || !std::isfinite(value)) return;
    WeightRulerState s = state();
    s.selectedWeight = TrackedValue::fromValueAndUnit(value, defaultMassUnit(s.unitSystem));
    s.hint = false;
    emit(s);
    if (inputs_.onChanged) inputs_.onChanged(s.selectedWeight);
    if (!inputs_.targetMode) return;
    const double d = round1(std::abs(value - display(inputs_.initialWeight, s.unitSystem)));
    const double threshold = display(kg(0.1), s.unitSystem);
    if (d > threshold) {
        if (host_.showNextButton) host_.showNextButton();
    } else if (host_.hideNextButton) {
        host_.hideNextButton();
    }
}

void WeightRulerModel::syncWithHealth() {
    if (inputs_.targetMode || !healthKit_ || state().syncing) return;
    runGuarded(this, QStringLiteral("WeightRulerModel.syncWithHealth"), &WeightRulerModel::runHealthSync);
}

GuardedTask WeightRulerModel::runHealthSync() {
    WeightRulerState busy = state();
    busy.syncing = true;
    emit(busy);
    try {
        const bool granted = co_await healthKit_->authorizeHealthKit();
        if (host_.showLoading) host_.showLoading(Translations().loading());
        if (granted) {
            const TrackedValuePtr recent = co_await healthKit_->getRecentWeight();
            const auto value = kilograms(recent);
            if (value && *value > 0) {
                WeightRulerState s = state();
                s.selectedWeight = recent->copyObject();
                s.wheelStart = s.selectedWeight;
                s.rebuilds += 1;
                emit(s);
                if (inputs_.onChanged) inputs_.onChanged(s.selectedWeight);
            }
        }
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("WeightRulerModel.syncWithHealth: %1").arg(QString::fromUtf8(e.what())),
                            EKorvellaLoggerLevels::error);
    }
    // Dismissed on every path, a refusal or a failure included.
    if (host_.dismissLoading) host_.dismissLoading();
    WeightRulerState s = state();
    s.syncing = false;
    emit(s);
}

}  // namespace korvella
