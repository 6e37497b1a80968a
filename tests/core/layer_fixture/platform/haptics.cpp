// Fixture of the layer check: the accessor's own definition calls nothing.
#include "platform/haptics.h"
namespace korvella {
Haptics &appHaptics() {
    static Haptics one;
    return one;
}
}  // namespace korvella
