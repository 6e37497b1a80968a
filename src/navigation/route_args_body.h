#pragma once

// Arguments records of the body routes: measurements, weight and progress
// photos.

#include "domain/body/body_tracking_records.h"
#include "domain/body/body_weight_state.h"
#include "domain/body/measurement_card_data.h"
#include "domain/body/weight_milestone.h"
#include "navigation/route_args.h"

#include <optional>
#include <vector>

namespace korvella {
class BodyMeasurementsCubit;   // state holder of the measurements page
class BodyPhotosCubit;         // state holder of the progress photos page
}  // namespace korvella

namespace korvella::router {

struct FullRouteMeasurementChartRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(FullRouteMeasurementChartRouteArgs, "FullRouteMeasurementChartRoute", false);
    RouteKey key{};
    Required<MeasurementCardData> data;
    Required<UnitSystem> unitSystem;
};

struct MeasurementDateComparisonRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(MeasurementDateComparisonRouteArgs, "MeasurementDateComparisonRoute", false);
    RouteKey key{};
    Required<std::vector<MeasurementCardData>> cards;
    Required<UnitSystem> unitSystem;
};

struct MeasurementShareJourneyRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(MeasurementShareJourneyRouteArgs, "MeasurementShareJourneyRoute", false);
    RouteKey key{};
    Required<std::vector<MeasurementCardData>> cards;
    Required<UnitSystem> unitSystem;
};

struct LogMeasurementRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(LogMeasurementRouteArgs, "LogMeasurementRoute", false);
    RouteKey key{};
    Required<std::vector<BodyMeasurementType>> trackedTypes;
    std::optional<BodyMeasurementType> preselectedType{};
    Required<BodyMeasurementsCubit *> measurementsCubit;   // not owned
};

struct MeasurementSettingsRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(MeasurementSettingsRouteArgs, "MeasurementSettingsRoute", false);
    RouteKey key{};
    Required<BodyMeasurementsCubit *> measurementsCubit;   // not owned
};

struct PhotoAnnotationRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(PhotoAnnotationRouteArgs, "PhotoAnnotationRoute", false);
    RouteKey key{};
    Required<ProgressPhoto> photo;
};

struct PhotoBatchImportRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(PhotoBatchImportRouteArgs, "PhotoBatchImportRoute", false);
    RouteKey key{};
    Required<BodyPhotosCubit *> photosCubit;   // not owned
};

struct PhotoCaptureFlowRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(PhotoCaptureFlowRouteArgs, "PhotoCaptureFlowRoute", false);
    RouteKey key{};
    Required<BodyPhotosCubit *> photosCubit;   // not owned
};

struct PhotoComparisonRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(PhotoComparisonRouteArgs, "PhotoComparisonRoute", false);
    RouteKey key{};
    Required<ProgressPhoto> before;
    Required<ProgressPhoto> after;
};

struct PhotoEditRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(PhotoEditRouteArgs, "PhotoEditRoute", false);
    RouteKey key{};
    Required<ProgressPhoto> photo;
    RouteCallback<void()> onSaved;
};

struct PhotoTimelapseRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(PhotoTimelapseRouteArgs, "PhotoTimelapseRoute", false);
    RouteKey key{};
    Required<std::vector<ProgressPhoto>> photos;
};

struct PhotoViewerRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(PhotoViewerRouteArgs, "PhotoViewerRoute", false);
    RouteKey key{};
    Required<ProgressPhoto> photo;
    Required<std::vector<ProgressPhoto>> photos;
    Required<BodyPhotosCubit *> photosCubit;   // not owned
};

struct WeightMilestoneShareRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(WeightMilestoneShareRouteArgs, "WeightMilestoneShareRoute", false);
    RouteKey key{};
    Required<std::vector<WeightMilestone>> milestones;
    Required<int> currentIndex;
    Required<UnitSystem> unitSystem;
};

struct WeightJourneyShareRouteArgs {
    KORVELLA_ROUTE_ARGS_RECORD(WeightJourneyShareRouteArgs, "WeightJourneyShareRoute", false);
    RouteKey key{};
    Required<BodyWeightState> state;
    Required<UnitSystem> unitSystem;
};

}  // namespace korvella::router
