#pragma once

// How the desktop host's developer flag (--route NAME) opens a route that the
// root router cannot push by itself: a route nested below another page, or
// one whose record has to come from the stored data. The page registrations
// add an opener for such routes; the host runs it in place of a plain push.

#include "shell/router/stack_router.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <functional>

namespace korvella {

// Opens its route through `root`; completes once the route has been pushed
// (its page is then on screen), without waiting for it to close.
using DeveloperRouteOpener = std::function<QCoro::Task<void>(QPointer<router::StackRouter> root)>;

void registerDeveloperRoute(const QString &routeName, DeveloperRouteOpener opener);
void unregisterDeveloperRoute(const QString &routeName);
// The opener of `routeName`; empty when it has none.
DeveloperRouteOpener developerRouteOpener(const QString &routeName);

// Whether `routeName` is on top of one of the stacks on screen below `root`.
bool isRouteOnScreen(router::StackRouter &root, const QString &routeName);

}  // namespace korvella
