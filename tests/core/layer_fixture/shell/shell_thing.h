#pragma once
// Fixture of the layer check: the shell may include core.
#include "core/fine.h"
