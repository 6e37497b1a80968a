#pragma once
// Fixture of the layer check: a core header that includes the shell.
#include "shell/shell_thing.h"
#include "core/fine.h"
