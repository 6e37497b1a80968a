#include "navigation/page_building.h"

#include "core/cubit.h"

#include <QVariant>

namespace korvella::router {

PageContent pageOwning(const QUrl &source, std::unique_ptr<QObject> objects, const QString &property, QObject *holder) {
    PageContent page;
    page.source = source;
    page.properties.insert(property, QVariant::fromValue(holder));
    page.keepAlive = std::shared_ptr<const void>(objects.release(), [](QObject *o) {
        for (QObject *child : o->children())
            if (auto *cubit = qobject_cast<CubitBase *>(child)) cubit->close();
        o->deleteLater();
    });
    return page;
}

}  // namespace korvella::router
