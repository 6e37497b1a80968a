#pragma once
// Fixture of the layer check: a route value, beside the UI kit's layer; the
// kit may read it and it may read the records.
#include "domain/fine_units.h"
