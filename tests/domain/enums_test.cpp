#include "domain/enums.h"
#include "l10n/app_localizations.h"
#include "support/locale_scopes.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace enums_test {

using namespace korvella;
using korvella::test::AppLocaleScope;
using korvella::test::DeviceLocaleScope;

namespace {

// A catalogue that differs from English in one plain text, to see which
// catalogue a label was read from.
class OneTextCatalogue {
public:
    OneTextCatalogue(const QString &english, std::u16string replacement)
        : pool_(std::move(replacement)), plain_(l10n::kPlainCount, l10n::Span{0, l10n::kInherit}) {
        for (int slot = 0; slot < l10n::kPlainCount; ++slot) {
            if (l10n::plainText(l10n::kLocale_en, slot) == english) plain_[std::size_t(slot)] = {0, std::uint32_t(pool_.size())};
        }
        data_.reset(new l10n::LocaleData{u"xx", 2, l10n::kLocale_en.index, &l10n::kLocale_en, pool_.c_str(),
                                         plain_.data(), nullptr, nullptr, nullptr, nullptr});
    }
    AppLocalizations catalogue() const { return AppLocalizations(*data_); }

private:
    std::u16string pool_;
    std::vector<l10n::Span> plain_;
    std::unique_ptr<l10n::LocaleData> data_;
};

class TranslationsScope {
public:
    explicit TranslationsScope(const AppLocalizations &c) { setTranslations(c); }
    ~TranslationsScope() { setTranslations(AppLocalizationsEnUs()); }
};

// Fixes the process's time zone for a test.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char *zone) : before_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneScope() {
        qputenv("TZ", before_);
        tzset();
    }

private:
    QByteArray before_;
};

template <typename E, typename Fn>
void expectEveryValueLabelled(Fn label) {
    for (E v : EnumTraits<E>::values) EXPECT_FALSE(label(v).isEmpty()) << describe(v).toStdString();
}

}  // namespace

TEST(EnumLabels, GoalsShareTextsOrShowTheirTitleCasedName) {
    using G = GoalType;
    EXPECT_EQ(GoalTypeExtension::translatedString(G::bodybuilding), QStringLiteral("Build Muscle"));
    EXPECT_EQ(GoalTypeExtension::translatedString(G::total_bodybuilding),
              GoalTypeExtension::translatedString(G::bodybuilding));
    EXPECT_EQ(GoalTypeExtension::translatedString(G::fitness_boosting),
              GoalTypeExtension::translatedString(G::general_fitness));
    EXPECT_EQ(GoalTypeExtension::translatedString(G::strength_building), Translations().increase_strength());
    EXPECT_EQ(GoalTypeExtension::translatedString(G::sports_conditioning), QStringLiteral("Sports Conditioning"));
    AppLocaleScope german(QStringLiteral("de_DE"));
    EXPECT_EQ(GoalTypeExtension::translatedString(G::chest_and_arms), QStringLiteral("Chest And Arms"));
    EXPECT_EQ(GoalTypeExtension::translatedString(G::abs_and_stomach), QStringLiteral("Abs And Stomach"));
}

TEST(EnumLabels, EveryValueOfTheKeyedTablesHasAnEnglishText) {
    expectEveryValueLabelled<GoalType>(GoalTypeExtension::translatedString);
    expectEveryValueLabelled<SplitCategory>(SplitCategoryExtension::translatedString);
    expectEveryValueLabelled<ActivityLevel>(ActivityLevelExtension::translatedString);
    expectEveryValueLabelled<ActivityLevel>(ActivityLevelExtension::translatedSubtitle);
    expectEveryValueLabelled<TrainerPersonality>(TrainerPersonalityExtension::displayName);
    expectEveryValueLabelled<TrainerPersonality>(TrainerPersonalityExtension::sampleQuote);
    expectEveryValueLabelled<TrainerPersonality>(TrainerPersonalityExtension::shortDescription);
    expectEveryValueLabelled<ExperienceLevel>(ExeperienceLevelExtension::translatedString);
    expectEveryValueLabelled<NutritionGoalType>(NutritionGoalTypeExtension::translatedString);
    expectEveryValueLabelled<BodyType>(BodyTypeExtension::translatedString);
    expectEveryValueLabelled<UserGender>(UserGenderExtenstion::translatedString);
    expectEveryValueLabelled<WorkoutLocation>(WorkoutLocationExtension::translatedString);
    expectEveryValueLabelled<UnitSystem>(UnitSystemExtension::translatedString);
    expectEveryValueLabelled<UnitSystem>(UnitSystemExtension::translatedSubtitleString);
    expectEveryValueLabelled<ResistanceBandStrength>(ResistanceBandStrengthExtension::returnLabel);
    expectEveryValueLabelled<OnboardingEquipment>(OnboardingEquipmentExtension::translatedString);
    expectEveryValueLabelled<SetFieldType>(SetFieldTypeExtension::translatedString);
    expectEveryValueLabelled<ExerciseCounterType>(ExerciseCounterTypeExtension::translatedString);
    expectEveryValueLabelled<WeekDay>(WeekDayExtension::translatedString);
    for (auto diet : EnumTraits<NutritionNutrientRatio>::values) {
        if (diet == NutritionNutrientRatio::none) continue;
        EXPECT_FALSE(NutritionNutrientRatioExtension::translatedString(diet).isEmpty()) << describe(diet).toStdString();
        EXPECT_FALSE(NutritionNutrientRatioExtension::translatedDescription(diet).isEmpty()) << describe(diet).toStdString();
    }
}

