#pragma once
// Fixture of the layer check: a kit value type.
#include <QtQml/qqmlregistration.h>
struct FineBadge {
    Q_GADGET
    QML_VALUE_TYPE(fineBadge)
};
