#include "features/workout/cubit/workout_plan_settings/plan_value_options.h"

#include "domain/enums.h"
#include "l10n/translations_changes.h"

namespace korvella {

namespace {
IconGlyph material(char32_t codePoint) { return IconFonts::icon(IconStyle::material, codePoint, 20); }
IconGlyph star(IconStyle style, char32_t codePoint) { return IconFonts::icon(style, codePoint, 18); }

template <typename E>
PlanValueOptions::Row valueRow(E value, IconGlyph icon) {
    return {QVariant::fromValue(value), [value] { return GoalTypeExtension::translatedString(value); }, icon};
}
}  // namespace

std::vector<PlanValueOptions::Row> PlanValueOptions::goalRows() {
    // Material: fitness_center, trending_up, local_fire_department, accessibility_new, directions_run.
    return {valueRow(GoalType::bodybuilding, material(0xEB43)), valueRow(GoalType::strength, material(0xE8E5)),
            valueRow(GoalType::weight_loss, material(0xEF55)), valueRow(GoalType::total_body_toning, material(0xE92C)),
            valueRow(GoalType::general_fitness, material(0xE566))};
}

std::vector<PlanValueOptions::Row> PlanValueOptions::difficultyRows() {
    const auto level = [](ExperienceLevel value, IconGlyph icon) {
        return Row{QVariant::fromValue(value), [value] { return ExeperienceLevelExtension::translatedString(value); },
                   icon};
    };
    return {level(ExperienceLevel::beginner, star(IconStyle::regular, 0xF005)),
            level(ExperienceLevel::intermediate, star(IconStyle::solid, 0xF5C0)),
            level(ExperienceLevel::advanced, star(IconStyle::solid, 0xF005))};
}

PlanValueOptions::PlanValueOptions(std::vector<Row> rows, std::function<void(QVariant)> close, QObject *parent)
    : QObject(parent), rows_(std::move(rows)), close_(std::move(close)) {
    connect(&translationsChanges(), &TranslationsChanges::changed, this, &PlanValueOptions::optionsChanged);
}

QVariantList PlanValueOptions::options() const {
    QVariantList out;
    for (const Row &r : rows_)
        out.append(QVariantMap{{QStringLiteral("title"), r.title()}, {QStringLiteral("icon"), QVariant::fromValue(r.icon)}});
    return out;
}

void PlanValueOptions::choose(int index) {
    if (index < 0 || index >= int(rows_.size()) || !close_) return;
    close_(rows_[std::size_t(index)].value);
}

void PlanValueOptions::pop() {
    if (close_) close_(QVariant());
}

}  // namespace korvella