TEST(EnumLabels, SpotChecksAgainstTheEnglishCatalogue) {
    EXPECT_EQ(SplitCategoryExtension::translatedString(SplitCategory::all), QStringLiteral("All Exercises"));
    EXPECT_EQ(SplitCategoryExtension::translatedString(SplitCategory::custom), Translations().custom_exercises());
    EXPECT_EQ(SplitCategoryExtension::translatedString(SplitCategory::chest), QStringLiteral("Chest"));
    EXPECT_EQ(BodyTypeExtension::translatedString(BodyType::ectomorph), Translations().onboarding_body_type_slim());
    EXPECT_EQ(ExerciseCounterTypeExtension::translatedString(ExerciseCounterType::time_and_sets), Translations().time());
    EXPECT_EQ(ExerciseCounterTypeExtension::translatedString(ExerciseCounterType::reps_only), Translations().reps());
    EXPECT_EQ(WeekDayExtension::translatedString(WeekDay::sunday), QStringLiteral("Sunday"));
    EXPECT_EQ(NutritionNutrientRatioExtension::translatedString(NutritionNutrientRatio::keto), QStringLiteral("Keto"));
    EXPECT_EQ(NutritionNutrientRatioExtension::translatedString(NutritionNutrientRatio::whole30), Translations().whole_30());
}

TEST(DietStyles, RatiosAreNewListsAndNoneIsEmpty) {
    using R = NutritionNutrientRatio;
    EXPECT_EQ(NutritionNutrientRatioExtension::ratio(R::keto), (std::array<double, 3>{0.05, 0.20, 0.75}));
    EXPECT_EQ(NutritionNutrientRatioExtension::ratio(R::none), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(NutritionNutrientRatioExtension::ratio(R::dukan), (std::array<double, 3>{0.05, 0.60, 0.35}));
    EXPECT_TRUE(NutritionNutrientRatioExtension::translatedString(R::none).isEmpty());
    EXPECT_TRUE(NutritionNutrientRatioExtension::translatedDescription(R::none).isEmpty());
    for (auto diet : EnumTraits<R>::values) {
        if (diet == R::none) continue;
        const auto r = NutritionNutrientRatioExtension::ratio(diet);
        EXPECT_NEAR(r[0] + r[1] + r[2], 1.0, 1e-9) << describe(diet).toStdString();
    }
}

TEST(Equipment, LabelsOfTheFirst42KindsOnly) {
    using E = Equipment;
    EXPECT_EQ(EquipmentExtension::returnLabel(E::EZ_bar_attachment), Translations().ez_bar_attachment());
    EXPECT_EQ(EquipmentExtension::returnLabel(E::EZ_bar_attachment), QStringLiteral("EZ Bar Attachment"));
    EXPECT_TRUE(EquipmentExtension::returnLabel(E::chest_fly_machine).isEmpty());
    EXPECT_TRUE(EquipmentExtension::returnLabel(E::exercise_mat).isEmpty());
    EXPECT_TRUE(EquipmentExtension::returnLabel(E::wrist_roller).isEmpty());
    for (E kind : EnumTraits<E>::values) {
        if (enumIndex(kind) > enumIndex(E::machines)) break;
        if (kind == E::chest_fly_machine) continue;
        EXPECT_FALSE(EquipmentExtension::returnLabel(kind).isEmpty()) << describe(kind).toStdString();
    }
}

TEST(Equipment, FourGroupsOf40KindsWithPlateTwice) {
    const auto groups = EquipmentExtension::equipmentArray();
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].first, QStringLiteral("Free Weights"));
    EXPECT_EQ(groups[3].first, Translations().other_gym_equipment());
    std::size_t total = 0, plates = 0;
    for (const auto &[title, kinds] : groups) {
        total += kinds.size();
        plates += std::size_t(std::count(kinds.begin(), kinds.end(), Equipment::plate));
    }
    EXPECT_EQ(total, 40u);
    EXPECT_EQ(plates, 2u);
    EXPECT_EQ(groups[1].second.front(), Equipment::spin_bike);
    EXPECT_EQ(groups[3].second.back(), Equipment::EZ_bar_attachment);
}

