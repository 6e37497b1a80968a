#pragma once

// The evaluation of a DocumentQuery over documents at hand: which match its
// equalities, their order and the limit. The embedded backend answers its
// queries with it, and the REST client's offline cache its offline ones.

#include "platform/cloud/document_database.h"

#include <vector>

namespace korvella::documentquery {

// Whether `data` has every field the query filters on with the given value,
// and the field it orders by.
bool matches(const DocumentQuery &query, const Json &data);
// Sorts `documents` (which all match, in path order) as the query orders
// them and keeps at most its limit.
void orderAndLimit(const DocumentQuery &query, std::vector<DocumentSnapshot> &documents);

}  // namespace korvella::documentquery
