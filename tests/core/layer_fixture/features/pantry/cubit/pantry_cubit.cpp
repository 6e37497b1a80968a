// Fixture of the layer check: see features/meals/cubit/meal_cubit.cpp.
#include "features/meals/cubit/meal_plan_protocol.h"
#include "features/pantry/cubit/pantry_stock_protocol.h"
