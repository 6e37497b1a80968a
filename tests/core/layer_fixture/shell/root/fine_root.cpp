// Fixture of the layer check: the root reaches both, no cycle of its own.
#include "shell/chrome/fixture_navigation.h"
#include "shell/router/fixture_router.h"
