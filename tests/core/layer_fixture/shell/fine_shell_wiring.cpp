// Fixture of the layer check: the shell may reach singletons, the registry and
// the platform's accessors.
#include "platform/camera.h"
#include "platform/clipboard.h"
#include "platform/haptics.h"
void wire() {
    Clipboard::instance();
    auto store = getIt<SyncStore>();
}
void wireHaptics() {
    korvella::appHaptics().tap();
    korvella::camera::frontCamera();
    rearCamera();
}
