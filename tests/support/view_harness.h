#pragma once

// Loads a page of the Korvella module headless with its state holder, lets it
// settle, and reads and drives its items by objectName.

#include "support/qt_printers.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace korvella::test {

class ViewHarness {
public:
    ViewHarness();
    ~ViewHarness();

    // Loads `path` (relative to the module, e.g. "features/alert/view/AlertPage.qml")
    // with `properties`; fails the test and returns false when it cannot.
    bool load(const QString &path, const QVariantMap &properties);

    QQuickWindow *window() const { return window_.get(); }
    QObject *root() const { return root_; }
    QQmlEngine &engine() { return engine_; }

    // Runs the event loop for `ms` so that bindings and animations finish.
    void settle(int ms = 500);

    QQuickItem *item(const QString &objectName) const;  // nullptr when absent
    QString text(const QString &objectName) const;
    bool isVisible(const QString &objectName) const;  // effective visibility
    bool isEnabled(const QString &objectName) const;
    void click(const QString &objectName);
    void clickAt(const QPointF &windowPos);
    void type(const QString &objectName, const QString &text);
    QVariant property(const QString &objectName, const char *name) const;

    // Writes a PNG for a person to look at when KORVELLA_SCREENSHOT_DIR is set.
    void screenshot(const QString &name);

private:
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    QObject *root_ = nullptr;
};

}  // namespace korvella::test
