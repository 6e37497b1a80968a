// Fixture of the layer check: the kit calling platform accessors that hand out
// a pointer.
#include "platform/camera.h"
void snap() {
    auto *front = korvella::camera::frontCamera();
    auto *rear = rearCamera();
}
