#include "features/assistant/view/plan_building_host.h"

#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/view/assistant_page_presenter.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_model.h"

namespace korvella {

PlanBuildingHost::PlanBuildingHost(AssistantCubit &coach, std::function<void()> triggerBounce, Haptics &haptics,
                                   QObject *parent)
    : QObject(parent), triggerBounce_(std::move(triggerBounce)), haptics_(haptics) {
    follow(coach.state());
    coach.listen(this, [this](const AssistantState &s) { follow(s); });
}

PlanBuildingHost::~PlanBuildingHost() = default;

void PlanBuildingHost::follow(const AssistantState &s) {
    const bool building = AssistantPagePresenter::planBuildingShown(AssistantPageState::of(s, false, false));
    if (building && !model_) {
        // One run per building, over the information it started with.
        model_ = std::make_unique<OnboardingLoadingModel>(s.onboardingInformation, triggerBounce_, &haptics_);
        Q_EMIT modelChanged();
    } else if (!building && model_) {
        // The view lets go of the model first; the model goes once the event
        // loop runs again, after its view.
        OnboardingLoadingModel *done = model_.release();
        Q_EMIT modelChanged();
        done->close();
        done->deleteLater();
    }
}

}  // namespace korvella
