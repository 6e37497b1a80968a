#include "features/body/cubit/measurements/measurement_settings_model.h"

#include "core/async.h"
#include "features/body/cubit/measurements/body_measurements_cubit.h"
#include "features/body/cubit/measurements/measurement_card_presenter.h"
#include "features/body/cubit/measurements/measurements_page_model.h"
#include "l10n/app_localizations.h"

#include <algorithm>

namespace korvella {

namespace measurement_settings {

std::vector<std::pair<BodyRegion, std::vector<BodyMeasurementType>>> sections() {
    std::vector<std::pair<BodyRegion, std::vector<BodyMeasurementType>>> out;
    for (BodyRegion region : EnumTraits<BodyRegion>::values) {
        std::vector<BodyMeasurementType> types;
        for (BodyMeasurementType type : EnumTraits<BodyMeasurementType>::values)
            if (BodyMeasurementTypeExtension::region(type) == region) types.push_back(type);
        out.emplace_back(region, std::move(types));
    }
    return out;
}

}  // namespace measurement_settings

MeasurementSettingsContentModel::MeasurementSettingsContentModel(BodyMeasurementsCubit *cubit, const AppLocalizations &texts,
                                                       QObject *parent)
    : QObject(parent), cubit_(cubit), texts_(texts) {
    if (cubit_)
        connect(cubit_, &BodyMeasurementsCubit::trackedTypesChanged, this,
                &MeasurementSettingsContentModel::sectionsChanged);
}

QVariantList MeasurementSettingsContentModel::sections() const {
    const std::vector<BodyMeasurementType> tracked = cubit_ ? cubit_->state().trackedTypes
                                                            : std::vector<BodyMeasurementType>{};
    QVariantList out;
    for (const auto &[region, types] : measurement_settings::sections()) {
        QVariantList rows;
        for (BodyMeasurementType type : types) {
            const bool on = std::find(tracked.begin(), tracked.end(), type) != tracked.end();
            const QColor color = BodyMeasurementTypeExtension::regionColor(type);
            QColor dim(Qt::white);
            dim.setAlphaF(0.3f);
            QColor tinted = color;
            tinted.setAlphaF(0.15f);
            QColor faint(Qt::white);
            faint.setAlphaF(0.06f);
            const QUrl picture = measurement_card::picture(type);
            rows.append(QVariantMap{{QStringLiteral("key"), BodyMeasurementTypeExtension::storedKey(type)},
                                    {QStringLiteral("name"), BodyMeasurementTypeExtension::translatedName(type)},
                                    {QStringLiteral("picture"), picture},
                                    {QStringLiteral("hasPicture"), !picture.isEmpty()},
                                    {QStringLiteral("tracked"), on},
                                    {QStringLiteral("pictureColor"), on ? color : dim},
                                    {QStringLiteral("pictureBackground"), on ? tinted : faint},
                                    {QStringLiteral("pictureOpacity"), on ? 1.0 : 0.3},
                                    {QStringLiteral("switchColor"), color}});
        }
        out.append(QVariantMap{{QStringLiteral("name"), measurements_page::regionName(region, texts_)},
                               {QStringLiteral("color"), measurements_page::regionColor(region)},
                               {QStringLiteral("types"), rows}});
    }
    return out;
}

IconGlyph MeasurementSettingsContentModel::dayIcon() const {
    return IconFonts::icon(IconStyle::material, 0xE935, 18);  // "calendar_today"
}

void MeasurementSettingsContentModel::toggleTracking(const QString &typeKey) {
    const auto type = BodyMeasurementTypeExtension::fromStoredKey(typeKey);
    if (!type || !cubit_) return;
    runDetached(cubit_->toggleTracking(*type));
}

}  // namespace korvella
