#pragma once

// Loads a page of the Korvella module headless with its state holder, and reads
// and drives its items by objectName. Nothing here waits for a fixed time: a
// test waits for the condition it needs (an animation's end value, a property
// reached) with waitUntil, which returns as soon as it holds.

#include "platform/apple/haptics.h"
#include "platform/device/scripted_photo_picker.h"
#include "support/qt_printers.h"
#include "ui/screen_scale.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace korvella::test {

class ViewHarness {
public:
    ViewHarness();
    ~ViewHarness();

    // Loads `path` (relative to the module, e.g. "features/alert/view/AlertPage.qml")
    // with `properties`; fails the test and returns false when it cannot.
    bool load(const QString &path, const QVariantMap &properties);
    // Loads a view written in the test itself (it may import Korvella).
    bool loadSource(const QByteArray &qml, const QVariantMap &properties = {});
    // Loads a QML file outside the module (a test tree's page), by its path.
    bool loadFile(const QString &filePath, const QVariantMap &properties = {});
    // Destroys the loaded view and its window (a later load replaces them
    // without that), so that nothing of it, its animations included, outlives
    // the holders it was bound to.
    void unload();

    QQuickWindow *window() const { return window_.get(); }
    QObject *root() const { return root_; }
    QQmlEngine &engine() { return engine_; }
    // The device layers installed on the engine for the holders its views
    // make: every impact they play, and a picker that cancels unless told.
    RecordingHaptics &haptics() { return haptics_; }
    ScriptedPhotoPicker &photoPicker() { return photoPicker_; }

    // Runs the event loop until `condition` holds; false (and a test failure)
    // when it still does not after `timeoutMs`, a bound for a hung test only.
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);
    // Waits until the item's property equals `value` (reals compared fuzzily).
    bool waitForProperty(const QString &objectName, const char *name, const QVariant &value,
                         int timeoutMs = 5000);
    // Resizes the window (and a loaded item with it) and delivers the change.
    void resize(int width, int height);
    // The factors from design units to the window's pixels, as the views'
    // ScreenScale has them: a design size of 35 is `35 * view.scale().height`.
    ScreenScale::Factors scale() const;

    QQuickItem *item(const QString &objectName) const;  // nullptr when absent
    // The first item named `objectName` at or below `from` in the visual tree
    // (which also holds Repeater and Loader items); nullptr when none.
    static QQuickItem *findIn(QQuickItem *from, const QString &objectName);
    QString text(const QString &objectName) const;
    bool isVisible(const QString &objectName) const;  // effective visibility
    bool isEnabled(const QString &objectName) const;
    void click(const QString &objectName);
    void clickAt(const QPointF &windowPos);
    void type(const QString &objectName, const QString &text);
    QVariant property(const QString &objectName, const char *name) const;

    // Writes the window as `name`.png for a person to look at, in the test's
    // screenshot folder (screenshot_dir.h).
    void screenshot(const QString &name);

private:
    bool show(QQmlComponent &component, const QString &name, const QVariantMap &properties);

    RecordingHaptics haptics_;
    ScriptedPhotoPicker photoPicker_;
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    QObject *root_ = nullptr;
};

}  // namespace korvella::test