TEST(Equipment, GroupTitlesFollowTheLanguageOfTheCall) {
    ASSERT_EQ(EquipmentExtension::equipmentArray()[0].first, QStringLiteral("Free Weights"));  // first use
    const OneTextCatalogue other(QStringLiteral("Free Weights"), u"Freie Gewichte");
    {
        TranslationsScope language(other.catalogue());
        const auto groups = EquipmentExtension::equipmentArray();
        EXPECT_EQ(groups[0].first, QStringLiteral("Freie Gewichte"));
        EXPECT_EQ(groups[1].first, QStringLiteral("Cardio Machines"));  // inherited from English
    }
    EXPECT_EQ(EquipmentExtension::equipmentArray()[0].first, QStringLiteral("Free Weights"));
}

TEST(EnumLabels, LabelsAreReadAtEachCall) {
    const OneTextCatalogue other(QStringLiteral("Build Muscle"), u"Muskeln aufbauen");
    TranslationsScope language(other.catalogue());
    EXPECT_EQ(GoalTypeExtension::translatedString(GoalType::total_bodybuilding), QStringLiteral("Muskeln aufbauen"));
}

TEST(SetFields, DistancesShareLabelAndFormatter) {
    using F = SetFieldType;
    for (const std::string &locale : test::kNumberLocales) {
        DeviceLocaleScope device(QString::fromStdString(locale));
        for (F field : {F::long_distance, F::short_distance, F::swimming_distance}) {
            EXPECT_EQ(SetFieldTypeExtension::translatedString(field), QStringLiteral("Distance"));
            const NumberFormatter f = SetFieldTypeExtension::returnNumberFormatter(field);
            EXPECT_EQ(f.maxFractionDigits(), 2);
            EXPECT_EQ(f.format(5.256), test::inLocale("5.26", locale));
            EXPECT_DOUBLE_EQ(f.parse(test::inLocale("5.25", locale)), 5.25);
        }
        EXPECT_EQ(SetFieldTypeExtension::returnNumberFormatter(F::reps).format(12.6), QStringLiteral("13"));
        EXPECT_EQ(SetFieldTypeExtension::returnNumberFormatter(F::weight).format(22.5), test::inLocale("22.5", locale));
        EXPECT_EQ(SetFieldTypeExtension::returnNumberFormatter(F::rest_time).maxFractionDigits(), 0);
    }
}

TEST(UnitSystems, DefaultUnitsOfEachSystem) {
    using namespace UnitSystemExtension;
    EXPECT_EQ(defaultMassUnit(UnitSystem::imperial), UnitPounds::instance());
    EXPECT_EQ(defaultMassUnit(UnitSystem::metric), UnitKilograms::instance());
    EXPECT_EQ(defaultShortDistanceUnit(UnitSystem::imperial), UnitFeet::instance());
    EXPECT_EQ(defaultSwimmingDistanceUnit(UnitSystem::imperial), UnitYards::instance());
    EXPECT_EQ(defaultSwimmingDistanceUnit(UnitSystem::metric), UnitMeters::instance());
    EXPECT_EQ(defaultLongDistanceUnit(UnitSystem::imperial), UnitMiles::instance());
    EXPECT_EQ(defaultHeightUnit(UnitSystem::imperial), UnitInches::instance());
    EXPECT_EQ(defaultEnergyUnit(UnitSystem::imperial), UnitKilocalories::instance());
    EXPECT_EQ(defaultEnergyUnit(UnitSystem::metric), UnitKilocalories::instance());
}

