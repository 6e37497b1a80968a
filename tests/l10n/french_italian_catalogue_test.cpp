// The French catalogues (the language class and its Canada and France variants)
// and the Italian one through their generated classes: the lookup that picks
// them, the plural choices (French counts 0, 1 and every fraction below 2 as one;
// Italian only an exact 1), the pieces around counted blocks, empty names, the
// no-break spaces of French typography, what a variant inherits, and the watch
// templates built from the duration messages. Texts the catalogue quotes are
// compared whole; texts written here are checked by their pieces and arguments.
#include "l10n/catalogue_text_cases.h"
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace korvella::french_italian_catalogue_test {
namespace {

using namespace Qt::StringLiterals;

using catalogue_text_cases::exact;
using catalogue_text_cases::expectCase;
using catalogue_text_cases::expectDurationMarkers;
using catalogue_text_cases::holds;
using catalogue_text_cases::TextCase;

using Build = QString (*)(const AppLocalizations &);

// What the three French classes share: the plural forms and the texts a variant
// does not redefine.
const TextCase kEveryFrench[] = {
    // 0 takes the zero form wherever there is one, although French puts 0 in "one".
    exact("ExercisesZero", [](const AppLocalizations &l) { return l.exercise_count(0, u"x"_s); }, u"0 Exercices"_s),
    exact("YearsOldOneAppendsNothing", [](const AppLocalizations &l) { return l.years_old(1, u"x"_s); }, u"1 an"_s),
    exact("YearsOldThirty", [](const AppLocalizations &l) { return l.years_old(30, u"30"_s); }, u"30 ans"_s),
    exact("MilestoneAsItsCallerCallsIt", [](const AppLocalizations &l) { return l.daysToNextMilestone(7, u"7"_s); },
          u"7 jours (7) avant la prochaine étape"_s),
    exact("MilestoneOtherWritesTheCountNotTheText",
          [](const AppLocalizations &l) { return l.daysToNextMilestone(1500, u"1 500"_s); },
          u"1500 jours (1 500) avant la prochaine étape"_s),
    exact("DayCountZeroIsBuiltLikeOther", [](const AppLocalizations &l) { return l.dayCount(0, u"0"_s); }, u"0 jours"_s),
    exact("DayCountOne", [](const AppLocalizations &l) { return l.dayCount(1, u"1"_s); }, u"1 jour"_s),
    exact("DayCountTwo", [](const AppLocalizations &l) { return l.dayCount(2, u"2"_s); }, u"2 jours"_s),
    exact("DaysPerWeekZeroIgnoresTheText", [](const AppLocalizations &l) { return l.days_per_week_count(0, u"x"_s); },
          u"0 jour par semaine"_s),
    exact("DaysPerWeekOneIgnoresTheText", [](const AppLocalizations &l) { return l.days_per_week_count(1, u"x"_s); },
          u"1 jour par semaine"_s),
    exact("DaysPerWeekThree", [](const AppLocalizations &l) { return l.days_per_week_count(3, u"3"_s); },
          u"3 jours par semaine"_s),
    exact("SelectedZero", [](const AppLocalizations &l) { return l.number_selected(0, u"0"_s); }, u"Aucun sélectionné"_s),
    exact("SelectedOne", [](const AppLocalizations &l) { return l.number_selected(1, u"x"_s); }, u"1 sélectionné"_s),
    exact("SelectedTwo", [](const AppLocalizations &l) { return l.number_selected(2, u"2"_s); }, u"2 sélectionnés"_s),
    exact("MinutesOne", [](const AppLocalizations &l) { return l.minuteCount(1, u"1"_s); }, u"1 minute"_s),
    exact("MinutesFive", [](const AppLocalizations &l) { return l.minuteCount(5, u"5"_s); }, u"5 minutes"_s),
    exact("RepsMillionIsOther", [](const AppLocalizations &l) { return l.repCount(1000000, u"1 000 000"_s); },
          u"1 000 000 répétitions"_s),
    // Real counts: the whole part decides, so every fraction below 2 takes the one form.
    exact("LapsZero", [](const AppLocalizations &l) { return l.lapCount(u"0"_s, 0.0); }, u"0 tours"_s),
    exact("LapsOne", [](const AppLocalizations &l) { return l.lapCount(u"1"_s, 1.0); }, u"1 tour"_s),
    exact("LapsHalf", [](const AppLocalizations &l) { return l.lapCount(u"0,5"_s, 0.5); }, u"0,5 tour"_s),
    exact("LapsOneAndAQuarter", [](const AppLocalizations &l) { return l.lapCount(u"1,25"_s, 1.25); }, u"1,25 tour"_s),
    exact("LapsOneAndAHalf", [](const AppLocalizations &l) { return l.lapCount(u"1,5"_s, 1.5); }, u"1,5 tour"_s),
    exact("LapsTwoAndAHalf", [](const AppLocalizations &l) { return l.lapCount(u"2,5"_s, 2.5); }, u"2,5 tours"_s),
    exact("FloorsOnePointFour", [](const AppLocalizations &l) { return l.floorCount(u"1,4"_s, 1.4); }, u"1,4 étage"_s),
    exact("FloorsTwo", [](const AppLocalizations &l) { return l.floorCount(u"2"_s, 2.0); }, u"2 étages"_s),
    // The embedded plural has no zero form: 0 is "one" in French and takes the singular noun.
    exact("ImportZeroTakesTheOneForm", [](const AppLocalizations &l) { return l.importPhotos(0); },
          u"Importer 0 photo"_s),
    exact("ImportOne", [](const AppLocalizations &l) { return l.importPhotos(1); }, u"Importer 1 photo"_s),
    exact("ImportSeven", [](const AppLocalizations &l) { return l.importPhotos(7); }, u"Importer 7 photos"_s),
    // Integers go in as plain digits, texts unchanged.
    exact("XpSummaryUngrouped", [](const AppLocalizations &l) { return l.cardXpSummary(1000, 300); },
          u"1000 XP total  •  300 cette semaine"_s),
    exact("TrendPrefixNoBreakSpace", [](const AppLocalizations &l) { return l.cardTrendPrefix(u"Stable"_s); },
          u"Tendance\u00a0: Stable"_s),
    exact("GoalReachDateShared", [](const AppLocalizations &l) { return l.goalReachDate(u"12 mars"_s); },
          u"À ce rythme, vous atteindrez votre objectif d'ici le 12 mars"_s),
    exact("InchesSymbol", [](const AppLocalizations &l) { return l.inchesSymbol(); }, u"po"_s),
    // Empty names leave the fixed pieces, the blank before the comma included.
    exact("GeneralQuestionEmptyName", [](const AppLocalizations &l) { return l.assistant_general_question(u""_s); },
          u"Salut , puis-je vous aider aujourd'hui ?"_s),
    holds("TypeResetKeepsTheWord", [](const AppLocalizations &l) { return l.typeResetToConfirm(); }, {u"RESET"_s}),
    holds("TdeeBoldAroundFigureAndUnit",
          [](const AppLocalizations &l) { return l.onboardingMsgTdeeRevealToughLove(2400, u"Au travail."_s); },
          {u"**2400 calories/jour**"_s, u"Au travail."_s}),
};

// The language class, also for fr_BE, fr_CH and plain fr.
const TextCase kFrench[] = {
    exact("RecordsBrokenZero", [](const AppLocalizations &l) { return l.personal_records_broken_count(0, u"x"_s); },
          u"0 Record Personnel Battu"_s),
    exact("RecordsBrokenOne", [](const AppLocalizations &l) { return l.personal_records_broken_count(1, u"x"_s); },
          u"1 Record Personnel Battu"_s),
    exact("RecordsBrokenTwoWritesTheText",
          [](const AppLocalizations &l) { return l.personal_records_broken_count(2, u"deux"_s); },
          u"deux Records Personnels Battus"_s),
    exact("RecordCountOne", [](const AppLocalizations &l) { return l.record_count(1, u"x"_s); }, u"1 Enregistrement"_s),
    exact("RecordCountMillionIsOther", [](const AppLocalizations &l) { return l.record_count(1000000, u"1 000 000"_s); },
          u"1 000 000 Enregistrements"_s),
    exact("WeekCountZero", [](const AppLocalizations &l) { return l.week_count(0, u"x"_s); }, u"0 semaine"_s),
    exact("EquipmentZero", [](const AppLocalizations &l) { return l.equipment_count(0, u"0"_s); }, u"Aucun équipement"_s),
    exact("EquipmentOneIgnoresTheText", [](const AppLocalizations &l) { return l.equipment_count(1, u"x"_s); },
          u"1 pièce d'équipement"_s),
    exact("EquipmentTwo", [](const AppLocalizations &l) { return l.equipment_count(2, u"2"_s); },
          u"2 pièces d'équipement"_s),
    exact("TrendOnFire", [](const AppLocalizations &l) { return l.trendOnFire(); }, u"T'es au top ! 🔥"_s),
    exact("KcalOverIgnoresTheValue", [](const AppLocalizations &l) { return l.kcal_over(u"350"_s); }, u" au-dessus"_s),
    holds("KcalLeftLeadingBlank", [](const AppLocalizations &l) { return l.kcal_left(u"350"_s); }, {u" "_s, u"restantes"_s}),
    exact("BadgesUnlocked", [](const AppLocalizations &l) { return l.badgesUnlocked(12000); },
          u"12000 badges débloqués"_s),
    exact("PlateauDaysJ", [](const AppLocalizations &l) { return l.plateau_days(0); }, u"Plateau\u00a0: 0j"_s),
    exact("UnauthenticatedEmptyName", [](const AppLocalizations &l) { return l.unauthenticated_chat_message(u""_s); },
          u"Afin que je puisse vous aider , vous devrez d'abord créer un compte ou vous connecter !\n\nCela m'aide à "
          u"sécuriser notre communication et à gérer vos journaux."_s),
    holds("GetReadyEmptyName", [](const AppLocalizations &l) { return l.get_ready_for_workout(u""_s); },
          {u", "_s, u"15 mins\u00a0!"_s}),
    holds("DifficultyEmptyNameKeepsTheBlank",
          [](const AppLocalizations &l) { return l.workout_plan_difficulty_generation_message(u""_s); },
          {u"Salut ,"_s, u"t'aider"_s, u"\u00a0?"_s}),
    holds("NameResponseTwoParagraphs", [](const AppLocalizations &l) { return l.onboardingMsgNameResponse(u""_s); },
          {u", \u00a0!"_s, u"\n\n"_s, u"\u00a0?"_s}),
    // The verb piece stands where French grammar lets it: before a phrase, not a conjugated verb.
    holds("BodyRecompositionNamesAndVerb",
          [](const AppLocalizations &l) { return l.insightBodyRecompositionDesc(u"Bras & Poitrine"_s, l.areVerb()); },
          {u"Votre tour de taille"_s, u"Bras & Poitrine sont en hausse"_s}),
    holds("NewRecordDirectionWord",
          [](const AppLocalizations &l) { return l.insightNewRecordDesc(u"Taille"_s, l.directionLow()); },
          {u"Taille"_s, u"le plus bas"_s}),
    holds("PlanReadyOrder", [](const AppLocalizations &l) { return l.onboardingPersonalizedPlanReady(u"Léa"_s, 4, u"force"_s, 45); },
          {u"Léa, "_s, u"force"_s, u"4 jours"_s, u" — "_s, u"45 minutes"_s}),
    holds("FastingDayValue", [](const AppLocalizations &l) { return l.fastingDayLabel(u"500"_s); },
          {u"\u00a0: 500 kcal"_s}),
    holds("AgeYearsOld", [](const AppLocalizations &l) { return l.ageYearsOld(30); }, {u"30 ans"_s}),
    holds("ZoneNumber", [](const AppLocalizations &l) { return l.zoneNumber(5); }, {u"Zone 5"_s}),
    holds("DistanceToGoalKeepsItsOrder",
          [](const AppLocalizations &l) { return l.distanceToGoal(u"4,5"_s, u"kg"_s); }, {u"4,5"_s, u"kg"_s}),
    holds("TimerSeconds", [](const AppLocalizations &l) { return l.timerSeconds(10); }, {u"10"_s, u"s"_s}),
    exact("FromRankGuillemet", [](const AppLocalizations &l) { return l.fromRank(); }, u"De «\u00a0"_s),
};

const TextCase kCanada[] = {
    exact("RecordsBrokenZero", [](const AppLocalizations &l) { return l.personal_records_broken_count(0, u"x"_s); },
          u"0 Records personnels battus"_s),
    exact("RecordCountOne", [](const AppLocalizations &l) { return l.record_count(1, u"x"_s); }, u"1 Enregistrement"_s),
    exact("WeekCountZeroPlural", [](const AppLocalizations &l) { return l.week_count(0, u"x"_s); }, u"0 semaines"_s),
    exact("TrendOnFire", [](const AppLocalizations &l) { return l.trendOnFire(); }, u"T'es en feu! 🔥"_s),
    exact("KcalOver", [](const AppLocalizations &l) { return l.kcal_over(u""_s); }, u" de plus"_s),
    exact("TimerSeconds", [](const AppLocalizations &l) { return l.timerSeconds(10); }, u"10 s"_s),
    exact("UnauthenticatedEmptyName", [](const AppLocalizations &l) { return l.unauthenticated_chat_message(u""_s); },
          u"Pour que je puisse vous aider , vous devrez d'abord créer un compte ou vous connecter!\n\nCela m'aide à "
          u"sécuriser notre communication et à gérer vos journaux."_s),
    holds("GetReadyMinutesWrittenOut", [](const AppLocalizations &l) { return l.get_ready_for_workout(u"Léa"_s); },
          {u"Léa, "_s, u"15 minutes!"_s}),
    holds("NameResponseNoBlankBeforeMarks", [](const AppLocalizations &l) { return l.onboardingMsgNameResponse(u"Léa"_s); },
          {u"Léa!"_s, u"\n\n"_s, u"atteindre?"_s}),
    holds("PlanNameInGuillemets", [](const AppLocalizations &l) { return l.setupCustomPlanName(u"Léa"_s); },
          {u"«\u00a0"_s, u"Léa\u00a0»"_s}),
    holds("FastingDayOrdinarySpaces", [](const AppLocalizations &l) { return l.fastingDayLabel(u"500"_s); },
          {u"Jour de jeûne : 500 kcal"_s}),
    holds("DeleteEntryNoBreakSpaceBeforeUnit", [](const AppLocalizations &l) { return l.deleteEntryConfirm(u"70,5"_s, u"kg"_s); },
          {u"70,5\u00a0kg"_s, u"historique?"_s}),
    exact("RookieRank", [](const AppLocalizations &l) { return l.rankRookie(); }, u"Recrue"_s),
    exact("SixInTheMorning", [](const AppLocalizations &l) { return l.time6am(); }, u"6 h"_s),
};

const TextCase kFrance[] = {
    exact("RecordsBrokenZero", [](const AppLocalizations &l) { return l.personal_records_broken_count(0, u"x"_s); },
          u"0 records personnels battus"_s),
    exact("RecordCountOne", [](const AppLocalizations &l) { return l.record_count(1, u"x"_s); }, u"1 enregistrement"_s),
    exact("WeekCountZero", [](const AppLocalizations &l) { return l.week_count(0, u"x"_s); }, u"0 semaine"_s),
    exact("TrendOnFire", [](const AppLocalizations &l) { return l.trendOnFire(); }, u"T'es en feu ! 🔥"_s),
    exact("KcalOverInherited", [](const AppLocalizations &l) { return l.kcal_over(u"9"_s); }, u" au-dessus"_s),
    exact("BadgesUnlocked", [](const AppLocalizations &l) { return l.badgesUnlocked(3); }, u"3 badges déverrouillés"_s),
    exact("EquipmentOne", [](const AppLocalizations &l) { return l.equipment_count(1, u"x"_s); },
          u"1 Morceau d'Équipement"_s),
    exact("EquipmentZero", [](const AppLocalizations &l) { return l.equipment_count(0, u"0"_s); }, u"Aucun Équipement"_s),
    exact("PlateauDaysD", [](const AppLocalizations &l) { return l.plateau_days(0); }, u"Plateau\u00a0: 0d"_s),
    exact("CardDaysNoBreakSpace", [](const AppLocalizations &l) { return l.cardDaysCount(7); }, u"7\u00a0jours"_s),
    exact("NutritionColonsClosedUp", [](const AppLocalizations &l) { return l.planPreviewNutrition(2500, 180, 250, 70); },
          u"2500 cal/jour — P:180g G:250g L:70g"_s),
    exact("MythicWithoutGuillemets", [](const AppLocalizations &l) { return l.rankMythic(); }, u"Mythique"_s),
    holds("PoseSavedInclusive", [](const AppLocalizations &l) { return l.poseSaved(u"Face"_s); },
          {u"Face "_s, u"(e)"_s, u"\u00a0!"_s}),
    holds("FastingDayNoBreakSpaces", [](const AppLocalizations &l) { return l.fastingDayLabel(u"500"_s); },
          {u"\u00a0: 500\u00a0kcal"_s}),
};

const TextCase kItalian[] = {
    exact("RecordCountZero", [](const AppLocalizations &l) { return l.record_count(0, u"x"_s); }, u"0 Record"_s),
    exact("RecordCountOne", [](const AppLocalizations &l) { return l.record_count(1, u"x"_s); }, u"1 Record"_s),
    exact("RecordCountTwoWritesTheText", [](const AppLocalizations &l) { return l.record_count(2, u"due"_s); },
          u"due Record"_s),
    exact("RecordCountMillionIsOther", [](const AppLocalizations &l) { return l.record_count(1000000, u"1.000.000"_s); },
          u"1.000.000 Record"_s),
    exact("ExercisesOne", [](const AppLocalizations &l) { return l.exercise_count(1, u"x"_s); }, u"1 Esercizio"_s),
    exact("ExercisesZero", [](const AppLocalizations &l) { return l.exercise_count(0, u"x"_s); }, u"0 Esercizi"_s),
    // The piece after the counted block is repeated in every form.
    exact("YearsOldOne", [](const AppLocalizations &l) { return l.years_old(1, u"x"_s); }, u"1 anno vecchio"_s),
    exact("YearsOldThirty", [](const AppLocalizations &l) { return l.years_old(30, u"30"_s); }, u"30 anni vecchio"_s),
    exact("MilestoneAsItsCallerCallsIt", [](const AppLocalizations &l) { return l.daysToNextMilestone(7, u"7"_s); },
          u"7 giorni (7) alla prossima pietra miliare"_s),
    exact("MinutesZero", [](const AppLocalizations &l) { return l.minuteCount(0, u"0"_s); }, u"0 minuti"_s),
    exact("MinutesOne", [](const AppLocalizations &l) { return l.minuteCount(1, u"1"_s); }, u"1 minuto"_s),
    exact("MinutesTwo", [](const AppLocalizations &l) { return l.minuteCount(2, u"2"_s); }, u"2 minuti"_s),
    exact("MinutesFive", [](const AppLocalizations &l) { return l.minuteCount(5, u"5"_s); }, u"5 minuti"_s),
    // Only an exact 1 is "one": every fraction takes the other form.
    exact("LapsOne", [](const AppLocalizations &l) { return l.lapCount(u"1"_s, 1.0); }, u"1 giro"_s),
    exact("LapsOneAndAQuarter", [](const AppLocalizations &l) { return l.lapCount(u"1,25"_s, 1.25); }, u"1,25 giri"_s),
    exact("LapsOneAndAHalf", [](const AppLocalizations &l) { return l.lapCount(u"1,5"_s, 1.5); }, u"1,5 giri"_s),
    exact("LapsTwoAndAHalf", [](const AppLocalizations &l) { return l.lapCount(u"2,5"_s, 2.5); }, u"2,5 giri"_s),
    exact("FloorsOne", [](const AppLocalizations &l) { return l.floorCount(u"1"_s, 1.0); }, u"1 piano"_s),
    exact("FloorsOneAndAHalf", [](const AppLocalizations &l) { return l.floorCount(u"1,5"_s, 1.5); }, u"1,5 piani"_s),
    exact("StepsMillionIsOther", [](const AppLocalizations &l) { return l.stepCount(1000000, u"1.000.000"_s); },
          u"1.000.000 passi"_s),
    // No zero form and the same noun in both forms: 0, 1 and 7 read alike.
    exact("ImportZero", [](const AppLocalizations &l) { return l.importPhotos(0); }, u"Importa 0 foto"_s),
    exact("ImportOne", [](const AppLocalizations &l) { return l.importPhotos(1); }, u"Importa 1 foto"_s),
    exact("ImportSeven", [](const AppLocalizations &l) { return l.importPhotos(7); }, u"Importa 7 foto"_s),
    exact("EquipmentOneIgnoresTheText", [](const AppLocalizations &l) { return l.equipment_count(1, u"x"_s); },
          u"1 Attrezzo"_s),
    holds("EquipmentZeroHoldsNoNumber", [](const AppLocalizations &l) { return l.equipment_count(0, u"0"_s); },
          {u"Nessuna"_s}),
    exact("DaysPerWeekZero", [](const AppLocalizations &l) { return l.days_per_week_count(0, u"x"_s); },
          u"0 giorni alla settimana"_s),
    exact("DaysPerWeekOne", [](const AppLocalizations &l) { return l.days_per_week_count(1, u"x"_s); },
          u"1 giorno alla settimana"_s),
    exact("WeekCountZero", [](const AppLocalizations &l) { return l.week_count(0, u"x"_s); }, u"0 settimane"_s),
    exact("WeekCountOne", [](const AppLocalizations &l) { return l.week_count(1, u"x"_s); }, u"1 settimana"_s),
    // Values the callers leave empty, and names that may be empty.
    exact("GeneralQuestionEmptyName", [](const AppLocalizations &l) { return l.assistant_general_question(u""_s); },
          u"Ehi , posso aiutarti oggi?"_s),
    exact("KcalLeft", [](const AppLocalizations &l) { return l.kcal_left(u"350"_s); }, u" restanti"_s),
    exact("KcalOver", [](const AppLocalizations &l) { return l.kcal_over(u"350"_s); }, u" in più"_s),
    holds("PlanNameEmptyKeepsTrailingSpace", [](const AppLocalizations &l) { return l.setupCustomPlanName(u""_s); },
          {u"Piano personalizzato di "_s}),
    holds("PlanPreviewEmptyNameStartsWithComma",
          [](const AppLocalizations &l) { return l.onboardingMsgPlanPreviewIntroUnfiltered(u""_s); }, {u", "_s, u":"_s}),
    // Integers as plain digits; the fixed pieces the texts are built around.
    exact("XpSummaryUngrouped", [](const AppLocalizations &l) { return l.cardXpSummary(12500, 300); },
          u"12500 XP totali  •  300 questa settimana"_s),
    exact("BadgeCounter", [](const AppLocalizations &l) { return l.badgeCounterOf(3, 12); }, u"3 di 12"_s),
    exact("HoursNoSpace", [](const AppLocalizations &l) { return l.hours(u"2"_s); }, u"2ore"_s),
    exact("TimesPerWeek", [](const AppLocalizations &l) { return l.xPerWeek(u"3"_s); }, u"3x/settimana"_s),
    exact("FromRankQuote", [](const AppLocalizations &l) { return l.fromRank(); }, u"Da \""_s),
    exact("XpShortIsPE", [](const AppLocalizations &l) { return l.cardXp(); }, u"PE"_s),
    holds("PlanReadyFocusBeforeDays",
          [](const AppLocalizations &l) { return l.onboardingPersonalizedPlanReady(u"Luca"_s, 4, u"forza"_s, 45); },
          {u"Luca, "_s, u"forza"_s, u"4 giorni"_s, u" — "_s, u"45 minuti."_s}),
    holds("BodyRecompositionVerbPiece",
          [](const AppLocalizations &l) { return l.insightBodyRecompositionDesc(u"Braccia & Petto"_s, l.areVerb()); },
          {u"Il tuo girovita"_s, u"Braccia & Petto sono in crescita"_s}),
    holds("TypeResetKeepsTheWord", [](const AppLocalizations &l) { return l.typeResetToConfirm(); }, {u"RESET"_s}),
    holds("AgeYearsOld", [](const AppLocalizations &l) { return l.ageYearsOld(30); }, {u"30"_s, u"anni"_s}),
    holds("CardDaysAndPhotos", [](const AppLocalizations &l) { return l.cardDaysCount(9) + l.cardPhotosCount(12); },
          {u"9"_s, u"12"_s}),
    holds("SetCountNoun", [](const AppLocalizations &l) { return l.setCount(3, u"3"_s); }, {u"3 set"_s}),
    holds("ZoneNumber", [](const AppLocalizations &l) { return l.zoneNumber(2); }, {u"Zona 2"_s}),
    holds("DistanceToGoal", [](const AppLocalizations &l) { return l.distanceToGoal(u"4,5"_s, u"kg"_s); },
          {u"4,5"_s, u"kg"_s}),
    holds("TimerSeconds", [](const AppLocalizations &l) { return l.timerSeconds(10); }, {u"10"_s, u"s"_s}),
};

std::string caseName(const ::testing::TestParamInfo<TextCase> &info) { return info.param.name; }

class EveryFrenchText : public ::testing::TestWithParam<TextCase> {};
TEST_P(EveryFrenchText, SameInAllThreeClasses) {
    expectCase(AppLocalizationsFr(), GetParam());
    expectCase(AppLocalizationsFrCa(), GetParam());
    expectCase(AppLocalizationsFrFr(), GetParam());
}
INSTANTIATE_TEST_SUITE_P(Table, EveryFrenchText, ::testing::ValuesIn(kEveryFrench), caseName);

class FrenchText : public ::testing::TestWithParam<TextCase> {};
TEST_P(FrenchText, Build) { expectCase(AppLocalizationsFr(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, FrenchText, ::testing::ValuesIn(kFrench), caseName);

class CanadianFrenchText : public ::testing::TestWithParam<TextCase> {};
TEST_P(CanadianFrenchText, Build) { expectCase(AppLocalizationsFrCa(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, CanadianFrenchText, ::testing::ValuesIn(kCanada), caseName);

class FranceFrenchText : public ::testing::TestWithParam<TextCase> {};
TEST_P(FranceFrenchText, Build) { expectCase(AppLocalizationsFrFr(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, FranceFrenchText, ::testing::ValuesIn(kFrance), caseName);

class ItalianText : public ::testing::TestWithParam<TextCase> {};
TEST_P(ItalianText, Build) { expectCase(AppLocalizationsIt(), GetParam()); }
INSTANTIATE_TEST_SUITE_P(Table, ItalianText, ::testing::ValuesIn(kItalian), caseName);

// A variant asked for a key outside its list answers the language class's text
// byte for byte; the keys it lists are its own.
TEST(FrenchVariants, UnlistedKeysAnswerTheFrenchText) {
    const AppLocalizationsFr fr;
    const AppLocalizationsFrCa ca;
    const AppLocalizationsFrFr ff;
    const std::pair<const char *, Build> unlistedInBoth[] = {
        {"confirm_swap_exercise", [](const AppLocalizations &l) { return l.confirm_swap_exercise(u"A"_s, u"B"_s); }},
        {"daysToNextMilestone", [](const AppLocalizations &l) { return l.daysToNextMilestone(0, u"x"_s); }},
        {"xpToNextRank", [](const AppLocalizations &l) { return l.xpToNextRank(500); }},
        {"rest", [](const AppLocalizations &l) { return l.rest(); }},
        {"cancel", [](const AppLocalizations &l) { return l.cancel(); }},
    };
    for (const auto &[key, build] : unlistedInBoth) {
        EXPECT_EQ(build(ca), build(fr)) << key;
        EXPECT_EQ(build(ff), build(fr)) << key;
    }
    // The space before the question mark stays in fr_CA, which would write none.
    EXPECT_TRUE(ca.confirm_swap_exercise(u"A"_s, u"B"_s).endsWith(u"B\u00a0?"_s));
    EXPECT_EQ(ca.badgesUnlocked(3), fr.badgesUnlocked(3));
    EXPECT_NE(ff.badgesUnlocked(3), fr.badgesUnlocked(3));
    EXPECT_EQ(ff.kcal_over(u""_s), fr.kcal_over(u""_s));
    EXPECT_NE(ca.kcal_over(u""_s), fr.kcal_over(u""_s));
    // The progress bar and the card give the same text where both come from one class.
    EXPECT_EQ(fr.xpToNextRank(500), fr.cardXpToNextRank(500));
    EXPECT_EQ(ca.xpToNextRank(500), ca.cardXpToNextRank(500));
    EXPECT_EQ(fr.xpToNextRank(500), u"500 XP avant le prochain rang");
    const AppLocalizationsIt it;
    EXPECT_EQ(it.xpToNextRank(500), it.cardXpToNextRank(500));
}

TEST(FrenchItalianLookup, CountryChoosesTheFrenchClass) {
    const std::pair<AppLocale, const char16_t *> cases[] = {
        {{u"fr"_s, {}, {}}, u"fr"},          {{u"fr"_s, {}, u"BE"_s}, u"fr"},    {{u"fr"_s, {}, u"CH"_s}, u"fr"},
        {{u"fr"_s, {}, u"CA"_s}, u"fr_CA"},  {{u"fr"_s, {}, u"FR"_s}, u"fr_FR"}, {{u"fr"_s, {}, u"FX"_s}, u"fr_FR"},
        {{u"it"_s, {}, {}}, u"it"},          {{u"it"_s, {}, u"IT"_s}, u"it"},    {{u"it"_s, {}, u"CH"_s}, u"it"},
    };
    for (const auto &[locale, name] : cases) {
        const AppLocalizations catalogue = lookupAppLocalizations(locale);
        EXPECT_EQ(catalogue.localeName(), QStringView(name)) << locale.toString().toStdString();
        EXPECT_NE(catalogue.cancel(), AppLocalizationsEn().cancel()) << locale.toString().toStdString();
    }
    EXPECT_EQ(lookupAppLocalizations({u"fr"_s, {}, u"BE"_s}).trendOnFire(), AppLocalizationsFr().trendOnFire());
    EXPECT_EQ(lookupAppLocalizations({u"fr"_s, {}, u"FX"_s}).trendOnFire(), AppLocalizationsFrFr().trendOnFire());
    EXPECT_EQ(lookupAppLocalizations({u"fr"_s, {}, u"CA"_s}).trendOnFire(), AppLocalizationsFrCa().trendOnFire());
}

// The watch builds its templates by passing marker texts as the duration
// arguments: every marker must come back once, in the argument order.
TEST(FrenchItalianDurations, WatchMarkersComeBackOnceInOrder) {
    expectDurationMarkers(AppLocalizationsFr());
    expectDurationMarkers(AppLocalizationsFrCa());
    expectDurationMarkers(AppLocalizationsFrFr());
    expectDurationMarkers(AppLocalizationsIt());
    const AppLocalizationsFr fr;
    EXPECT_EQ(fr.hoursMinutesSeconds(u"1"_s, u"05"_s, u"09"_s), u"1 h 05 min 09 s");
    EXPECT_EQ(fr.minutes(45), fr.minutes(u"45"_s));  // an integer and its digits give the same text
}

// The goal projection banner holds the message as a function value bound to
// its catalogue; calling it gives what the method gives.
TEST(FrenchItalianMessages, GoalReachDateAsAValue) {
    const AppLocalizationsIt it;
    const auto reach = std::bind_front(&AppLocalizations::goalReachDate, std::cref(it));
    EXPECT_EQ(reach(u"12 marzo"_s), it.goalReachDate(u"12 marzo"_s));
    EXPECT_TRUE(reach(u"12 marzo"_s).endsWith(u" 12 marzo"_s));
    const AppLocalizationsFrCa ca;
    EXPECT_EQ(ca.goalReachDate(u"12 mars"_s), AppLocalizationsFr().goalReachDate(u"12 mars"_s));
}

}  // namespace
}  // namespace korvella::french_italian_catalogue_test
