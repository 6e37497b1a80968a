#include "domain/enums.h"

#include "core/clock.h"
#include "core/display_helpers.h"
#include "core/extensions.h"
#include "core/locale_helpers.h"
#include "l10n/translations.h"

namespace korvella {

namespace {
const AppLocalizations &enumTexts() { return Translations(); }

// The message stored under the value's own name, or the empty text.
template <typename E>
QString labelNamedAs(E value) {
    return enumTexts().plainText(toString(value)).value_or(QString());
}

// The entry of a list from the date-formatting data, or the empty text.
QString entryAt(const QStringList &names, std::size_t index) {
    return index < std::size_t(names.size()) ? names.at(qsizetype(index)) : QString();
}
}  // namespace

QString GoalTypeExtension::translatedString(GoalType goal) {
    using G = GoalType;
    switch (goal) {
    case G::bodybuilding:
    case G::total_bodybuilding: return enumTexts().build_muscle();
    case G::strength:
    case G::strength_building: return enumTexts().increase_strength();
    case G::weight_loss: return enumTexts().lose_weight();
    case G::total_body_toning: return enumTexts().tone_body();
    case G::general_fitness:
    case G::fitness_boosting: return enumTexts().better_fitness();
    case G::sports_conditioning:
    case G::chest_and_arms:
    case G::glutes_and_legs:
    case G::abs_and_stomach: break;
    }
    return convertToTitleCase(storedName(goal).replace(QLatin1Char('_'), QLatin1Char(' ')));
}

QString SplitCategoryExtension::translatedString(SplitCategory category) {
    switch (category) {
    case SplitCategory::all: return enumTexts().all_exercises();
    case SplitCategory::custom: return enumTexts().custom_exercises();
    default: return labelNamedAs(category);
    }
}

const std::vector<SplitCategory> &SplitCategoryExtension::fullBodyMuscles() {
    using S = SplitCategory;
    static const std::vector<SplitCategory> muscles{S::triceps,     S::quadriceps, S::chest,  S::glutes, S::shoulders,
                                                    S::abs,         S::biceps,     S::lats,   S::middle_back,
                                                    S::hamstrings,  S::abs,        S::hamstrings, S::quadriceps,
                                                    S::glutes};
    return muscles;
}

namespace {
struct DietKeys {
    QString (AppLocalizations::*name)() const;
    QString (AppLocalizations::*description)() const;
};

DietKeys dietKeys(NutritionNutrientRatio diet) {
    using R = NutritionNutrientRatio;
    using L = AppLocalizations;
    switch (diet) {
    case R::standard: return {&L::standard, &L::standard_diet_description};
    case R::highProtein: return {&L::high_protein, &L::high_protein_diet_description};
    case R::lowCarb: return {&L::low_carb, &L::low_carb_diet_description};
    case R::vegetarian: return {&L::vegetarian, &L::vegetarian_diet_description};
    case R::vegan: return {&L::vegan, &L::vegan_diet_description};
    case R::keto: return {&L::keto, &L::keto_diet_description};
    case R::paleo: return {&L::paleo, &L::paleo_diet_description};
    case R::carnivore: return {&L::carnivore, &L::carnivore_diet_description};
    case R::mediterranean: return {&L::mediterranean, &L::mediterranean_diet_description};
    case R::scanadavian: return {&L::scanadavian, &L::scanadavian_diet_description};
    case R::zone: return {&L::zone, &L::zone_diet_description};
    case R::whole30: return {&L::whole_30, &L::whole_30_diet_description};
    case R::dukan: return {&L::dukan, &L::dukan_diet_description};
    case R::atkins: return {&L::atkins, &L::atkins_diet_description};
    case R::flexitarian: return {&L::flexitarian, &L::flexitarian_diet_description};
    case R::rawFood: return {&L::raw_food, &L::raw_food_diet_description};
    case R::antiInflammatory: return {&L::anti_inflammatory, &L::anti_inflammatory_diet_description};
    case R::dash: return {&L::dash_diet, &L::dash_diet_description};
    case R::fodmap: return {&L::fodmap, &L::fodmap_diet_description};
    case R::none: break;
    }
    return {nullptr, nullptr};
}
}  // namespace

QString NutritionNutrientRatioExtension::translatedString(NutritionNutrientRatio diet) {
    const auto key = dietKeys(diet).name;
    return key ? (enumTexts().*key)() : QString();
}

QString NutritionNutrientRatioExtension::translatedDescription(NutritionNutrientRatio diet) {
    const auto key = dietKeys(diet).description;
    return key ? (enumTexts().*key)() : QString();
}

std::array<double, 3> NutritionNutrientRatioExtension::ratio(NutritionNutrientRatio diet) {
    using R = NutritionNutrientRatio;
    switch (diet) {
    case R::standard:
    case R::scanadavian:
    case R::zone:
    case R::fodmap: return {0.4, 0.3, 0.3};
    case R::highProtein: return {0.25, 0.4, 0.35};
    case R::lowCarb: return {0.1, 0.4, 0.5};
    case R::vegetarian: return {0.5, 0.25, 0.25};
    case R::vegan: return {0.6, 0.2, 0.2};
    case R::keto: return {0.05, 0.2, 0.75};
    case R::paleo: return {0.2, 0.3, 0.5};
    case R::carnivore: return {0.0, 0.25, 0.75};
    case R::mediterranean: return {0.4, 0.2, 0.4};
    case R::whole30: return {0.3, 0.3, 0.4};
    case R::dukan: return {0.05, 0.6, 0.35};
    case R::atkins: return {0.1, 0.3, 0.6};
    case R::flexitarian: return {0.45, 0.25, 0.3};
    case R::rawFood: return {0.55, 0.15, 0.3};
    case R::antiInflammatory: return {0.4, 0.25, 0.35};
    case R::dash: return {0.55, 0.2, 0.25};
    case R::none: break;
    }
    return {0.0, 0.0, 0.0};
}

QString ActivityLevelExtension::translatedString(ActivityLevel level) {
    using A = ActivityLevel;
    switch (level) {
    case A::sedentary: return enumTexts().sedentary();
    case A::lightlyActive: return enumTexts().lightly_active();
    case A::moderatelyActive: return enumTexts().moderately_active();
    case A::veryActive: return enumTexts().very_active();
    case A::superActive: return enumTexts().super_active();
    }
    return {};
}

QString ActivityLevelExtension::translatedSubtitle(ActivityLevel level) {
    using A = ActivityLevel;
    switch (level) {
    case A::sedentary: return enumTexts().sedentary_description();
    case A::lightlyActive: return enumTexts().lightly_active_description();
    case A::moderatelyActive: return enumTexts().moderately_active_description();
    case A::veryActive: return enumTexts().very_active_description();
    case A::superActive: return enumTexts().super_active_description();
    }
    return {};
}

QString TrainerPersonalityExtension::displayName(TrainerPersonality personality) {
    using T = TrainerPersonality;
    switch (personality) {
    case T::toughLove: return enumTexts().tough_love();
    case T::hypeMan: return enumTexts().hype_man();
    case T::chillCoach: return enumTexts().chill_coach();
    case T::dataDriven: return enumTexts().data_driven();
    case T::unfiltered: return enumTexts().unfiltered();
    }
    return {};
}

QString TrainerPersonalityExtension::sampleQuote(TrainerPersonality personality) {
    using T = TrainerPersonality;
    switch (personality) {
    case T::toughLove: return enumTexts().trainer_quote_tough_love();
    case T::hypeMan: return enumTexts().trainer_quote_hype_man();
    case T::chillCoach: return enumTexts().trainer_quote_chill_coach();
    case T::dataDriven: return enumTexts().trainer_quote_data_driven();
    case T::unfiltered: return enumTexts().trainer_quote_unfiltered();
    }
    return {};
}

QString TrainerPersonalityExtension::shortDescription(TrainerPersonality personality) {
    using T = TrainerPersonality;
    switch (personality) {
    case T::toughLove: return enumTexts().personalityDescriptionToughLove();
    case T::hypeMan: return enumTexts().personalityDescriptionHypeMan();
    case T::chillCoach: return enumTexts().personalityDescriptionChillCoach();
    case T::dataDriven: return enumTexts().personalityDescriptionDataDriven();
    case T::unfiltered: return enumTexts().personalityDescriptionUnfiltered();
    }
    return {};
}

QString ExeperienceLevelExtension::translatedString(ExperienceLevel level) {
    switch (level) {
    case ExperienceLevel::beginner: return enumTexts().beginner();
    case ExperienceLevel::intermediate: return enumTexts().intermediate();
    case ExperienceLevel::advanced: return enumTexts().advanced();
    }
    return {};
}

QString NutritionGoalTypeExtension::translatedString(NutritionGoalType goal) {
    switch (goal) {
    case NutritionGoalType::lose_weight: return enumTexts().lose_weight();
    case NutritionGoalType::maintain_weight: return enumTexts().maintain_weight();
    case NutritionGoalType::gain_weight: return enumTexts().gain_weight();
    }
    return {};
}

QString BodyTypeExtension::translatedString(BodyType type) {
    switch (type) {
    case BodyType::ectomorph: return enumTexts().onboarding_body_type_slim();
    case BodyType::mesomorph: return enumTexts().onboarding_body_type_average();
    case BodyType::endomorph: return enumTexts().onboarding_body_type_heavy();
    }
    return {};
}

QString UserGenderExtenstion::translatedString(UserGender gender) {
    return gender == UserGender::female ? enumTexts().female() : enumTexts().male();
}

QString WorkoutLocationExtension::translatedString(WorkoutLocation location) {
    switch (location) {
    case WorkoutLocation::gym: return enumTexts().gym();
    case WorkoutLocation::home: return enumTexts().home();
    }
    return enumTexts().equipment_profile();
}

QString ResistanceBandStrengthExtension::returnLabel(ResistanceBandStrength strength) {
    using B = ResistanceBandStrength;
    switch (strength) {
    case B::x_light: return enumTexts().x_light();
    case B::light: return enumTexts().light();
    case B::medium: return enumTexts().medium();
    case B::heavy: return enumTexts().heavy();
    case B::x_heavy: return enumTexts().x_heavy();
    case B::x_x_heavy: return enumTexts().x_x_heavy();
    }
    return {};
}

QString OnboardingEquipmentExtension::translatedString(OnboardingEquipment equipment) {
    using O = OnboardingEquipment;
    switch (equipment) {
    case O::barbells: return enumTexts().onboarding_equipment_barbells();
    case O::dumbbells: return enumTexts().onboarding_equipment_dumbbells();
    case O::kettlebells: return enumTexts().onboarding_equipment_kettlebells();
    case O::gym_machines: return enumTexts().onboarding_equipment_gym_machines();
    case O::resistance_bands: return enumTexts().onboarding_equipment_resistance_bands();
    case O::bodyweight_only: return enumTexts().onboarding_equipment_bodyweight_only();
    }
    return {};
}

QString UnitSystemExtension::translatedString(UnitSystem system) {
    return system == UnitSystem::imperial ? enumTexts().imperial() : enumTexts().metric();
}

QString UnitSystemExtension::translatedSubtitleString(UnitSystem system) {
    return system == UnitSystem::imperial ? enumTexts().imperial_examples() : enumTexts().metric_examples();
}

QString SetFieldTypeExtension::translatedString(SetFieldType field) {
    using F = SetFieldType;
    switch (field) {
    case F::weight: return enumTexts().weight();
    case F::added_weight: return enumTexts().added_weight();
    case F::reps: return enumTexts().reps();
    case F::time: return enumTexts().time();
    case F::long_distance:
    case F::short_distance:
    case F::swimming_distance: return enumTexts().distance();
    case F::floors: return enumTexts().floors();
    case F::steps: return enumTexts().steps();
    case F::laps: return enumTexts().laps();
    case F::elevation: return enumTexts().elevation();
    case F::resistance: return enumTexts().resistance();
    case F::incline: return enumTexts().incline();
    case F::resistance_band_strength: return enumTexts().resistance_band_strength();
    case F::rest_time: return enumTexts().rest_time();
    }
    return {};
}

NumberFormatter SetFieldTypeExtension::returnNumberFormatter(SetFieldType field) {
    using F = SetFieldType;
    switch (field) {
    case F::weight:
    case F::added_weight:
    case F::long_distance:
    case F::short_distance:
    case F::swimming_distance:
    case F::elevation:
    case F::resistance:
    case F::incline: return decimalNumberFormatter();
    default: return integerNumberFormatter();
    }
}

QString ExerciseCounterTypeExtension::translatedString(ExerciseCounterType type) {
    using C = ExerciseCounterType;
    switch (type) {
    case C::time:
    case C::time_only:
    case C::time_and_sets: return enumTexts().time();
    case C::time_and_distance: return enumTexts().time_and_distance();
    case C::time_and_weight: return enumTexts().time_and_weight();
    case C::reps_only:
    case C::reps: return enumTexts().reps();
    case C::reps_and_weight: return enumTexts().reps_and_weight();
    case C::bodyweight: return enumTexts().bodyweight();
    case C::resistance_band_strength: return enumTexts().resistance_band_strength();
    case C::resistance_band_strength_and_time: return enumTexts().resistance_band_strength_and_time();
    case C::time_and_distance_and_incline: return enumTexts().time_and_distance_and_incline();
    case C::time_and_distance_and_elevation: return enumTexts().time_and_distance_and_elevation();
    case C::time_and_floors_and_steps: return enumTexts().time_and_floors_and_steps();
    case C::time_and_distance_and_laps: return enumTexts().time_and_distance_and_laps();
    case C::time_and_distance_and_resistance: break;
    }
    return enumTexts().time_and_distance_and_resistance();
}

QString EquipmentExtension::returnLabel(Equipment kind) {
    if (kind == Equipment::chest_fly_machine || enumIndex(kind) > enumIndex(Equipment::machines)) return {};
    if (kind == Equipment::EZ_bar_attachment) return enumTexts().ez_bar_attachment();
    return labelNamedAs(kind);
}

std::vector<std::pair<QString, std::vector<Equipment>>> EquipmentExtension::equipmentArray() {
    using E = Equipment;
    using L = AppLocalizations;
    struct Group {
        QString (L::*title)() const;
        std::vector<Equipment> kinds;
    };
    static const std::array<Group, 4> groups{{
        {&L::free_weights, {E::bodyweight, E::dumbbell, E::kettlebell, E::barbell, E::plate, E::exercise_ball,
                            E::pull_up_bar}},
        {&L::cardio_machines, {E::spin_bike, E::stairmaster, E::stationary_bike, E::treadmill,
                               E::elliptical_machine, E::rowing_machine}},
        {&L::weighted_machines, {E::hack_squat_machine, E::lat_pulldown_machine, E::leg_curl_machine,
                                 E::leg_extension_machine, E::leg_press_machine, E::preacher_curl_machine,
                                 E::reverse_fly_machine, E::seated_calf_raise_machine, E::shoulder_press_machine,
                                 E::smith_machine, E::chest_fly_machine, E::cable_machine}},
        {&L::other_gym_equipment, {E::resistance_band, E::bench, E::decline_abs_bench, E::decline_bench,
                                   E::hyperextension_bench, E::incline_bench, E::plate, E::power_rack,
                                   E::preacher_bench, E::rope_attachment, E::straight_bar_attachment,
                                   E::upright_bench, E::tricep_dip_station, E::wide_bar_attachment,
                                   E::EZ_bar_attachment}},
    }};
    std::vector<std::pair<QString, std::vector<Equipment>>> out;
    out.reserve(groups.size());
    for (const Group &g : groups) out.emplace_back((enumTexts().*g.title)(), g.kinds);
    return out;
}

QDateTime WorkoutTimeOfDayExtension::getTime(WorkoutTimeOfDay timeOfDay) {
    int hour = 8;
    switch (timeOfDay) {
    case WorkoutTimeOfDay::morning: hour = 8; break;
    case WorkoutTimeOfDay::afternoon: hour = 12; break;
    case WorkoutTimeOfDay::evening: hour = 18; break;
    }
    const QDate today = appClock().now().toLocalTime().date();
    return QDateTime(today, QTime(hour, 0), Qt::LocalTime);
}

QString WeekDayExtension::translatedString(WeekDay day) {
    using W = WeekDay;
    QString name;
    switch (day) {
    case W::sunday: name = enumTexts().sunday(); break;
    case W::monday: name = enumTexts().monday(); break;
    case W::tuesday: name = enumTexts().tuesday(); break;
    case W::wednesday: name = enumTexts().wednesday(); break;
    case W::thursday: name = enumTexts().thursday(); break;
    case W::friday: name = enumTexts().friday(); break;
    case W::saturday: name = enumTexts().saturday(); break;
    }
    return toSentenceCase(name, returnCurrentLocale());
}

QString WeekDayExtension::translatedShortString(WeekDay day) {
    return entryAt(shortWeekdayNames(returnCurrentBaseLocale()), enumIndex(day));
}

QString WeekDayExtension::translatedNarrowString(WeekDay day) {
    return entryAt(narrowWeekdayNames(returnCurrentBaseLocale()), enumIndex(day));
}

std::vector<WeekDay> WeekDayExtension::returnOrderedWeek(WeekDay first) {
    std::vector<WeekDay> out;
    out.reserve(7);
    for (std::size_t i = 0; i < 7; ++i) out.push_back(EnumTraits<WeekDay>::values[(enumIndex(first) + i) % 7]);
    return out;
}

WeekDay WeekDayExtension::fromDate(const QDate &date) {
    return EnumTraits<WeekDay>::values[std::size_t(date.dayOfWeek() % 7)];
}

int WeekDayExtension::qtDayOfWeek(WeekDay day) {
    const int index = int(enumIndex(day));
    return index == 0 ? 7 : index;
}

QString MonthExtension::translatedNarrowString(Month month) {
    return entryAt(narrowMonthNames(returnCurrentBaseLocale()), enumIndex(month));
}

}  // namespace korvella
