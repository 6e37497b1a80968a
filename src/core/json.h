#pragma once

#include "core/insertion_ordered_map.h"

#include <nlohmann/json.hpp>

// The one map type of records, storage and the wire. Keeps key order, integer
// vs real, null vs absent, and writes whole reals as `5.0`. Its objects are
// InsertionOrderedMaps, whose members move when the map grows.
using Json = nlohmann::basic_json<korvella::InsertionOrderedMap>;
