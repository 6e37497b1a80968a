#include "features/workout/cubit/confetti_burst.h"

#include <QVariantMap>

#include <cmath>

namespace korvella {

namespace {

// `total` split over `parts` as evenly as can be, the first parts taking the
// remainder.
int shareOf(int total, int parts, int index) { return total / parts + (index < total % parts ? 1 : 0); }

}  // namespace

std::vector<QColor> ConfettiBurst::colors() {
    return {QColor(0xFF, 0xE4, 0x00), QColor(0xFF, 0xBD, 0x00), QColor(0xE8, 0x94, 0x00), QColor(0xFF, 0xCA, 0x6C),
            QColor(0xFD, 0xFF, 0xB8)};
}

std::vector<ConfettiEmission> ConfettiBurst::emissions() {
    const std::vector<QColor> palette = colors();
    const int n = int(palette.size());
    std::vector<ConfettiEmission> out;
    for (int i = 0; i < n; ++i) {
        out.push_back({QStringLiteral("star%1").arg(i), QStringLiteral("star"), palette[std::size_t(i)],
                       shareOf(40, n, i), kBaseSize * 1.2});
    }
    const QString shapes[] = {QStringLiteral("square"), QStringLiteral("circle")};
    for (int i = 0; i < n; ++i) {
        for (int s = 0; s < 2; ++s) {
            const int count = shareOf(shareOf(10, n, i), 2, s);
            if (count == 0) continue;
            out.push_back({QStringLiteral("%1%2").arg(shapes[s]).arg(i), shapes[s], palette[std::size_t(i)], count,
                           kBaseSize * 0.75});
        }
    }
    return out;
}

double ConfettiBurst::friction() { return -std::log(kDecay) * kTicksPerSecond; }

double ConfettiBurst::gravityAcceleration() { return kGravity * kTicksPerSecond * friction(); }

QVariantList ConfettiBurst::emissionMaps() {
    QVariantList maps;
    for (const ConfettiEmission &e : emissions()) {
        maps.append(QVariantMap{{QStringLiteral("group"), e.group},
                                {QStringLiteral("shape"), e.shape},
                                {QStringLiteral("color"), e.color},
                                {QStringLiteral("count"), e.count},
                                {QStringLiteral("size"), e.size}});
    }
    return maps;
}

}  // namespace korvella
