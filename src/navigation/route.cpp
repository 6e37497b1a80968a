#include "navigation/route.h"

#include "core/korvella_logger.h"

#include <QtCore/QSet>

#include <algorithm>

namespace korvella::router {

QString routeKindName(RouteKind kind) {
    switch (kind) {
    case RouteKind::standard: return QStringLiteral("standard");
    case RouteKind::iosStyle: return QStringLiteral("iosStyle");
    case RouteKind::plain: return QStringLiteral("plain");
    case RouteKind::section: return QStringLiteral("section");
    case RouteKind::bottomSheet: return QStringLiteral("bottomSheet");
    case RouteKind::sideMenu: return QStringLiteral("sideMenu");
    }
    return {};
}

QString kebabCase(const QString &name) {
    QString out;
    out.reserve(name.size() + 8);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isUpper() && i > 0) out += QLatin1Char('-');
        out += c.toLower();
    }
    return out;
}

QString RouteDeclaration::path(bool inRootList) const {
    if (declaredPath) return *declaredPath;
    if (initial) return inRootList ? QStringLiteral("/") : QString();
    const QString kebab = kebabCase(name());
    return inRootList ? QLatin1Char('/') + kebab : kebab;
}

const RouteDeclaration *RouteDeclaration::child(const QString &childName) const {
    if (!children) return nullptr;
    auto it = std::ranges::find_if(*children, [&](const RouteDeclaration &d) { return d.name() == childName; });
    return it == children->end() ? nullptr : &*it;
}

void validateRouteList(const RouteList &list, const QString &listName) {
    QSet<QString> names;
    int initials = 0;
    for (const auto &decl : list) {
        if (!decl.routeClass) throw RouterError(("Route list " + listName + ": a declaration has no route class").toStdString());
        if (names.contains(decl.name()))
            throw RouterError(("Route list " + listName + ": the route " + decl.name() + " is declared twice").toStdString());
        names.insert(decl.name());
        if (decl.initial && ++initials > 1)
            throw RouterError(("Route list " + listName + ": more than one initial route").toStdString());
        if (decl.childHost != ChildHost::none && !decl.children)
            throw RouterError(("Route list " + listName + ": " + decl.name() + " hosts children but declares none").toStdString());
        if (decl.children) validateRouteList(*decl.children, "children of " + decl.name());
    }
}

PageRegistry &PageRegistry::instance() {
    static PageRegistry registry;
    return registry;
}

void PageRegistry::registerPage(const QString &routeName, PageBuilder builder) {
    unregisterPage(routeName);
    builders_.emplace_back(routeName, std::move(builder));
}

void PageRegistry::unregisterPage(const QString &routeName) {
    std::erase_if(builders_, [&](const auto &entry) { return entry.first == routeName; });
}

bool PageRegistry::has(const QString &routeName) const {
    return std::ranges::any_of(builders_, [&](const auto &entry) { return entry.first == routeName; });
}

PageContent PageRegistry::build(const RouteData &data) const {
    const QString &name = data.declaration.name();
    for (const auto &[routeName, builder] : builders_)
        if (routeName == name) return builder(data);
    KorvellaLogger::log(QStringLiteral("[Router] No page registered for ") + name + QStringLiteral("; showing a placeholder"),
                        EKorvellaLoggerLevels::warning);
    PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/navigation/UnregisteredPage.qml"));
    page.properties.insert(QStringLiteral("routeName"), name);
    page.placeholder = true;
    return page;
}

RouteArgsPtr resolveArgs(const RouteClass &routeClass, const RouteArgsPtr &given) {
    switch (routeClass.argsRule) {
    case ArgsRule::none:
        return nullptr;
    case ArgsRule::optional:
        if (!given) return routeClass.defaults ? routeClass.defaults() : nullptr;
        break;
    case ArgsRule::required:
        if (!given)
            throw MissingParameterError(("Missing required parameter " + routeClass.argsType + " for route " +
                                         routeClass.name).toStdString());
        break;
    }
    if (given->typeName() != routeClass.argsType)
        throw MissingParameterError(("Route " + routeClass.name + " expects " + routeClass.argsType + ", got " +
                                     given->typeName()).toStdString());
    return given;
}

}  // namespace korvella::router
