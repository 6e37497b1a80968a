#pragma once
// Fixture of the layer check: the router and the chrome include each
// other, a folder cycle.
#include "shell/chrome/fixture_navigation.h"
