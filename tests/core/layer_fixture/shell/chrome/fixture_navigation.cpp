// Fixture of the layer check: see shell/router/fixture_router.h.
#include "shell/router/fixture_router.h"
