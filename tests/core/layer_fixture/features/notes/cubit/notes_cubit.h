#pragma once
// Fixture of the layer check: a feature's state holder.
#include "features/notes/cubit/notes_reader_protocol.h"
