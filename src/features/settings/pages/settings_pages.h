#pragma once

// The settings pages registered with the router: the settings page and the
// coach personality picker.

#include <QString>
#include <QStringList>

namespace korvella {

struct FeatureContext;

namespace router {
class PageRegistry;
}  // namespace router

QStringList settingsPageRoutes();
void registerSettingsPages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterSettingsPages(router::PageRegistry &pages);

}  // namespace korvella
