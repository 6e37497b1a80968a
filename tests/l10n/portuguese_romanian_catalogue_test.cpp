// The Portuguese catalogue with its Brazil and Portugal variants, and the
// Romanian catalogue, as the app reads them: the lookup that picks them, the
// texts that must match byte for byte, the variants falling back to the
// language text key by key, each object choosing plural forms under its own
// locale name, and for the texts whose wording is free the pieces a screen
// relies on (the arguments in place, the form chosen, the marks around them).
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "l10n/catalogue_text_cases.h"
#include "support/catalogue_text_reads.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <vector>

namespace korvella::portuguese_romanian_catalogue_test {
namespace {

using namespace Qt::StringLiterals;
using namespace catalogue_text_reads;

const AppLocalizationsPt pt;
const AppLocalizationsPtBr ptBr;
const AppLocalizationsPtPt ptPt;
const AppLocalizationsRo ro;

class PortugueseText : public ::testing::TestWithParam<TextCase> {};
TEST_P(PortugueseText, answersItsText) { expectText(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Plurals, PortugueseText, ::testing::Values(
    // 0 takes the zero form and 1 the one form before the language's rules;
    // the count text is written only by the other form.
    exact("exercise_count_0", [] { return pt.exercise_count(0, arg("zero")); }, u8"0 Exercícios"),
    exact("exercise_count_1", [] { return pt.exercise_count(1, arg("one")); }, u8"1 Exercício"),
    exact("exercise_count_2", [] { return pt.exercise_count(2, arg("dois")); }, u8"dois Exercícios"),
    exact("personal_records_0_zero_not_one", [] { return pt.personal_records_broken_count(0, arg("0")); },
          u8"0 Recordes Pessoais Quebrados"),
    exact("record_count_million_many_is_other", [] { return pt.record_count(1000000, arg("1.000.000")); },
          u8"1.000.000 Registros"),
    exact("years_old_1", [] { return pt.years_old(1, arg("1")); }, u8"1 ano de idade"),
    exact("years_old_30", [] { return pt.years_old(30, arg("30")); }, u8"30 anos de idade"),
    exact("years_old_30_pt_BR", [] { return ptBr.years_old(30, arg("30")); }, u8"30 anos de idade"),
    exact("years_old_1_pt_PT", [] { return ptPt.years_old(1, arg("1")); }, u8"1 ano de idade"),
    exact("daysToNextMilestone_7", [] { return pt.daysToNextMilestone(7, arg("7")); },
          u8"7 dias (7) até ao próximo marco"),
    exact("daysToNextMilestone_7_pt_PT", [] { return ptPt.daysToNextMilestone(7, arg("7")); },
          u8"7 dias (7) até ao próximo marco"),
    exact("daysToNextMilestone_7_pt_BR", [] { return ptBr.daysToNextMilestone(7, arg("7")); },
          u8"7 dias (7) até o próximo marco"),
    exact("dayCount_0", [] { return pt.dayCount(0, arg("0")); }, u8"0 dias"),
    exact("dayCount_1", [] { return pt.dayCount(1, arg("1")); }, u8"1 dia"),
    exact("dayCount_2_pt_PT", [] { return ptPt.dayCount(2, arg("2")); }, u8"2 dias"),
    exact("equipment_count_0_fixed", [] { return pt.equipment_count(0, arg("0")); }, u8"Sem Equipamento"),
    exact("equipment_count_0_pt_BR_sentence_case", [] { return ptBr.equipment_count(0, arg("0")); },
          u8"Nenhum equipamento"),
    // importPhotos has no zero form: 0 is "one" under pt and pt_BR, "other"
    // under pt_PT, whose object runs the language text under its own rule.
    exact("importPhotos_0", [] { return pt.importPhotos(0); }, u8"Importar 0 foto"),
    exact("importPhotos_1", [] { return pt.importPhotos(1); }, u8"Importar 1 foto"),
    exact("importPhotos_2", [] { return pt.importPhotos(2); }, u8"Importar 2 fotos"),
    exact("importPhotos_0_pt_BR", [] { return ptBr.importPhotos(0); }, u8"Importar 0 foto"),
    exact("importPhotos_1_pt_BR", [] { return ptBr.importPhotos(1); }, u8"Importar 1 foto"),
    exact("importPhotos_2_pt_BR", [] { return ptBr.importPhotos(2); }, u8"Importar 2 fotos"),
    exact("importPhotos_0_pt_PT", [] { return ptPt.importPhotos(0); }, u8"Importar 0 fotos"),
    exact("importPhotos_1_pt_PT", [] { return ptPt.importPhotos(1); }, u8"Importar 1 foto"),
    exact("importPhotos_2_pt_PT", [] { return ptPt.importPhotos(2); }, u8"Importar 2 fotos"),
    // Counts with a fraction: below 2 they are "one" under pt and pt_BR (the
    // whole part is 0 or 1), always "other" under pt_PT.
    exact("lapCount_0_4", [] { return pt.lapCount(arg("0,4"), 0.4); }, u8"0,4 volta"),
    exact("lapCount_1_25", [] { return pt.lapCount(arg("1,25"), 1.25); }, u8"1,25 volta"),
    exact("lapCount_1_5", [] { return pt.lapCount(arg("1,5"), 1.5); }, u8"1,5 volta"),
    exact("lapCount_2_5", [] { return pt.lapCount(arg("2,5"), 2.5); }, u8"2,5 voltas"),
    exact("lapCount_1_5_pt_BR", [] { return ptBr.lapCount(arg("1,5"), 1.5); }, u8"1,5 volta"),
    exact("lapCount_0_4_pt_PT", [] { return ptPt.lapCount(arg("0,4"), 0.4); }, u8"0,4 voltas"),
    exact("lapCount_1_25_pt_PT", [] { return ptPt.lapCount(arg("1,25"), 1.25); }, u8"1,25 voltas"),
    exact("lapCount_1_5_pt_PT", [] { return ptPt.lapCount(arg("1,5"), 1.5); }, u8"1,5 voltas"),
    exact("lapCount_2_5_pt_PT", [] { return ptPt.lapCount(arg("2,5"), 2.5); }, u8"2,5 voltas"),
    exact("lapCount_1_0_pt_PT_whole_one", [] { return ptPt.lapCount(arg("1"), 1.0); }, u8"1 volta"),
    // The Portugal variant's own nouns for floors, chosen under its rule.
    exact("floorCount_1_5", [] { return pt.floorCount(arg("1,5"), 1.5); }, u8"1,5 andar"),
    exact("floorCount_1_pt_PT", [] { return ptPt.floorCount(arg("1"), 1.0); }, u8"1 piso"),
    exact("floorCount_1_5_pt_PT", [] { return ptPt.floorCount(arg("1,5"), 1.5); }, u8"1,5 pisos"),
    exact("floorCount_0_pt_PT", [] { return ptPt.floorCount(arg("0"), 0.0); }, u8"0 pisos")),
    caseName);

INSTANTIATE_TEST_SUITE_P(Messages, PortugueseText, ::testing::Values(
    exact("assistant_general_question_empty_name", [] { return pt.assistant_general_question(arg("")); },
          u8"Oi , posso ajudar você hoje?"),
    exact("kcal_over_ignores_argument", [] { return pt.kcal_over(arg("350")); }, u8" a mais"),
    exact("kcal_over_pt_BR", [] { return ptBr.kcal_over(arg("350")); }, u8" acima"),
    exact("kcal_over_pt_PT_inherits", [] { return ptPt.kcal_over(arg("")); }, u8" a mais"),
    exact("cardDistanceToGoal_amount_first", [] { return pt.cardDistanceToGoal(arg("2,5"), arg("kg")); },
          u8"2,5 kg restantes"),
    exact("cardDistanceToGoal_pt_PT_faltam_first", [] { return ptPt.cardDistanceToGoal(arg("2,5"), arg("kg")); },
          u8"Faltam 2,5 kg"),
    exact("cardXpSummary_ungrouped", [] { return pt.cardXpSummary(12000, 350); },
          u8"12000 XP total  •  350 esta semana"),
    exact("xpToNextRank_as_card", [] { return pt.xpToNextRank(450); }, u8"450 XP para o próximo nível"),
    exact("cardWeekStreak", [] { return pt.cardWeekStreak(3); }, u8"3w de sequência"),
    exact("cardWeekStreak_pt_BR_inherits", [] { return ptBr.cardWeekStreak(3); }, u8"3w de sequência"),
    exact("cardWeekStreak_pt_PT", [] { return ptPt.cardWeekStreak(3); }, u8"3s de sequência"),
    pieces("onboarding_question_number", [] { return pt.onboarding_question_number(4); }, {u8"Pergunta", u8"n.º 4"}),
    pieces("onboarding_question_number_pt_PT", [] { return ptPt.onboarding_question_number(4); },
           {u8"Pergunta", u8"n.º 4"}),
    pieces("onboarding_question_number_pt_BR", [] { return ptBr.onboarding_question_number(4); },
           {u8"Pergunta", u8" #4"}),
    // The goal name stands before the day count, and "dias" stays plural at 1.
    pieces("onboardingPersonalizedPlanReady_one_day",
           [] { return pt.onboardingPersonalizedPlanReady(arg("Ana"), 1, arg("força"), 45); },
           {u8"Ana, ", u8"força", u8" 1 dias", u8" — ", u8"45 minutos", u8"."}),
    pieces("get_ready_for_workout_empty_name", [] { return pt.get_ready_for_workout(arg("")); }, {u8",", u8"15", u8"!"}),
    pieces("meal_logged_success", [] { return pt.meal_logged_success(arg("450"), arg("Almoço")); },
           {u8"450 kcal registadas em ", u8"Almoço"}),
    pieces("meal_logged_success_pt_BR", [] { return ptBr.meal_logged_success(arg("450"), arg("Almoço")); },
           {u8"450 kcal registrados em ", u8"Almoço"}),
    pieces("onboardingMsgTdeeRevealToughLove_bold", [] { return pt.onboardingMsgTdeeRevealToughLove(2400, arg("Vamos.")); },
           {u8"", u8"**2400 calorias/dia**. ", u8"Vamos."}),
    // The growing measurements and their verb read as one clause.
    pieces("insightBodyRecompositionDesc_plural", [] {
        return pt.insightBodyRecompositionDesc(arg("braços"), pt.areVerb()); },
           {u8"", u8"braços estão a crescer", u8"!"}),
    pieces("insightBodyRecompositionDesc_pt_BR", [] {
        return ptBr.insightBodyRecompositionDesc(arg("braços"), ptBr.areVerb()); },
           {u8"", u8"braços estão crescendo", u8"!"})),
    caseName);

INSTANTIATE_TEST_SUITE_P(Variants, PortugueseText, ::testing::Values(
    // A key a variant does not list answers the language text; a listed key its own.
    exact("badgeCounterOf_pt_BR", [] { return ptBr.badgeCounterOf(2, 12); }, u8"2 de 12"),
    exact("badgeCounterOf_pt_PT", [] { return ptPt.badgeCounterOf(2, 12); }, u8"2 de 12"),
    exact("example_reschedule_pt_BR_inherits", [] { return ptBr.example_reschedule(); },
          u8"Mover meu treino para quinta-feira"),
    exact("example_reschedule_pt_PT", [] { return ptPt.example_reschedule(); },
          u8"Mover o meu treino para quinta-feira"),
    exact("trendOnFire", [] { return pt.trendOnFire(); }, u8"Você está em chamas! 🔥"),
    exact("trendOnFire_pt_BR", [] { return ptBr.trendOnFire(); }, u8"Você está pegando fogo! 🔥"),
    exact("trendOnFire_pt_PT", [] { return ptPt.trendOnFire(); }, u8"Estás em brasa! 🔥"),
    exact("onboarding_live_activity_welcome_pt_BR", [] { return ptBr.onboarding_live_activity_welcome(); },
          u8"🎉 Bem-vindo ao Korvella!"),
    exact("onboarding_live_activity_welcome_pt_PT", [] { return ptPt.onboarding_live_activity_welcome(); },
          u8"🎉 Bem-vindo(a) ao Korvella!"),
    exact("abs_listed_equal_to_language", [] { return ptBr.abs(); }, u8"Abdômen"),
    exact("made_with_love_heart_and_selector", [] { return ptPt.made_with_love_by_korvella_team(); },
          u8"Feito com \u2764\ufe0f pela equipe do Korvella"),
    exact("badgeChampionReq_no_break_space", [] { return pt.badgeChampionReq(); }, u8"10\u00a0000 XP"),
    exact("badgeChampionDesc_pt_PT_plain_space", [] { return ptPt.badgeChampionDesc(); }, u8"Ganhe 10 000 XP"),
    exact("priming_q_bodybuilding_1_pt_PT_non_breaking_hyphen", [] { return ptPt.priming_q_bodybuilding_1(); },
          u8"Quero parecer forte mesmo com uma T\u2011shirt."),
    exact("setupCustomPlanName_pt_PT_name_first", [] { return ptPt.setupCustomPlanName(arg("Ana")); },
          u8"Ana Plano Personalizado"),
    pieces("unauthenticated_chat_message_pt_BR_empty_name", [] { return ptBr.unauthenticated_chat_message(arg("")); },
           {u8"Para que eu possa te ajudar, , você", u8"\n\n", u8"logs."})),
    caseName);

// A key outside a variant's list answers exactly the language text, whatever
// it is asked with.
TEST(PortugueseVariants, unlistedKeysAnswerTheLanguageText) {
    for (const AppLocalizations *variant : {static_cast<const AppLocalizations *>(&ptBr),
                                            static_cast<const AppLocalizations *>(&ptPt)}) {
        EXPECT_EQ(variant->confirm_swap_exercise(u"Supino"_s, u"Flexões"_s),
                  pt.confirm_swap_exercise(u"Supino"_s, u"Flexões"_s));
        for (qint64 n : {0, 1, 2, 1000000})
            EXPECT_EQ(variant->repCount(n, QString::number(n)), pt.repCount(n, QString::number(n))) << n;
        EXPECT_EQ(variant->cancel(), pt.cancel());
    }
    EXPECT_EQ(ptBr.confirm_swap_exercise(u"A"_s, u"B"_s), u"Tem certeza de que deseja substituir A por B?");
    EXPECT_EQ(ptPt.repCount(0, u"0"_s), u"0 repetições");
    EXPECT_EQ(ptPt.repCount(1, u"1"_s), u"1 repetição");
}

class RomanianText : public ::testing::TestWithParam<TextCase> {};
TEST_P(RomanianText, answersItsText) { expectText(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Romanian, RomanianText, ::testing::Values(
    // 0 takes the zero form, 1 the one form; the "few" counts (2 to 19, 101 to
    // 119, fractions) take the few form, and a numeral of 20 or more is followed
    // by "de" (the other form).
    exact("exercise_count_0", [] { return ro.exercise_count(0, arg("zero")); }, u8"0 Exerciții"),
    exact("exercise_count_1", [] { return ro.exercise_count(1, arg("unu")); }, u8"1 Exercițiu"),
    exact("exercise_count_2", [] { return ro.exercise_count(2, arg("2")); }, u8"2 Exerciții"),
    exact("exercise_count_12_few", [] { return ro.exercise_count(12, arg("12")); }, u8"12 Exerciții"),
    exact("exercise_count_25_takes_de", [] { return ro.exercise_count(25, arg("25")); }, u8"25 de Exerciții"),
    exact("record_count_2_few", [] { return ro.record_count(2, arg("2")); }, u8"2 Înregistrări"),
    exact("years_old_1", [] { return ro.years_old(1, arg("1")); }, u8"1 an vechi"),
    exact("years_old_30", [] { return ro.years_old(30, arg("30")); }, u8"30 de ani vechi"),
    exact("daysToNextMilestone_7", [] { return ro.daysToNextMilestone(7, arg("7")); },
          u8"7 zile (7) până la următoarea etapă importantă"),
    exact("dayCount_0", [] { return ro.dayCount(0, arg("0")); }, u8"0 zile"),
    exact("dayCount_1", [] { return ro.dayCount(1, arg("1")); }, u8"1 zi"),
    exact("dayCount_2", [] { return ro.dayCount(2, arg("2")); }, u8"2 zile"),
    exact("dayCount_20_takes_de", [] { return ro.dayCount(20, arg("20")); }, u8"20 de zile"),
    exact("dayCount_101_few", [] { return ro.dayCount(101, arg("101")); }, u8"101 zile"),
    exact("week_count_1_fixed", [] { return ro.week_count(1, arg("unu")); }, u8"1 săptămână"),
    exact("week_count_0_fixed", [] { return ro.week_count(0, arg("zero")); }, u8"0 săptămâni"),
    exact("week_count_2", [] { return ro.week_count(2, arg("doi")); }, u8"doi săptămâni"),
    exact("importPhotos_0_other", [] { return ro.importPhotos(0); }, u8"Importă 0 fotografii"),
    exact("importPhotos_1", [] { return ro.importPhotos(1); }, u8"Importă 1 fotografie"),
    exact("importPhotos_2", [] { return ro.importPhotos(2); }, u8"Importă 2 fotografii"),
    exact("lapCount_1_0", [] { return ro.lapCount(arg("1"), 1.0); }, u8"1 tur"),
    exact("lapCount_1_25_fraction", [] { return ro.lapCount(arg("1,25"), 1.25); }, u8"1,25 tururi"),
    exact("lapCount_1_5_fraction", [] { return ro.lapCount(arg("1,5"), 1.5); }, u8"1,5 tururi"),
    exact("minuteCount_1000000", [] { return ro.minuteCount(1000000, arg("1.000.000")); }, u8"1.000.000 de minute"),
    // Messages: pieces joined unchanged, integers never grouped.
    exact("assistant_general_question_empty_name", [] { return ro.assistant_general_question(arg("")); },
          u8"Hei , te pot ajuta azi?"),
    exact("kcal_left_ignores_argument", [] { return ro.kcal_left(arg("350")); }, u8" rămase"),
    exact("kcal_over_ignores_argument", [] { return ro.kcal_over(arg("350")); }, u8" peste"),
    exact("cardXpSummary_ungrouped", [] { return ro.cardXpSummary(12000, 350); },
          u8"12000 XP total  •  350 săptămâna aceasta"),
    exact("planPreviewNutrition_fat_is_G", [] { return ro.planPreviewNutrition(2500, 180, 250, 70); },
          u8"2500 cal/zi — P:180g C:250g G:70g"),
    exact("hoursMinutes_letters", [] { return ro.hoursMinutes(arg("1"), arg("5")); }, u8"1o 5m"),
    exact("cardWeekStreak", [] { return ro.cardWeekStreak(3); }, u8"Serie de 3 săptămâni"),
    exact("plateau_days", [] { return ro.plateau_days(0); }, u8"Platou: 0z"),
    exact("n_of_total_tracked", [] { return ro.n_of_total_tracked(6); }, u8"/ 6 urmărite"),
    exact("onboarding_question_number", [] { return ro.onboarding_question_number(4); }, u8"Întrebarea #4"),
    pieces("setupCustomPlanName_quoted", [] { return ro.setupCustomPlanName(arg("Ana")); }, {u8"„", u8"Ana", u8"”"}),
    pieces("get_ready_for_workout_empty_name", [] { return ro.get_ready_for_workout(arg("")); }, {u8",", u8"15", u8"!"}),
    pieces("onboardingMsgTdeeRevealDataDriven_bold", [] { return ro.onboardingMsgTdeeRevealDataDriven(2400, arg("Gata.")); },
           {u8"", u8"**2400 kcal/zi**", u8"Mifflin-St Jeor", u8"Gata."}),
    pieces("insightBodyRecompositionDesc_verb", [] {
        return ro.insightBodyRecompositionDesc(arg("brațele"), ro.areVerb()); },
           {u8"", u8"brațele sunt în creștere", u8"!"}),
    // Given texts: comma-below letters and Romanian quotation marks.
    exact("weight_gain_count_comma_below", [] { return ro.weight_gain_count(arg("2 kg")); }, u8"2 kg c\u00e2\u0219tig"),
    exact("fromRank_opens_quote", [] { return ro.fromRank(); }, u8"De la „"),
    exact("badgeRegular_quoted", [] { return ro.badgeRegular(); }, u8"„Obișnuit”"),
    exact("made_with_love_heart_and_selector", [] { return ro.made_with_love_by_korvella_team(); },
          u8"Realizat cu \u2764\ufe0f de echipa Korvella")),
    caseName);

// A text compared with the cedilla spelling does not match: the catalogue
// writes s and t with the comma below.
TEST(RomanianLetters, commaBelowNotCedilla) {
    const QString text = ro.weight_lost_count(u""_s) + ro.priming_q_weight_loss_1() + ro.onboarding_live_activity_progress_text(1, 2);
    EXPECT_TRUE(text.contains(QChar(0x021B)));  // ț
    for (char16_t cedilla : {u'\u015E', u'\u015F', u'\u0162', u'\u0163'})
        EXPECT_FALSE(text.contains(QChar(cedilla)));
    EXPECT_NE(ro.onboarding_live_activity_progress_text(1, 2), u"1 din 2 paşi finalizaţi");
}

// The two texts of the XP still needed give one text for one number.
TEST(PortugueseRomanianMessages, xpToNextRankMatchesTheCard) {
    for (const AppLocalizations *l : {static_cast<const AppLocalizations *>(&pt), static_cast<const AppLocalizations *>(&ptBr),
                                      static_cast<const AppLocalizations *>(&ptPt), static_cast<const AppLocalizations *>(&ro)})
        for (qint64 xp : {0, 1, 450, 12000})
            EXPECT_EQ(l->xpToNextRank(xp), l->cardXpToNextRank(xp)) << l->localeName().toStdString() << " " << xp;
}

// The reset dialog compares the user's input with RESET in every language.
TEST(PortugueseRomanianMessages, resetTokenOnceInCapitals) {
    for (const AppLocalizations *l : {static_cast<const AppLocalizations *>(&pt), static_cast<const AppLocalizations *>(&ptBr),
                                      static_cast<const AppLocalizations *>(&ptPt), static_cast<const AppLocalizations *>(&ro)})
        EXPECT_EQ(l->typeResetToConfirm().count(u"RESET"_s), 1) << l->localeName().toStdString();
}

// The watch's duration templates: each marker once, in order, with the
// language's unit letters around it.
TEST(PortugueseRomanianDurations, watchMarkersComeBackOnceInOrder) {
    const QString h = u"REPLACE_H_STRING"_s, m = u"REPLACE_M_STRING"_s, s = u"REPLACE_S_STRING"_s;
    for (const AppLocalizations *l : {static_cast<const AppLocalizations *>(&pt), static_cast<const AppLocalizations *>(&ptBr),
                                      static_cast<const AppLocalizations *>(&ptPt), static_cast<const AppLocalizations *>(&ro)})
        catalogue_text_cases::expectDurationMarkers(*l);
    EXPECT_EQ(pt.hoursMinutesSeconds(h, m, s), h + u" h "_s + m + u" min "_s + s + u" s"_s);
    EXPECT_EQ(ro.hoursMinutesSeconds(h, m, s), h + u"o "_s + m + u"m "_s + s + u"s"_s);
    EXPECT_EQ(ro.minutes(45), ro.minutes(u"45"_s));
}

TEST(PortugueseRomanianLookup, countryChoosesTheVariantObsoleteCodeIsReplaced) {
    const struct {
        AppLocale locale;
        const char16_t *expected;
        const AppLocalizations *own;
    } cases[] = {
        {{u"pt"_s, {}, {}}, u"pt", &pt},
        {{u"pt"_s, {}, u"AO"_s}, u"pt", &pt},
        {{u"pt"_s, {}, u"MZ"_s}, u"pt", &pt},
        {{u"pt"_s, {}, u"BR"_s}, u"pt_BR", &ptBr},
        {{u"pt"_s, {}, u"PT"_s}, u"pt_PT", &ptPt},
        {{u"ro"_s, {}, {}}, u"ro", &ro},
        {{u"ro"_s, {}, u"RO"_s}, u"ro", &ro},
        {{u"ro"_s, {}, u"MD"_s}, u"ro", &ro},
        {{u"mo"_s, {}, {}}, u"ro", &ro},
        {{u"mo"_s, {}, u"MD"_s}, u"ro", &ro},
    };
    for (const auto &c : cases) {
        const AppLocalizations catalogue = lookupAppLocalizations(c.locale);
        EXPECT_EQ(catalogue.localeName(), QStringView(c.expected)) << c.locale.toString().toStdString();
        // The catalogue answers in its own words and chooses forms under its own name.
        EXPECT_EQ(catalogue.trendOnFire(), c.own->trendOnFire());
        EXPECT_EQ(catalogue.importPhotos(0), c.own->importPhotos(0));
        EXPECT_NE(catalogue.cancel(), lookupAppLocalizations({u"en"_s, {}, {}}).cancel());
    }
}

}  // namespace
}  // namespace korvella::portuguese_romanian_catalogue_test
