#include "shell/chrome/navigation_cubit_reports.h"

#include "shell/chrome/navigation_cubit.h"

namespace korvella {

NavigationCubitReports::NavigationCubitReports(const std::unique_ptr<NavigationCubit> &cubit)
    : cubit_([&cubit] { return cubit.get(); }) {}

NavigationCubitReports::NavigationCubitReports(NavigationCubit &cubit) : cubit_([&cubit] { return &cubit; }) {}

void NavigationCubitReports::updateRoute(const std::optional<QString> &matchedPath, const QString &routeName,
                                         bool didPop) {
    if (NavigationCubit *cubit = cubit_()) cubit->updateRoute(matchedPath, routeName, didPop);
}

void NavigationCubitReports::updatePath(const QString &path) {
    if (NavigationCubit *cubit = cubit_()) cubit->updatePath(path);
}

void NavigationCubitReports::updateRouteType(bool inBottomSheet) {
    if (NavigationCubit *cubit = cubit_()) cubit->updateRouteType(inBottomSheet);
}

void NavigationCubitReports::updateTabRoute(const std::optional<QString> &tabName) {
    if (NavigationCubit *cubit = cubit_()) cubit->updateTabRoute(tabName);
}

}  // namespace korvella
