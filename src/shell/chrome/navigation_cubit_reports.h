#pragma once

#include "shell/router/router_observer.h"

#include <functional>
#include <memory>

namespace korvella {

class NavigationCubit;

// The navigation state holder as the receiver of the router observers'
// reports. The root router is made before the holder and builds its
// observers at once, so the reports look the holder up when they come; a
// report that comes while there is none is dropped.
class NavigationCubitReports : public router::NavigationReportsProtocol {
public:
    // Reports to whatever `cubit` holds when a report comes.
    explicit NavigationCubitReports(const std::unique_ptr<NavigationCubit> &cubit);
    // Reports to `cubit`, which outlives the reports.
    explicit NavigationCubitReports(NavigationCubit &cubit);

    void updateRoute(const std::optional<QString> &matchedPath, const QString &routeName, bool didPop) override;
    void updatePath(const QString &path) override;
    void updateRouteType(bool inBottomSheet) override;
    void updateTabRoute(const std::optional<QString> &tabName) override;

private:
    std::function<NavigationCubit *()> cubit_;
};

}  // namespace korvella
