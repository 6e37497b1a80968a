#pragma once

// The navigation holder as pages see it (AppNavigationProtocol).

#include "navigation/app_navigation_protocol.h"

namespace korvella {

class NavigationCubit;

class AppNavigationAdapter : public AppNavigationProtocol {
public:
    explicit AppNavigationAdapter(NavigationCubit &navigation) : navigation_(navigation) {}
    AppNavigationReport current() const override;
    QMetaObject::Connection listen(QObject *context, std::function<void(const AppNavigationReport &)> listener) override;
    void navigateTo(router::RouteValue route) override;

private:
    NavigationCubit &navigation_;
};

}  // namespace korvella
