#pragma once

// The app's registry on a data folder, built as start-up builds it (the
// start-up layers, then every row), for tests that need the real stores and
// services without a running app. Overrides stand in for rows where a test
// needs a fake. Its own locator: the app's process-wide one is left alone.

#include "shell/registry/configure_dependencies.h"
#include "shell/registry/service_locator.h"
#include "platform/device/scripted_photo_library.h"
#include "platform/device/shared_prefs.h"

#include <QDir>
#include <QString>

#include <functional>
#include <memory>

namespace korvella::test {

class AppRegistry {
public:
    explicit AppRegistry(const QString &dataDir, std::function<void(di::ServiceLocator &)> overrides = {}) {
        SharedPrefs::setStoreFile(QDir(dataDir).filePath(QStringLiteral("preferences.ini")));
        di::DependencyContext context;
        context.dataDir = dataDir;
        // The photo library is scripted: no test reads the user's pictures.
        context.overrides = [overrides = std::move(overrides), library = photoLibrary](di::ServiceLocator &l) {
            l.registerOverride<PhotoLibrary>(library);
            if (overrides) overrides(l);
        };
        di::registerStartupLayers(locator, context);
        di::configureDependencies(locator, context);
    }
    ~AppRegistry() {
        locator.reset();
        SharedPrefs::resetForTests();
    }
    AppRegistry(const AppRegistry &) = delete;
    AppRegistry &operator=(const AppRegistry &) = delete;

    template <typename T>
    std::shared_ptr<T> get() {
        return locator.get<T>();
    }

    std::shared_ptr<ScriptedPhotoLibrary> photoLibrary = std::make_shared<ScriptedPhotoLibrary>();
    di::ServiceLocator locator;
};

}  // namespace korvella::test
