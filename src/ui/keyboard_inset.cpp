#include "ui/keyboard_inset.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QRectF>

#include <algorithm>

namespace korvella {

namespace {
std::optional<double> &simulated() {
    static std::optional<double> value;
    return value;
}
QPointer<KeyboardInset> &current() {
    static QPointer<KeyboardInset> instance;
    return instance;
}
}  // namespace

KeyboardInset &KeyboardInset::instance() {
    QPointer<KeyboardInset> &instance = current();
    if (!instance) instance = new KeyboardInset(qGuiApp);
    return *instance;
}

KeyboardInset::KeyboardInset(QObject *parent) : QObject(parent) {
    if (QInputMethod *im = QGuiApplication::inputMethod()) {
        connect(im, &QInputMethod::visibleChanged, this, &KeyboardInset::refresh);
        connect(im, &QInputMethod::keyboardRectangleChanged, this, &KeyboardInset::refresh);
    }
    last_ = inset();
}

void KeyboardInset::setSimulatedInset(std::optional<double> px) {
    if (px) px = std::max(0.0, *px);
    simulated() = px;
    if (current()) current()->refresh();
}

std::optional<double> KeyboardInset::simulatedInset() { return simulated(); }

double KeyboardInset::inset() const {
    if (simulated()) return *simulated();
    if (!qGuiApp) return 0;
    const QInputMethod *im = QGuiApplication::inputMethod();
    return im && im->isVisible() ? std::max(0.0, im->keyboardRectangle().height()) : 0;
}

void KeyboardInset::refresh() {
    const double now = inset();
    if (now == last_) return;
    last_ = now;
    Q_EMIT insetChanged();
}

}  // namespace korvella
