#pragma once

// The units offered for a custom food's default serving, in the order the
// unit picker shows them. A food stores the unit's label text of the moment
// it was chosen, not the unit's name.

#include <QString>
#include <QStringList>

#include <array>

namespace korvella {

enum class ServingType { g, ml, oz, lb, kg };

inline constexpr std::array<ServingType, 5> kServingTypes{ServingType::g, ServingType::ml, ServingType::oz,
                                                          ServingType::lb, ServingType::kg};

namespace ServingTypeExtension {
// The unit's symbol in the current language ("g", "ml", "oz", "lb", "kg" in English).
QString label(ServingType type);
}  // namespace ServingTypeExtension

// The five labels in picker order.
QStringList servingTypeLabels();
// The picker row of `label`; the first row when it is none of the five
// labels of the current language (a label chosen under another language).
int servingTypeRow(const QString &label);

}  // namespace korvella
