#pragma once
// Fixture of the layer check: a core header that includes the app shell.
#include "app/shell_thing.h"
#include "core/fine.h"
