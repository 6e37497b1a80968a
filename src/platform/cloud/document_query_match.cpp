#include "platform/cloud/document_query_match.h"

#include <algorithm>
#include <utility>

namespace korvella::documentquery {

bool matches(const DocumentQuery &query, const Json &data) {
    if (!data.is_object()) return false;
    const bool equal = std::all_of(query.equalTo.begin(), query.equalTo.end(), [&](const FieldFilter &f) {
        const auto it = data.find(f.field);
        return it != data.end() && *it == f.value;
    });
    return equal && (!query.orderBy || data.contains(*query.orderBy));
}

void orderAndLimit(const DocumentQuery &query, std::vector<DocumentSnapshot> &documents) {
    if (query.orderBy) {
        const std::string &field = *query.orderBy;
        std::stable_sort(documents.begin(), documents.end(), [&](const DocumentSnapshot &a, const DocumentSnapshot &b) {
            const Json &x = a.data[field];
            const Json &y = b.data[field];
            return query.descending ? y < x : x < y;
        });
    } else if (query.descending) {
        std::reverse(documents.begin(), documents.end());
    }
    if (query.limit && std::cmp_less(std::max(0, *query.limit), documents.size())) {
        documents.resize(static_cast<std::size_t>(std::max(0, *query.limit)));
    }
}

}  // namespace korvella::documentquery
