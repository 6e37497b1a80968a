#include "shell/navigator_keys.h"

namespace korvella {

NavigatorKey &globalNavigatorKey() {
    static NavigatorKey key;
    return key;
}

OverlayNavigatorKey &overlayNavigatorKey() {
    static OverlayNavigatorKey key;
    return key;
}

}  // namespace korvella
