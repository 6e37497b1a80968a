#pragma once

// Arguments records of the insights routes: the range sheet.

#include "navigation/route_args.h"
#include "services/data_analysis/chart_range.h"

namespace korvella::router {

// The range sheet opens on the range shown and hands back the one picked;
// equal when the shown ranges are equal.
struct InsightsRangeOptionsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(InsightsRangeOptionsRouteArgs, "InsightsRangeOptionsRoute", false);
    RouteKey key{};
    Required<ChartRange> currentRange;
    UncomparedCallback<void(ChartRange)> onRangeSelected;
};

}  // namespace korvella::router
