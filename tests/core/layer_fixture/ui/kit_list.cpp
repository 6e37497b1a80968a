// Fixture of the layer check: the UI kit reaching up into a feature.
#include "features/notes/cubit/notes_cubit.h"
#include "navigation/fine_route.h"
