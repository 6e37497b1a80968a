#include "domain/nutrition/scanned_food_estimate_normalizer.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace korvella::ScannedFoodEstimateNormalizer {

namespace {

constexpr double kMillilitresPerCup = 240;  // also grams of water per cup
constexpr double kFluidOuncesPerCup = 8;

double sanitize(double value) { return std::isfinite(value) && value > 0 ? value : 0.0; }

QSet<QString> words(const QString &name) {
    QSet<QString> out;
    QString current;
    for (const QChar c : name.toLower()) {
        const char16_t u = c.unicode();
        if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')) {
            current += c;
        } else if (!current.isEmpty()) {
            out.insert(current);
            current.clear();
        }
    }
    if (!current.isEmpty()) out.insert(current);
    return out;
}

QString formatQuantity(double x) {
    const double rounded = std::round(x * 10) / 10;
    if (rounded == std::floor(rounded)) return QString::number(static_cast<long long>(rounded));
    return QString::number(rounded, 'f', 1);
}

}  // namespace

bool isUnsweetenedLemonOrLimeWater(const QString &name) {
    const QSet<QString> w = words(name);
    if (!w.contains(QStringLiteral("water"))) return false;
    if (!w.contains(QStringLiteral("lemon")) && !w.contains(QStringLiteral("lime"))) return false;
    if (w.contains(QStringLiteral("lemonade")) || w.contains(QStringLiteral("limeade"))) return false;
    for (const char *sweet : {"agave", "honey", "maple", "sugar", "sweet", "sweetened", "syrup"}) {
        if (w.contains(QLatin1String(sweet))) return false;
    }
    return true;
}

std::optional<double> leadingQuantity(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    const qsizetype start = i;
    auto isDigit = [&](qsizetype at) {
        return at < text.size() && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9');
    };
    while (isDigit(i)) ++i;
    if (i == start) return std::nullopt;
    if (i < text.size() && text.at(i) == QLatin1Char('.') && isDigit(i + 1)) {
        ++i;
        while (isDigit(i)) ++i;
    }
    return text.mid(start, i - start).toDouble();
}

std::optional<double> cupServings(const QString &text) {
    const auto q = leadingQuantity(text);
    if (!q) return std::nullopt;
    static const QRegularExpression millilitres(QStringLiteral(R"(\bml\b|millil)"));
    static const QRegularExpression litres(QStringLiteral(R"(\bl\b|lit(er|re))"));
    static const QRegularExpression fluidOunces(QStringLiteral(R"(fl\s*oz|fluid ounce|\boz\b)"));
    static const QRegularExpression grams(QStringLiteral(R"(\bg\b|gram)"));
    const QString lower = text.toLower();
    if (millilitres.match(lower).hasMatch()) return *q / kMillilitresPerCup;
    if (litres.match(lower).hasMatch()) return *q * 1000 / kMillilitresPerCup;
    if (fluidOunces.match(lower).hasMatch()) return *q / kFluidOuncesPerCup;
    if (grams.match(lower).hasMatch()) return *q / kMillilitresPerCup;
    return *q;
}

QString cupQuantity(double cups) {
    const QString text = formatQuantity(cups);
    return text + (text == QLatin1String("1") ? QLatin1String(" cup") : QLatin1String(" cups"));
}

ScannedFoodValues normalize(const QString &name, const QString &quantityString, double calories, double carbs,
                            double fats, double protein) {
    ScannedFoodValues v{quantityString, sanitize(calories), sanitize(protein), sanitize(carbs), sanitize(fats)};
    const bool small = v.calories <= 20 && v.protein <= 1 && v.carbs <= 5 && v.fats <= 1;
    if (!small || !isUnsweetenedLemonOrLimeWater(name)) return v;
    double cups = cupServings(quantityString).value_or(1);
    if (cups <= 0) cups = 1;
    return {cupQuantity(cups), 5 * cups, 0, cups, 0};
}

}  // namespace korvella::ScannedFoodEstimateNormalizer
