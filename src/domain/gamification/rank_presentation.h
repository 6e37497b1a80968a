#pragma once

// How the twelve ranks are drawn: their display names, their pictures and
// the three colour tables of the achievements screens, each under its own
// name so that one is never taken for another:
// - the achievements page's pair (primary, second): the XP ring, the rank
//   badge, the background orbs;
// - the celebration gradient of the post-workout card and the rank-up
//   celebration;
// - the one colour of the welcome celebration (immortal and goat share the
//   gold).
// And the shine that sweeps over a rank picture: the five stops of its band.
// The achievements screens and the home page's achievements card share it.

#include "domain/domain_enums.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <cstdint>

namespace korvella {

struct RankColours {
    std::uint32_t first = 0;   // the rank's primary colour, ARGB
    std::uint32_t second = 0;  // ARGB

    bool operator==(const RankColours &) const = default;
};

namespace RankPresentation {

// The rank's name from the current catalogue ("Rookie" … "G.O.A.T.").
QString rankDisplayName(UserRank rank);
// The same upper-cased with the locale-independent mapping ("G.O.A.T." stays).
QString rankDisplayNameUpper(UserRank rank);
// "assets/achievements/ranks/rank_<value name>.webp".
QString rankPicture(UserRank rank);
// The picture as the views load it, from the resources.
QUrl rankPictureUrl(UserRank rank);

// The achievements page's colours of the rank, first then second.
RankColours rankGradient(UserRank rank);
// The post-workout card's and the rank-up celebration's colours.
RankColours celebrationRankGradient(UserRank rank);
// The welcome celebration's one colour.
std::uint32_t welcomeRankColour(UserRank rank);

// The shine band for an animation value t (0..1): s = 2t - 0.5 and the stops
// s - 0.4, s - 0.15, s, s + 0.15, s + 0.4, each limited to 0..1. The band's
// colours are transparent, transparent, white, transparent, transparent.
std::array<double, 5> shineStops(double t);
inline constexpr int kShineCycleMs = 2500;

QColor colourOf(std::uint32_t argb);

}  // namespace RankPresentation

namespace IntFormatting {
// The short text of a point count: "999", "1.3K" (1260), "1000.0K" (999999),
// "2.5M" (2500000); one decimal from a thousand on, ASCII digits.
QString formatted(long long n);
}  // namespace IntFormatting

// The tables for QML: ranks by index (0 to 11; an index outside clamps).
class RankStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int shineCycleMs READ shineCycleMs CONSTANT)

public:
    using QObject::QObject;
    static int shineCycleMs() { return RankPresentation::kShineCycleMs; }
    Q_INVOKABLE static QString displayName(int rank);
    Q_INVOKABLE static QString displayNameUpper(int rank);
    Q_INVOKABLE static QUrl picture(int rank);
    // [first, second] of the achievements page's table.
    Q_INVOKABLE static QVariantList gradient(int rank);
    Q_INVOKABLE static QVariantList celebrationGradient(int rank);
    Q_INVOKABLE static QColor welcomeColour(int rank);
    // The five stops of the shine band at t.
    Q_INVOKABLE static QVariantList shineStops(double t);

    static UserRank rankAt(int index);
};

}  // namespace korvella
