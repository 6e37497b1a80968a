#include "features/assistant/view/feed/answer/onboarding_preview_cards/plan_preview_card_models.h"

#include "domain/enums.h"
#include "l10n/translations.h"
#include "ui/icons/icon_fonts.h"

namespace korvella {

OnboardingPlanProgressCardModel::OnboardingPlanProgressCardModel(PlanProgressCardInputs inputs, QObject *parent)
    : QObject(parent), inputs_(std::move(inputs)) {}

QStringList OnboardingPlanProgressCardModel::rows() const {
    const auto &t = Translations();
    QStringList equipment;
    for (auto e : inputs_.equipment) equipment << OnboardingEquipmentExtension::translatedString(e);
    return {inputs_.goalText, TrainerPersonalityExtension::displayName(inputs_.personality),
            equipment.isEmpty() ? t.all_equipment() : equipment.join(QStringLiteral(" · ")),
            t.planPreviewWorkoutSplit(inputs_.days, inputs_.minutes)};
}

QVariantList OnboardingPlanProgressCardModel::rowIcons() const {
    QVariantList out;
    out << QVariant::fromValue(IconFonts::icon(IconStyle::material, 0xE8E1, 16))   // target
        << QVariant::fromValue(IconFonts::icon(IconStyle::material, 0xE0CA, 16))   // chat bubble
        << QVariant::fromValue(IconFonts::icon(IconStyle::solid, 0xF44B, 16))      // dumbbell
        << QVariant::fromValue(IconFonts::icon(IconStyle::material, 0xE935, 16));  // calendar
    return out;
}

QString OnboardingPlanProgressCardModel::title() const { return Translations().planPreviewTitle(); }

PlanPreviewCardModel::PlanPreviewCardModel(PlanPreviewCardInputs inputs, QObject *parent)
    : QObject(parent), inputs_(std::move(inputs)) {}

QStringList PlanPreviewCardModel::emojis() const {
    return {QStringLiteral("🏋"), QStringLiteral("🍎"), QStringLiteral("📊"), QStringLiteral("🔥"),
            QStringLiteral("🏆")};
}

QStringList PlanPreviewCardModel::lines() const {
    const auto &t = Translations();
    return {t.planPreviewWorkoutSplit(inputs_.days, inputs_.minutes),
            t.planPreviewNutrition(inputs_.calories, inputs_.protein, inputs_.carbs, inputs_.fat),
            t.planPreviewBriefings(), t.goalWithValue(inputs_.goalText), t.planPreviewStartingRank()};
}

QString PlanPreviewCardModel::title() const { return Translations().planPreviewTitle(); }

}  // namespace korvella
