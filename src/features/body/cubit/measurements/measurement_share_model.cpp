#include "features/body/cubit/measurements/measurement_share_model.h"

#include "core/date_pattern_formatter.h"
#include "l10n/app_localizations.h"

namespace korvella {

namespace {
const QColor kShareCardTop(0x1E, 0x21, 0x3E);
const QColor kShareCardBottom(0x2A, 0x2D, 0x4E);
const QColor kShareTeal(0x2A, 0x9D, 0x8F);
const QColor kShareFalling(0x4A, 0xD9, 0xA0);
const QColor kShareRising(0xE7, 0x4C, 0x3C);
constexpr char32_t kShareRulerGlyph = 0xF546;  // solid "ruler"
constexpr char32_t kShareGlyph = 0xE80D;       // Material "share"
}  // namespace

QString measurementChangeUnit(BodyMeasurementType type, UnitSystem unitSystem) {
    if (type == BodyMeasurementType::bodyFatPercentage) return QStringLiteral("%");
    return unitSystem == UnitSystem::metric ? QStringLiteral("cm") : QStringLiteral("in");
}

MeasurementShareJourneyModel::MeasurementShareJourneyModel(std::vector<MeasurementCardData> cards, UnitSystem unitSystem,
                                                           const AppLocalizations &texts, QDateTime now,
                                                           BodyShareController::Services share, QObject *parent)
    : QObject(parent), cards_(std::move(cards)), unitSystem_(unitSystem), texts_(texts), now_(std::move(now)),
      controller_(BodyShareController::Options{.fileName = QStringLiteral("korvella_measurements"),
                                               .subject = texts.myMeasurementsKorvella(),
                                               .wait = kShareWait,
                                               .logName = QStringLiteral("body/measurements share")},
                  std::move(share)) {}

QString MeasurementShareJourneyModel::title() const { return texts_.shareProgressTitle(); }
QColor MeasurementShareJourneyModel::backgroundColor() const { return kShareCardTop; }
QColor MeasurementShareJourneyModel::gradientEnd() const { return kShareCardBottom; }
IconGlyph MeasurementShareJourneyModel::headerIcon() const { return IconFonts::icon(IconStyle::solid, kShareRulerGlyph, 18); }
QString MeasurementShareJourneyModel::headerTitle() const { return texts_.bodyMeasurements(); }
QColor MeasurementShareJourneyModel::accentColor() const { return kShareTeal; }
QString MeasurementShareJourneyModel::dateText() const { return formatDateWithPattern(now_, QStringLiteral("MMM d, yyyy")); }
QString MeasurementShareJourneyModel::footerText() const { return texts_.trackedWithKorvella(); }
QString MeasurementShareJourneyModel::shareText() const { return texts_.share(); }
IconGlyph MeasurementShareJourneyModel::shareIcon() const { return IconFonts::icon(IconStyle::material, kShareGlyph, 22); }

QVariantList MeasurementShareJourneyModel::rows() const {
    QVariantList out;
    for (const MeasurementCardData &card : cards_) {
        if (!card.latest) continue;
        QVariantMap row{{QStringLiteral("key"), BodyMeasurementTypeExtension::storedKey(card.type)},
                        {QStringLiteral("name"), BodyMeasurementTypeExtension::translatedName(card.type)},
                        {QStringLiteral("value"), card.latest->displayString(unitSystem_)},
                        {QStringLiteral("barColor"), BodyMeasurementTypeExtension::regionColor(card.type)},
                        {QStringLiteral("showChange"), false},
                        {QStringLiteral("changeText"), QString()},
                        {QStringLiteral("changeColor"), kShareFalling}};
        if (card.change && *card.change != 0) {
            const double change = *card.change;
            row[QStringLiteral("showChange")] = true;
            row[QStringLiteral("changeText")] = (change > 0 ? QStringLiteral("+") : QString()) +
                                                QString::number(change, 'f', 1) + QLatin1Char(' ') +
                                                measurementChangeUnit(card.type, unitSystem_);
            row[QStringLiteral("changeColor")] = change < 0 ? kShareFalling : kShareRising;
        }
        out.append(row);
    }
    return out;
}

}  // namespace korvella
