#include "activity_renderer.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QColor>

#include <cmath>
#include <memory>

// Generated with the module's C++ types; registers them when the module is imported.
void qml_register_types_Lumenpane();

namespace lumenpane {

void prepareEngine(QQmlEngine &engine) {
    // The module lives in a static library: naming its registration keeps the
    // linker from dropping it, so the view models' types are known to QML.
    volatile auto registration = &qml_register_types_Lumenpane;
    (void)registration;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

QImage ActivityRenderer::render(const QUrl &view, QObject *model, QString *error) {
    auto fail = [&](const QString &why) {
        if (error) *error = why;
        return QImage();
    };
    QQmlComponent component(&engine_, view);
    // Qt 6.4 crashes creating with properties from a component that is not ready.
    if (!component.isReady()) {
        return fail(QStringLiteral("cannot make %1: %2").arg(view.toString(), component.errorString().trimmed()));
    }
    std::unique_ptr<QObject> object(component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)}}));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item) return fail(QStringLiteral("cannot make %1: %2").arg(view.toString(), component.errorString().trimmed()));

    QQuickWindow window;
    // The software scene graph grabs without alpha: a neutral backdrop keeps
    // the rounded shapes visible.
    window.setColor(QColor(0x48, 0x48, 0x4A));
    item->setParentItem(window.contentItem());
    const QSizeF size(item->implicitWidth(), item->implicitHeight());
    if (size.isEmpty()) return fail(QStringLiteral("%1 has no size").arg(view.toString()));
    item->setSize(size);
    window.resize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())));
    window.show();

    // Wait (briefly) until the platform exposes the window.
    QDeadlineTimer deadline(5000);
    while (!window.isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QImage image = window.grabWindow();
    window.hide();
    item->setParentItem(nullptr);
    if (image.isNull()) return fail(QStringLiteral("%1 could not be drawn").arg(view.toString()));
    return image;
}

}  // namespace lumenpane
