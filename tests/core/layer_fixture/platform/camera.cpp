// Fixture of the layer check: the accessors' own definitions call nothing.
#include "platform/camera.h"
korvella::Camera *rearCamera() { return nullptr; }
namespace korvella {
Camera *camera::frontCamera() {
    static Camera one;
    return &one;
}
}  // namespace korvella
