#include "features/nutrition/cubit/settings/macronutrient_ratio_selection.h"

#include "domain/enums.h"
#include "features/nutrition/cubit/settings/nutrition_settings_cubit.h"
#include "l10n/translations.h"

#include <QColor>
#include <QVariantMap>

namespace korvella {

std::vector<DietSection> dietSections() {
    using R = NutritionNutrientRatio;
    const auto &t = Translations();
    return {
        {t.diet_category_popular(), {R::standard, R::keto, R::paleo, R::mediterranean, R::highProtein, R::lowCarb}},
        {t.diet_category_plant_based(), {R::vegan, R::vegetarian, R::flexitarian, R::rawFood}},
        {t.diet_category_specialty(),
         {R::whole30, R::atkins, R::dukan, R::carnivore, R::dash, R::antiInflammatory, R::fodmap, R::zone}},
    };
}

PieChartInput macroDonutInput(const std::array<double, 3> &values, QSizeF size) {
    PieChartInput input;
    for (double v : values) input.sections.push_back({.value = v, .radius = 28});
    input.size = size;
    input.centerRadius = 50;
    input.sectionsSpace = 5;
    input.borderWidth = 0;
    input.startAngle = 180;
    return input;
}

QVariantList macroDonutSections(const std::array<double, 3> &values) {
    const QColor colors[] = {carbsColor(), proteinColor(), fatColor()};
    QVariantList sections;
    for (std::size_t i = 0; i < 3; ++i)
        sections << QVariantMap{{QStringLiteral("value"), values[i]},
                                {QStringLiteral("radius"), 28.0},
                                {QStringLiteral("color"), colors[i]},
                                {QStringLiteral("badge"), QString()}};
    return sections;
}

MacronutrientRatioSelectionModel::MacronutrientRatioSelectionModel(NutritionNutrientRatio current,
                                                                   std::function<void(QVariant)> pop, QObject *parent)
    : QObject(parent), current_(current), pop_(std::move(pop)) {
    for (const DietSection &section : dietSections()) {
        QVariantList diets;
        for (NutritionNutrientRatio diet : section.diets) {
            const auto fractions = NutritionNutrientRatioExtension::ratio(diet);
            diets << QVariantMap{{QStringLiteral("ratio"), int(diet)},
                                 {QStringLiteral("name"), NutritionNutrientRatioExtension::translatedString(diet)},
                                 {QStringLiteral("description"), NutritionNutrientRatioExtension::translatedDescription(diet)},
                                 {QStringLiteral("current"), diet == current},
                                 {QStringLiteral("donut"), macroDonutSections(fractions)},
                                 {QStringLiteral("bars"), macroBarsFor(diet)}};
        }
        sections_ << QVariantMap{{QStringLiteral("title"), section.title}, {QStringLiteral("diets"), diets}};
    }
}

QString MacronutrientRatioSelectionModel::title() const { return Translations().choose_diet_type(); }

void MacronutrientRatioSelectionModel::dietTapped(int ratio) {
    for (const DietSection &section : dietSections())
        for (NutritionNutrientRatio diet : section.diets)
            if (int(diet) == ratio) {
                if (pop_) pop_(QVariant::fromValue(diet));
                return;
            }
}

}  // namespace korvella
