// Fixture of the layer check: the root reaches both, no cycle of its own.
#include "app/navigation/fixture_navigation.h"
#include "app/router/fixture_router.h"
