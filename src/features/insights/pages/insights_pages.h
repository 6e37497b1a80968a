#pragma once

// The insights section's pages, registered with the router: the insights
// page (InsightsRoute, hosting its charts and recovery tabs), the charts tab
// (ChartsRoute), the recovery tab (RecoveryRoute) and the range sheet
// (InsightsRangeOptionsRoute).

#include <QStringList>

class QObject;

namespace korvella {

class ChartCardSourceProtocol;
class Clock;
class DataAnalysisServiceProtocol;
struct FeatureContext;

namespace router {
class PageRegistry;
}  // namespace router

// What the insights pages are made with; all outlive the registration.
struct InsightsPageServices {
    // Null: the charts tab cannot be built (its route says so).
    DataAnalysisServiceProtocol *dataAnalysis = nullptr;
    // The charts tab's cards; null: the tab lists its kinds without cards.
    ChartCardSourceProtocol *chartCards = nullptr;
    // The navigation holder, for the page view's frame.
    QObject *navigationHolder = nullptr;
    Clock *clock = nullptr;  // appClock() when null
};

QStringList insightsPageRoutes();
void registerInsightsPages(router::PageRegistry &pages, const InsightsPageServices &services);
// The same, with the services taken from the app's feature context.
void registerInsightsPages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterInsightsPages(router::PageRegistry &pages);

}  // namespace korvella
