// Fixture of the layer check: the shell may reach singletons and the registry.
#include "platform/clipboard.h"
void wire() {
    Clipboard::instance();
    auto store = getIt<SyncStore>();
}
