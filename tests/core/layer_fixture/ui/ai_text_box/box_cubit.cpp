// Fixture of the layer check: the kit may not reach a feature even through
// its protocol; only features reach each other that way.
#include "features/notes/cubit/notes_reader_protocol.h"
