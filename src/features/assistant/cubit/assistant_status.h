#pragma once

// The coach's status and modes live with its other enumerations.

#include "features/assistant/enums/assistant_enums.h"
