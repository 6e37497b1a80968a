#pragma once

// What NavigationCubit needs of the app-wide navigator key: the root router
// while the root navigator is mounted, none before or after.

namespace korvella {

namespace router {
class StackRouter;
}

class RootNavigatorHandle {
public:
    virtual ~RootNavigatorHandle() = default;
    virtual router::StackRouter *mountedRouter() const = 0;
};

}  // namespace korvella
