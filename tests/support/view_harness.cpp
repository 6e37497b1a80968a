#include "support/view_harness.h"

#include "shell/startup/korvella_app.h"
#include "support/screenshot_dir.h"
#include "ui/engine_devices.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace korvella::test {

ViewHarness::ViewHarness() {
    prepareEngine(engine_);
    EngineDevices::install(engine_, haptics_, photoPicker_);
}

ViewHarness::~ViewHarness() {
    delete root_;
    window_.reset();
}

void ViewHarness::unload() {
    delete root_;
    root_ = nullptr;
    window_.reset();
}

bool ViewHarness::load(const QString &path, const QVariantMap &properties) {
    QQmlComponent component(&engine_, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/") + path));
    return show(component, path, properties);
}

bool ViewHarness::loadSource(const QByteArray &qml, const QVariantMap &properties) {
    QQmlComponent component(&engine_);
    component.setData(qml, QUrl(QStringLiteral("file:///test/InlineView.qml")));
    return show(component, QStringLiteral("the inline view"), properties);
}

bool ViewHarness::loadFile(const QString &filePath, const QVariantMap &properties) {
    QQmlComponent component(&engine_, QUrl::fromLocalFile(filePath));
    return show(component, filePath, properties);
}

bool ViewHarness::show(QQmlComponent &component, const QString &path, const QVariantMap &properties) {
    // Qt 6.4 crashes creating a component that did not compile.
    if (component.isError()) {
        ADD_FAILURE() << "cannot load " << path.toStdString() << ": " << component.errorString().toStdString();
        return false;
    }
    QObject *obj = component.createWithInitialProperties(properties);
    if (!obj) {
        ADD_FAILURE() << "cannot load " << path.toStdString() << ": " << component.errorString().toStdString();
        return false;
    }
    root_ = obj;
    if (auto *w = qobject_cast<QQuickWindow *>(obj)) {
        root_ = nullptr;
        window_.reset(w);
    } else if (auto *item = qobject_cast<QQuickItem *>(obj)) {
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(390, 844);
        item->setParentItem(window_->contentItem());
        item->setSize(window_->size());
        QObject::connect(window_.get(), &QWindow::widthChanged, item, [item](int w) { item->setWidth(w); });
        QObject::connect(window_.get(), &QWindow::heightChanged, item, [item](int h) { item->setHeight(h); });
    } else {
        ADD_FAILURE() << path.toStdString() << " is not a visual item";
        return false;
    }
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        ADD_FAILURE() << "window not exposed";
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

bool ViewHarness::waitUntil(const std::function<bool()> &condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "condition not reached within " << timeoutMs << " ms";
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qSleep(1);
    }
    return true;
}

bool ViewHarness::waitForProperty(const QString &objectName, const char *name, const QVariant &value,
                                  int timeoutMs) {
    const bool real = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
    const bool reached = waitUntil(
        [&] {
            const QVariant now = property(objectName, name);
            return real ? now.isValid() && qFuzzyCompare(now.toDouble() + 1.0, value.toDouble() + 1.0)
                        : now == value;
        },
        timeoutMs);
    if (!reached) {
        ADD_FAILURE() << objectName.toStdString() << "." << name << " is "
                      << property(objectName, name).toString().toStdString() << ", expected "
                      << value.toString().toStdString();
    }
    return reached;
}

ScreenScale::Factors ViewHarness::scale() const {
    if (!window_) return ScreenScale::factorsFor(QSizeF(ScreenScale::kDesignWidth, ScreenScale::kDesignHeight));
    return ScreenScale::factorsFor(QSizeF(window_->size()));
}

void ViewHarness::resize(int width, int height) {
    if (!window_) return;
    window_->resize(width, height);
    QCoreApplication::processEvents();
}

namespace {
// Depth-first over the visual tree, which also holds Repeater and Loader items.
QQuickItem *findInTree(QQuickItem *from, const QString &objectName) {
    if (!from) return nullptr;
    if (from->objectName() == objectName) return from;
    for (QQuickItem *child : from->childItems()) {
        if (auto *found = findInTree(child, objectName)) return found;
    }
    return nullptr;
}
}  // namespace

QQuickItem *ViewHarness::findIn(QQuickItem *from, const QString &objectName) { return findInTree(from, objectName); }

QQuickItem *ViewHarness::item(const QString &objectName) const {
    if (!window_) return nullptr;
    if (auto *found = findInTree(window_->contentItem(), objectName)) return found;
    return root_ ? root_->findChild<QQuickItem *>(objectName) : nullptr;
}

QString ViewHarness::text(const QString &objectName) const {
    auto *i = item(objectName);
    return i ? i->property("text").toString() : QString();
}

bool ViewHarness::isVisible(const QString &objectName) const {
    auto *i = item(objectName);
    return i && i->isVisible() && i->opacity() > 0;
}

bool ViewHarness::isEnabled(const QString &objectName) const {
    auto *i = item(objectName);
    return i && i->isEnabled();
}

QVariant ViewHarness::property(const QString &objectName, const char *name) const {
    auto *i = item(objectName);
    return i ? i->property(name) : QVariant();
}

void ViewHarness::click(const QString &objectName) {
    auto *i = item(objectName);
    if (!i) {
        ADD_FAILURE() << "no item " << objectName.toStdString();
        return;
    }
    clickAt(i->mapToScene(QPointF(i->width() / 2, i->height() / 2)));
}

void ViewHarness::clickAt(const QPointF &pos) {
    QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, pos.toPoint());
    QCoreApplication::processEvents();
}

void ViewHarness::type(const QString &objectName, const QString &text) {
    auto *i = item(objectName);
    if (!i) {
        ADD_FAILURE() << "no item " << objectName.toStdString();
        return;
    }
    i->forceActiveFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(window_.get(), &press);
        QCoreApplication::sendEvent(window_.get(), &release);
    }
    QCoreApplication::processEvents();
}

void ViewHarness::screenshot(const QString &name) {
    if (!window_) return;
    const QString file = QDir(screenshotDir()).filePath(name + QStringLiteral(".png"));
    if (!window_->grabWindow().save(file)) ADD_FAILURE() << "cannot save " << file.toStdString();
}

}  // namespace korvella::test
