#include "domain/gamification/rank_presentation.h"

#include "l10n/translations.h"

#include <algorithm>

namespace korvella {

namespace {

struct RankRow {
    QString (AppLocalizations::*name)() const;
    RankColours page;
    RankColours celebration;
    std::uint32_t welcome;
};

// By rank index, in the order of UserRank.
const std::array<RankRow, 12> &rows() {
    static const std::array<RankRow, 12> table{{
        {&AppLocalizations::rankRookie, {0xFF6B7280, 0xFF9CA3AF}, {0xFF6B7280, 0xFF4B5563}, 0xFF9E9E9E},
        {&AppLocalizations::rankGrinder, {0xFF94A3B8, 0xFFCBD5E1}, {0xFF78716C, 0xFF57534E}, 0xFF795548},
        {&AppLocalizations::rankWarrior, {0xFFB45309, 0xFFD97706}, {0xFFEF4444, 0xFFDC2626}, 0xFFFF5722},
        {&AppLocalizations::rankElite, {0xFFEA580C, 0xFFFB923C}, {0xFFF97316, 0xFFEA580C}, 0xFF2196F3},
        {&AppLocalizations::rankVeteran, {0xFF64748B, 0xFFA8A29E}, {0xFFF59E0B, 0xFFD97706}, 0xFF673AB7},
        {&AppLocalizations::rankPro, {0xFFF59E0B, 0xFFFBBF24}, {0xFFEAB308, 0xFFCA8A04}, 0xFF4CAF50},
        {&AppLocalizations::rankCracked, {0xFF06B6D4, 0xFF22D3EE}, {0xFF22C55E, 0xFF16A34A}, 0xFFE91E63},
        {&AppLocalizations::rankGoated, {0xFFF59E0B, 0xFF38BDF8}, {0xFF14B8A6, 0xFF0D9488}, 0xFFFF9800},
        {&AppLocalizations::rankLegend, {0xFF10B981, 0xFF34D399}, {0xFF3B82F6, 0xFF2563EB}, 0xFF9C27B0},
        {&AppLocalizations::rankMythic, {0xFFDC2626, 0xFF8B5CF6}, {0xFF8B5CF6, 0xFF7C3AED}, 0xFF00BCD4},
        {&AppLocalizations::rankImmortal, {0xFF7C3AED, 0xFFEF4444}, {0xFFEC4899, 0xFFDB2777}, 0xFFFFD700},
        {&AppLocalizations::rankGoat, {0xFFF59E0B, 0xFFEC4899}, {0xFFFFD700, 0xFFFFA500}, 0xFFFFD700},
    }};
    return table;
}

const RankRow &rowOf(UserRank rank) {
    const auto index = std::clamp(static_cast<int>(rank), 0, 11);
    return rows()[std::size_t(index)];
}

QVariantList pair(const RankColours &c) {
    return {RankPresentation::colourOf(c.first), RankPresentation::colourOf(c.second)};
}

}  // namespace

namespace RankPresentation {

QString rankDisplayName(UserRank rank) { return (Translations().*rowOf(rank).name)(); }

QString rankDisplayNameUpper(UserRank rank) { return rankDisplayName(rank).toUpper(); }

QString rankPicture(UserRank rank) {
    const std::string_view name = toString(rank);
    return QStringLiteral("assets/achievements/ranks/rank_") + QString::fromLatin1(name.data(), qsizetype(name.size())) +
           QStringLiteral(".webp");
}

QUrl rankPictureUrl(UserRank rank) { return QUrl(QStringLiteral("qrc:/") + rankPicture(rank)); }

RankColours rankGradient(UserRank rank) { return rowOf(rank).page; }

RankColours celebrationRankGradient(UserRank rank) { return rowOf(rank).celebration; }

std::uint32_t welcomeRankColour(UserRank rank) { return rowOf(rank).welcome; }

std::array<double, 5> shineStops(double t) {
    const double s = 2 * t - 0.5;
    const auto limit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return {limit(s - 0.4), limit(s - 0.15), limit(s), limit(s + 0.15), limit(s + 0.4)};
}

QColor colourOf(std::uint32_t argb) { return QColor::fromRgba(argb); }

}  // namespace RankPresentation

namespace IntFormatting {
QString formatted(long long n) {
    if (n >= 1'000'000) return QString::number(double(n) / 1'000'000, 'f', 1) + QLatin1Char('M');
    if (n >= 1'000) return QString::number(double(n) / 1'000, 'f', 1) + QLatin1Char('K');
    return QString::number(n);
}
}  // namespace IntFormatting

UserRank RankStyle::rankAt(int index) { return EnumTraits<UserRank>::values[std::size_t(std::clamp(index, 0, 11))]; }

QString RankStyle::displayName(int rank) { return RankPresentation::rankDisplayName(rankAt(rank)); }

QString RankStyle::displayNameUpper(int rank) { return RankPresentation::rankDisplayNameUpper(rankAt(rank)); }

QUrl RankStyle::picture(int rank) { return RankPresentation::rankPictureUrl(rankAt(rank)); }

QVariantList RankStyle::gradient(int rank) { return pair(RankPresentation::rankGradient(rankAt(rank))); }

QVariantList RankStyle::celebrationGradient(int rank) {
    return pair(RankPresentation::celebrationRankGradient(rankAt(rank)));
}

QColor RankStyle::welcomeColour(int rank) {
    return RankPresentation::colourOf(RankPresentation::welcomeRankColour(rankAt(rank)));
}

QVariantList RankStyle::shineStops(double t) {
    QVariantList out;
    for (double v : RankPresentation::shineStops(t)) out.append(v);
    return out;
}

}  // namespace korvella
