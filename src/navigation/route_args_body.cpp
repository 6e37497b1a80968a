#include "navigation/route_args_body.h"

#include "domain/domain_enums.h"
#include "navigation/route_args_fields.h"

namespace korvella::router::fields {

// Progress photos are the same photo when their ids match.
template <>
struct FieldTraits<ProgressPhoto> {
    static bool equal(const ProgressPhoto &a, const ProgressPhoto &b) { return a == b; }
    static std::size_t hash(const ProgressPhoto &v) { return qHash(v.id); }
    static QString text(const ProgressPhoto &) { return objectText<ProgressPhoto>(); }
};

// Measurement cards are values: equal when all six fields are.
template <>
struct FieldTraits<MeasurementCardData> {
    static bool equal(const MeasurementCardData &a, const MeasurementCardData &b) { return a == b; }
    static std::size_t hash(const MeasurementCardData &v) {
        std::size_t h = std::hash<int>{}(int(v.type)) ^ (std::hash<int>{}(v.streakWeeks) * 31);
        if (v.latest) h ^= qHash(v.latest->id) * 17;
        return h ^ (v.history.size() * 131);
    }
    static QString text(const MeasurementCardData &) { return objectText<MeasurementCardData>(); }
};

// Milestones are plain values here, so they compare by their fields.
template <>
struct FieldTraits<WeightMilestone> {
    static bool equal(const WeightMilestone &a, const WeightMilestone &b) {
        return a.fromWeight == b.fromWeight && a.toWeight == b.toWeight && a.currentWeight == b.currentWeight &&
               a.estimatedDate == b.estimatedDate && a.isReached == b.isReached;
    }
    static std::size_t hash(const WeightMilestone &v) {
        return std::hash<double>{}(v.fromWeight) ^ (std::hash<double>{}(v.toWeight) * 31) ^ (v.isReached ? 1231 : 1237);
    }
    static QString text(const WeightMilestone &) { return objectText<WeightMilestone>(); }
};

// The weight page's state: by value (the history as the same list at the
// same revision).
template <>
struct FieldTraits<BodyWeightState> {
    static bool equal(const BodyWeightState &a, const BodyWeightState &b) { return a == b; }
    static std::size_t hash(const BodyWeightState &v) { return v.hashCode(); }
    static QString text(const BodyWeightState &) { return QStringLiteral("Instance of 'BodyWeightState'"); }
};

}  // namespace korvella::router::fields

namespace korvella::router {

#define ARGS_FIELD(name) ::korvella::router::fields::field(#name, &Self::name)

KORVELLA_ROUTE_ARGS_DEFINE(FullRouteMeasurementChartRouteArgs, ARGS_FIELD(key), ARGS_FIELD(data), ARGS_FIELD(unitSystem))
KORVELLA_ROUTE_ARGS_DEFINE(MeasurementDateComparisonRouteArgs, ARGS_FIELD(key), ARGS_FIELD(cards), ARGS_FIELD(unitSystem))
KORVELLA_ROUTE_ARGS_DEFINE(MeasurementShareJourneyRouteArgs, ARGS_FIELD(key), ARGS_FIELD(cards), ARGS_FIELD(unitSystem))
KORVELLA_ROUTE_ARGS_DEFINE(LogMeasurementRouteArgs, ARGS_FIELD(key), ARGS_FIELD(trackedTypes), ARGS_FIELD(preselectedType),
                           ARGS_FIELD(measurementsCubit))
KORVELLA_ROUTE_ARGS_DEFINE(MeasurementSettingsRouteArgs, ARGS_FIELD(key), ARGS_FIELD(measurementsCubit))
KORVELLA_ROUTE_ARGS_DEFINE(PhotoAnnotationRouteArgs, ARGS_FIELD(key), ARGS_FIELD(photo))
KORVELLA_ROUTE_ARGS_DEFINE(PhotoBatchImportRouteArgs, ARGS_FIELD(key), ARGS_FIELD(photosCubit))
KORVELLA_ROUTE_ARGS_DEFINE(PhotoCaptureFlowRouteArgs, ARGS_FIELD(key), ARGS_FIELD(photosCubit))
KORVELLA_ROUTE_ARGS_DEFINE(PhotoComparisonRouteArgs, ARGS_FIELD(key), ARGS_FIELD(before), ARGS_FIELD(after))
KORVELLA_ROUTE_ARGS_DEFINE(PhotoEditRouteArgs, ARGS_FIELD(key), ARGS_FIELD(photo), ARGS_FIELD(onSaved))
KORVELLA_ROUTE_ARGS_DEFINE(PhotoTimelapseRouteArgs, ARGS_FIELD(key), ARGS_FIELD(photos))
KORVELLA_ROUTE_ARGS_DEFINE(PhotoViewerRouteArgs, ARGS_FIELD(key), ARGS_FIELD(photo), ARGS_FIELD(photos),
                           ARGS_FIELD(photosCubit))
KORVELLA_ROUTE_ARGS_DEFINE(WeightMilestoneShareRouteArgs, ARGS_FIELD(key), ARGS_FIELD(milestones), ARGS_FIELD(currentIndex),
                           ARGS_FIELD(unitSystem))
KORVELLA_ROUTE_ARGS_DEFINE(WeightJourneyShareRouteArgs, ARGS_FIELD(key), ARGS_FIELD(state), ARGS_FIELD(unitSystem))

#undef ARGS_FIELD

}  // namespace korvella::router
