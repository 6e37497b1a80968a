#pragma once

// What fills the coach page's plan-building slot: while the coach builds the
// plans at the end of an onboarding (loading in the onboarding or the
// conversational-onboarding mode, with the onboarding's information), one
// plan-building animation over that information, made when the building
// starts and let go when it ends. Its drops bounce the coach character
// through the character's handle (which does nothing while no character is
// on screen) and play a light haptic.

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class AssistantCubit;
class Haptics;
class OnboardingLoadingModel;
struct AssistantState;

class PlanBuildingHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the app root with the coach")
    // The running animation's model; null while nothing is being built.
    Q_PROPERTY(korvella::OnboardingLoadingModel *model READ model NOTIFY modelChanged)

public:
    PlanBuildingHost(AssistantCubit &coach, std::function<void()> triggerBounce, Haptics &haptics,
                     QObject *parent = nullptr);
    ~PlanBuildingHost() override;

    OnboardingLoadingModel *model() const { return model_.get(); }
    // Shows what `s` asks for (the coach's states come here as they are emitted).
    void follow(const AssistantState &s);

Q_SIGNALS:
    void modelChanged();

private:
    std::function<void()> triggerBounce_;
    Haptics &haptics_;
    std::unique_ptr<OnboardingLoadingModel> model_;
};

}  // namespace korvella
