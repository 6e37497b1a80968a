#include "features/nutrition/cubit/nutrition/nutrition_cubit.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "features/assistant/cubit/nutrition_coach_protocol.h"

namespace korvella {

NutritionCubit::NutritionCubit(UserServiceProtocol &users, NutritionCoachProtocol *coach, QObject *parent)
    : Cubit(NutritionState{}, parent), users_(users), coach_(coach) {
    recompute();
    connect(&users_, &UserServiceProtocol::changed, this, [this] { recompute(); });
}

void NutritionCubit::pagePositionChanged(double position) {
    if (isClosed()) return;
    NutritionState next = state();
    next.pagePosition = position;
    emit(next);
}

void NutritionCubit::recompute() {
    if (isClosed()) return;
    const auto user = users_.currentUser();
    const bool hasPlan = user && user->bodyMetrics && user->bodyMetrics->nutritionPlan;
    NutritionState next = state();
    next.showsInvitation = !hasPlan;
    next.canGetStarted = coach_ && coach_->canOpen(AssistantMode::guidedNutritionPlan);
    emit(next);
}

void NutritionCubit::getStarted() {
    if (isClosed() || !coach_ || !coach_->canOpen(AssistantMode::guidedNutritionPlan)) return;
    coach_->openGuidedNutritionPlan();
}

}  // namespace korvella
