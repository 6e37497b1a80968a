#include "features/nutrition/cubit/custom_foods/serving_type.h"

#include "l10n/translations.h"

namespace korvella {

QString ServingTypeExtension::label(ServingType type) {
    const auto &t = Translations();
    switch (type) {
    case ServingType::g: return t.gramsSymbol();
    case ServingType::ml: return t.millilitersSymbol();
    case ServingType::oz: return t.ouncesSymbol();
    case ServingType::lb: return t.poundsSymbol();
    case ServingType::kg: return t.kilogramsSymbol();
    }
    return t.gramsSymbol();
}

QStringList servingTypeLabels() {
    QStringList labels;
    for (ServingType type : kServingTypes) labels << ServingTypeExtension::label(type);
    return labels;
}

int servingTypeRow(const QString &label) {
    const int row = int(servingTypeLabels().indexOf(label));
    return row < 0 ? 0 : row;
}

}  // namespace korvella
