// Fixture of the layer check: see app/router/fixture_router.h.
#include "app/router/fixture_router.h"
