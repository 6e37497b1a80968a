#pragma once
// Fixture of the layer check: the router and the navigation include each
// other, a folder cycle.
#include "app/navigation/fixture_navigation.h"
