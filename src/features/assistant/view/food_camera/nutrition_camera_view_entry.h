#pragma once

// The food camera's view, hosted by name ("NutritionCamera"): its model gets
// the device's cameras and photo picker and the coach's frames, and hands
// its capture to the input item as the map the coach expects ("image",
// "additional_info", "additional_info_is_audio").

#include "features/assistant/view/food_camera/nutrition_camera_model.h"

#include <functional>

namespace korvella {

class CoachViewRegistry;

struct NutritionCameraSources {
    // The model's services, asked for each time the view is made.
    std::function<NutritionCameraModel::Services()> services;
};

void registerNutritionCameraView(CoachViewRegistry &registry, NutritionCameraSources sources);

}  // namespace korvella
