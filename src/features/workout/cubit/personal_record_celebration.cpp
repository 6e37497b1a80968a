#include "features/workout/cubit/personal_record_celebration.h"

#include "features/workout/cubit/confetti_burst.h"

namespace korvella {

PersonalRecordCelebration::PersonalRecordCelebration(PersonalRecordBarController::Services barServices,
                                                     QObject *parent)
    : QObject(parent), barServices_(std::move(barServices)) {}

PersonalRecordCelebration::~PersonalRecordCelebration() = default;

void PersonalRecordCelebration::launchConfetti() {
    ++launchedBursts_;
    Q_EMIT confettiLaunched();
}

void PersonalRecordCelebration::showPersonalRecordBar(RecordsMap records, ExerciseStandardSetPtr set,
                                                      UnitSystem unitSystem) {
    if (!set) return;
    setBar(new PersonalRecordBarController(std::move(records), std::move(set), unitSystem, barServices_, this));
}

void PersonalRecordCelebration::appStateChanged(UnitSystem unitSystem) {
    if (bar_) bar_->rebuild(unitSystem);
}

void PersonalRecordCelebration::setBar(PersonalRecordBarController *bar) {
    PersonalRecordBarController *previous = bar_;
    bar_ = bar;
    if (bar_) {
        // Swiped away: the bar goes once its view has let go of it.
        connect(bar_, &PersonalRecordBarController::shownChanged, this, [this, bar] {
            if (bar_ == bar && !bar->shown()) setBar(nullptr);
        });
    }
    Q_EMIT barChanged();
    if (previous) previous->deleteLater();
}

QVariantList PersonalRecordCelebration::emissions() const { return ConfettiBurst::emissionMaps(); }
double PersonalRecordCelebration::emitterAngle() const { return ConfettiBurst::emitterAngle(); }
double PersonalRecordCelebration::emitterAngleVariation() const { return ConfettiBurst::emitterAngleVariation(); }
double PersonalRecordCelebration::speed() const { return ConfettiBurst::speed(); }
double PersonalRecordCelebration::speedVariation() const { return ConfettiBurst::speedVariation(); }
double PersonalRecordCelebration::friction() const { return ConfettiBurst::friction(); }
double PersonalRecordCelebration::gravity() const { return ConfettiBurst::gravityAcceleration(); }
int PersonalRecordCelebration::lifeSpanMs() const { return ConfettiBurst::lifeSpanMs(); }
double PersonalRecordCelebration::originX() const { return ConfettiBurst::kOriginX; }
double PersonalRecordCelebration::originY() const { return ConfettiBurst::kOriginY; }

}  // namespace korvella
