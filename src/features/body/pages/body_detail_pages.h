#pragma once

// The measurement and weight detail pages of the body section: the
// full-screen measurement chart (FullRouteMeasurementChartRoute), the date
// comparison (MeasurementDateComparisonRoute), the measurements share page
// (MeasurementShareJourneyRoute), the measurement settings sheet
// (MeasurementSettingsRoute) and the two weight share pages
// (WeightMilestoneShareRoute, WeightJourneyShareRoute).

#include <QStringList>

namespace korvella {

struct BodyPageServices;
namespace router {
class PageRegistry;
}  // namespace router

QStringList bodyDetailPageRoutes();
void registerBodyDetailPages(router::PageRegistry &pages, const BodyPageServices &services);

}  // namespace korvella
