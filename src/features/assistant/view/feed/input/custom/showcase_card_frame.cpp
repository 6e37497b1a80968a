#include "features/assistant/view/feed/input/custom/showcase_card_frame.h"

#include <QHash>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <numbers>

namespace korvella {

namespace showcase_card {

namespace {

QColor faintWhite() { return QColor::fromRgbF(1, 1, 1, 0.12f); }

}  // namespace

std::array<QColor, 5> borderStops(const ShowcaseCardColours &c) {
    return {faintWhite(), c.firstAccent, faintWhite(), c.secondAccent, faintWhite()};
}

bool pictureReadable(const QString &path) {
    static QHash<QString, bool> known;
    const auto it = known.constFind(path);
    if (it != known.cend()) return *it;
    QImageReader reader(path);
    const bool ok = !reader.read().isNull();
    known.insert(path, ok);
    return ok;
}

QString leftToRight(const QString &text) { return QChar(0x200E) + text; }

double rotationDegrees(double v) { return 360.0 * v; }

double glowFraction(double v) { return (std::sin(2 * std::numbers::pi * v) + 1) / 2; }

QColor glowColour(const ShowcaseCardColours &c, double v) { return tour_colours::mix(c.firstGlow, c.secondGlow, glowFraction(v)); }

}  // namespace showcase_card

ShowcaseCardFrame::ShowcaseCardFrame(ShowcaseCardColours colours, QObject *parent)
    : QObject(parent), colours_(std::move(colours)) {}

void ShowcaseCardFrame::setValue(double v) {
    if (v == value_) return;
    value_ = v;
    Q_EMIT valueChanged();
}

QVariantList ShowcaseCardFrame::borderColors() const {
    QVariantList out;
    for (const QColor &c : showcase_card::borderStops(colours_)) out << c;
    return out;
}

}  // namespace korvella
