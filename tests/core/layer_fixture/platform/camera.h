#pragma once
// Fixture of the layer check: free accessors that hand out a pointer, one
// outside any namespace right after an include, one first in its namespace.
#include "platform/haptics.h"
korvella::Camera *rearCamera();
namespace korvella::camera {
extern Camera *frontCamera();
}  // namespace korvella::camera
