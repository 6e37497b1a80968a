#pragma once
// Fixture of the layer check: registers the name of a QML file of the module.
#include <QtQml/qqmlregistration.h>
class KitBadge : public QObject {
    Q_OBJECT
    QML_ELEMENT
};