// Qt counts Monday 1 ... Sunday 7; WeekDay counts Sunday 0 ... Saturday 6.
TEST(WeekDays, DatesAndQtDayNumbersMapBothWays) {
    using W = WeekDay;
    const struct { QDate date; W day; int qtDay; } cases[] = {
        {QDate(2026, 12, 20), W::sunday, 7},   {QDate(2026, 12, 21), W::monday, 1},
        {QDate(2026, 12, 19), W::saturday, 6}, {QDate(2024, 2, 29), W::thursday, 4},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(WeekDayExtension::fromDate(c.date), c.day) << c.date.toString().toStdString();
        EXPECT_EQ(WeekDayExtension::qtDayOfWeek(c.day), c.qtDay) << c.date.toString().toStdString();
        EXPECT_EQ(c.date.dayOfWeek(), c.qtDay);
    }
}

TEST(WeekDays, OrderedWeekWraps) {
    using W = WeekDay;
    EXPECT_EQ(WeekDayExtension::returnOrderedWeek(W::saturday),
              (std::vector<W>{W::saturday, W::sunday, W::monday, W::tuesday, W::wednesday, W::thursday, W::friday}));
    EXPECT_EQ(WeekDayExtension::returnOrderedWeek(W::monday).back(), W::sunday);
    EXPECT_EQ(SplitCategoryExtension::fullBodyMuscles().size(), 14u);
    EXPECT_EQ(std::count(SplitCategoryExtension::fullBodyMuscles().begin(), SplitCategoryExtension::fullBodyMuscles().end(),
                         SplitCategory::abs),
              2);
}

TEST(WeekDays, ShortAndNarrowNamesOfTheAppsBaseLanguage) {
    EXPECT_EQ(WeekDayExtension::translatedShortString(WeekDay::sunday), QStringLiteral("Sun"));
    EXPECT_EQ(WeekDayExtension::translatedNarrowString(WeekDay::monday), QStringLiteral("M"));
    EXPECT_EQ(MonthExtension::translatedNarrowString(Month::february), QStringLiteral("F"));
    AppLocaleScope german(QStringLiteral("de_DE"));
    EXPECT_EQ(WeekDayExtension::translatedShortString(WeekDay::sunday), QStringLiteral("So."));
    EXPECT_EQ(WeekDayExtension::translatedNarrowString(WeekDay::thursday), QStringLiteral("D"));
    EXPECT_EQ(MonthExtension::translatedNarrowString(Month::december), QStringLiteral("D"));
}

TEST(TimesOfDay, TodayAtTheHourInLocalTime) {
    TimeZoneScope zone("Europe/Berlin");
    test::VirtualTime time(QDateTime(QDate(2024, 6, 1), QTime(23, 30), Qt::UTC));  // already 2 June in Berlin
    time.install();
    const QDateTime evening = WorkoutTimeOfDayExtension::getTime(WorkoutTimeOfDay::evening);
    EXPECT_EQ(evening.date(), QDate(2024, 6, 2));
    EXPECT_EQ(evening.time(), QTime(18, 0));
    EXPECT_EQ(evening.toUTC(), QDateTime(QDate(2024, 6, 2), QTime(16, 0), Qt::UTC));
    EXPECT_EQ(WorkoutTimeOfDayExtension::getTime(WorkoutTimeOfDay::morning).time(), QTime(8, 0));
    EXPECT_EQ(WorkoutTimeOfDayExtension::getTime(WorkoutTimeOfDay::afternoon).time(), QTime(12, 0));

    // The day the clocks go forward (02:00 -> 03:00): 08:00 and 18:00 are
    // both after the change, at UTC+2.
    time.setNow(QDateTime(QDate(2024, 3, 31), QTime(0, 30), Qt::UTC));
    const QDateTime dstEvening = WorkoutTimeOfDayExtension::getTime(WorkoutTimeOfDay::evening);
    EXPECT_EQ(dstEvening.time(), QTime(18, 0));
    EXPECT_EQ(dstEvening.toUTC(), QDateTime(QDate(2024, 3, 31), QTime(16, 0), Qt::UTC));
    EXPECT_EQ(WorkoutTimeOfDayExtension::getTime(WorkoutTimeOfDay::morning).toUTC(),
              QDateTime(QDate(2024, 3, 31), QTime(6, 0), Qt::UTC));
}

}  // namespace enums_test
