#pragma once

// The personal-record celebration over the whole app (the Workout tab's
// holder calls it): confetti bursts, which the celebration view launches as
// they are asked for, and the record bar, one at a time (a new record
// replaces the bar that is up). The bar's texts follow the app state. Shown
// above the frame's layers; it outlives the page that asked for it.

#include "features/workout/cubit/workout_page_cubit/personal_record_celebration_protocol.h"
#include "ui/personal_record_bar.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class PersonalRecordCelebration : public QObject, public PersonalRecordCelebrationProtocol {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app root")
    // The bar that is up, or null.
    Q_PROPERTY(korvella::PersonalRecordBarController *bar READ bar NOTIFY barChanged)
    // The confetti: one map per emission of a burst (ConfettiBurst).
    Q_PROPERTY(QVariantList emissions READ emissions CONSTANT)
    Q_PROPERTY(double emitterAngle READ emitterAngle CONSTANT)
    Q_PROPERTY(double emitterAngleVariation READ emitterAngleVariation CONSTANT)
    Q_PROPERTY(double speed READ speed CONSTANT)
    Q_PROPERTY(double speedVariation READ speedVariation CONSTANT)
    Q_PROPERTY(double friction READ friction CONSTANT)
    Q_PROPERTY(double gravity READ gravity CONSTANT)
    Q_PROPERTY(int lifeSpanMs READ lifeSpanMs CONSTANT)
    Q_PROPERTY(double originX READ originX CONSTANT)
    Q_PROPERTY(double originY READ originY CONSTANT)
    Q_PROPERTY(int launchedBursts READ launchedBursts NOTIFY confettiLaunched)

public:
    explicit PersonalRecordCelebration(PersonalRecordBarController::Services barServices, QObject *parent = nullptr);
    ~PersonalRecordCelebration() override;

    void launchConfetti() override;
    void showPersonalRecordBar(RecordsMap records, ExerciseStandardSetPtr set, UnitSystem unitSystem) override;
    // The app state changed: the bar's texts are computed again.
    void appStateChanged(UnitSystem unitSystem);

    PersonalRecordBarController *bar() const { return bar_; }
    QVariantList emissions() const;
    double emitterAngle() const;
    double emitterAngleVariation() const;
    double speed() const;
    double speedVariation() const;
    double friction() const;
    double gravity() const;
    int lifeSpanMs() const;
    double originX() const;
    double originY() const;
    int launchedBursts() const { return launchedBursts_; }

Q_SIGNALS:
    void barChanged();
    // One burst to launch now.
    void confettiLaunched();

private:
    void setBar(PersonalRecordBarController *bar);

    PersonalRecordBarController::Services barServices_;
    QPointer<PersonalRecordBarController> bar_;
    int launchedBursts_ = 0;
};

}  // namespace korvella
