// Fixture of the layer check: a service reaching a singleton and the
// registry; a constant's instance is fine.
#include "domain/fine_units.h"
#include "platform/clipboard.h"
void sync() {
    Clipboard::instance();
    UnitFine::instance();
    UnitFinePercent::instance();
    auto store = getIt<SyncStore>();
}
