#pragma once

// What the features' page builders share: the route's record, a service a
// page cannot be built without, and a page whose objects go with its route.

#include "navigation/route.h"
#include "navigation/route_args.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace korvella::router {

// The record the route of `data` was pushed with; a MissingParameterError
// naming the route when it has none of type Record.
template <typename Record>
const Record &recordOf(const RouteData &data) {
    const Record *record = argsAs<Record>(data.args);
    if (!record) throw MissingParameterError(("The page of " + data.declaration.name() + " lacks its record").toStdString());
    return *record;
}

// `service`, or a RouterError naming the route when the app has none.
template <typename T>
T &requiredService(T *service, const RouteData &data) {
    if (!service) throw RouterError(("The page of " + data.declaration.name() + " lacks a service").toStdString());
    return *service;
}

// The page of `source` whose view reads `holder` as `property`. `objects`
// (the page's navigator, with its state holders as children) goes with the
// route: its state holders are closed first, then it is deleted on the event
// loop, once the view has let go of it.
PageContent pageOwning(const QUrl &source, std::unique_ptr<QObject> objects, const QString &property, QObject *holder);

}  // namespace korvella::router
