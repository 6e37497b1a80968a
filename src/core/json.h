#pragma once

#include <nlohmann/json.hpp>

// The one map type of records, storage and the wire. Keeps key order, integer
// vs real, null vs absent, and writes whole reals as `5.0`.
using Json = nlohmann::ordered_json;
