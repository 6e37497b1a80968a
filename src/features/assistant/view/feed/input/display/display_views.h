#pragma once

// The display inputs' screens for the coach's registry of views: the five
// typed-text screens, the testimonials and the body-tracking preview card,
// each a QML view over its model, made with what the screen needs of the
// coach (tour_views.h) and nothing more.

#include "features/assistant/view/coach_view_registry.h"

#include <memory>

namespace korvella {

struct TourViewServices;

// Registers "GoalSocialProofView", "ExperienceLevelAssuranceView",
// "NutritionImportanceView", "BodyMetricsAssuranceView",
// "SuccessVisualizationView", "AppReviewsView" and "BodyTrackingPreviewCard".
void registerDisplayViews(CoachViewRegistry &registry, std::shared_ptr<const TourViewServices> services);

}  // namespace korvella
