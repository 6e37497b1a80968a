#include "ui/unit_selector_controller.h"

#include "ui/engine_devices.h"

namespace korvella {

namespace {
constexpr char32_t kCheck = 0xF00C;        // solid
constexpr char32_t kArrowsRotate = 0xF021; // solid
}  // namespace

UnitSelectorController::UnitSelectorController(QObject *parent) : QObject(parent) {}

void UnitSelectorController::setUnitSystem(int unitSystem) {
    if (unitSystem_ == unitSystem) return;
    unitSystem_ = unitSystem;
    Q_EMIT unitSystemChanged();
}

IconGlyph UnitSelectorController::checkIcon() { return IconFonts::icon(IconStyle::solid, kCheck, 18); }
IconGlyph UnitSelectorController::syncIcon() const { return IconFonts::icon(IconStyle::solid, kArrowsRotate, 18); }

void UnitSelectorController::choose(int unitSystem) {
    if (unitSystem != 0 && unitSystem != 1) return;
    Q_EMIT unitChosen(unitSystem);
    if (!haptics_) haptics_ = &EngineDevices::of(this).haptics();
    haptics_->mediumImpact();
}

}  // namespace korvella
