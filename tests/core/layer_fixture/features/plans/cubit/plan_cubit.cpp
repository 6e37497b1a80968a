// Fixture of the layer check: one feature reaching another's holder, and
// (fine) its protocol.
#include "features/notes/cubit/notes_reader_protocol.h"
#include "features/notes/cubit/notes_cubit.h"
