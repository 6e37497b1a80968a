#include "navigation/route_args_insights.h"

#include "navigation/route_args_fields.h"

namespace korvella::router::fields {

KORVELLA_ROUTE_ARGS_TYPE_NAME(ChartRange);

// Chart ranges compare as ChartRange does: the preset and the stored dates.
template <>
struct FieldTraits<ChartRange> {
    static bool equal(const ChartRange &a, const ChartRange &b) { return a == b; }
    static std::size_t hash(const ChartRange &v) {
        const auto dateHash = [](const std::optional<QDateTime> &d) -> std::size_t {
            return d ? std::hash<qint64>{}(d->toMSecsSinceEpoch()) ^ std::size_t(d->timeSpec()) : 0x9e3779b9u;
        };
        return std::hash<int>{}(int(v.preset())) ^ (dateHash(v.customStart()) * 31) ^ (dateHash(v.customEnd()) * 961);
    }
    static QString text(const ChartRange &) { return objectText<ChartRange>(); }
};

}  // namespace korvella::router::fields

namespace korvella::router {

#define ARGS_FIELD(name) ::korvella::router::fields::field(#name, &Self::name)

KORVELLA_ROUTE_ARGS_DEFINE(InsightsRangeOptionsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(currentRange),
                           ARGS_FIELD(onRangeSelected))

#undef ARGS_FIELD

}  // namespace korvella::router
