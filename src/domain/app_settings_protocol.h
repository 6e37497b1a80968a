#pragma once

// The app-wide settings a page reads: the unit system, and a call whenever
// any of the app's settings (locale, unit system, text direction) changes.

#include "domain/domain_enums.h"

#include <QMetaObject>

#include <functional>

class QObject;

namespace korvella {

class AppSettingsProtocol {
public:
    virtual ~AppSettingsProtocol() = default;
    virtual UnitSystem unitSystem() const = 0;
    // Calls `changed` (owned by `context`) with every later change.
    virtual QMetaObject::Connection listen(QObject *context, std::function<void()> changed) = 0;
};

}  // namespace korvella
