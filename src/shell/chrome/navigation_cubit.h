#pragma once

#include "shell/chrome/navigation_state.h"
#include "shell/router/root_navigator.h"
#include "navigation/route.h"
#include "core/cubit.h"
#include "ui/tab_route_reports.h"

#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class FeedbackServiceProtocol;

namespace router {
class StackRouter;
}

// Mirrors where the user is in the router, fed by the router observers and
// the section page views, and offers the navigation the chrome calls.
class NavigationCubit : public Cubit<NavigationState>, public TabRouteReportsProtocol {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("created once by the app root")
    KORVELLA_STATE_PROPERTY(QString, currentRoute, s.currentRoute)
    KORVELLA_STATE_PROPERTY(QString, previousRoute, s.previousRoute.value_or(QString()))
    KORVELLA_STATE_PROPERTY(QString, currentTabRoute, s.currentTabRoute.value_or(QString()))
    KORVELLA_STATE_PROPERTY(bool, inBottomSheetRoute, s.inBottomSheetRoute)
    KORVELLA_STATE_PROPERTY(bool, didPop, s.didPop)
    KORVELLA_STATE_PROPERTY(bool, isInSectionBase, s.isInSectionBase)
    KORVELLA_STATE_PROPERTY(QString, currentPath, s.currentPath)

public:
    NavigationCubit(router::StackRouter *rootRouter, const RootNavigatorHandle *navigatorKey,
                    FeedbackServiceProtocol *feedback, QObject *parent = nullptr);

    static const QStringList &sectionRouteNames();
    static const QStringList &sectionRootRouteNames();
    static const QStringList &sectionBasePaths();
    // Trimmed; empty gives none; "/" stays; one trailing "/" dropped and a
    // leading "/" added.
    static std::optional<QString> normalizeMatchedPath(const std::optional<QString> &path);

    // Navigation through the root navigator: nothing while it is not
    // mounted; router errors are logged and swallowed.
    void navigateTo(router::RouteValue route);
    void replace(router::RouteValue route);
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goHome();
    Q_INVOKABLE void showFeedback();
    // Whether asking for support shows the person anything (a support chat
    // that only records does not).
    bool canShowFeedback() const;

    void updateRoute(const std::optional<QString> &matchedPath, const QString &routeName, bool didPop = false);
    void updatePath(const QString &path);
    void updateRouteType(bool inBottomSheet);
    void updateTabRoute(const std::optional<QString> &tabName) override;

private:
    router::StackRouter *rootRouter_;
    const RootNavigatorHandle *navigatorKey_;
    FeedbackServiceProtocol *feedback_;
};

}  // namespace korvella
