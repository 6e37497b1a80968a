#include "shell/chrome/app_navigation_adapter.h"

#include "shell/chrome/navigation_cubit.h"

namespace korvella {

namespace {

AppNavigationReport reportOf(const NavigationState &state) {
    return AppNavigationReport{
        .currentRoute = state.currentRoute, .currentPath = state.currentPath, .isInSectionBase = state.isInSectionBase};
}

}  // namespace

AppNavigationReport AppNavigationAdapter::current() const { return reportOf(navigation_.state()); }

QMetaObject::Connection AppNavigationAdapter::listen(QObject *context,
                                                     std::function<void(const AppNavigationReport &)> listener) {
    return navigation_.listen(context,
                              [listener = std::move(listener)](const NavigationState &state) { listener(reportOf(state)); });
}

void AppNavigationAdapter::navigateTo(router::RouteValue route) { navigation_.navigateTo(std::move(route)); }

}  // namespace korvella
