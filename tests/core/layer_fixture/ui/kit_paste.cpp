// Fixture of the layer check: the kit reaching a singleton declared by a macro.
#include "platform/clipboard.h"
void paste() { Pasteboard::instance(); }
