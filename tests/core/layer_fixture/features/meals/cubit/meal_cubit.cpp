// Fixture of the layer check: the meals and the pantry reach each other only
// through protocols, which the features rule allows, but still a cycle; the
// meals reaching the notes one way is none.
#include "features/meals/cubit/meal_plan_protocol.h"
#include "features/notes/cubit/notes_reader_protocol.h"
#include "features/pantry/cubit/pantry_stock_protocol.h"
