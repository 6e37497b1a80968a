// The Spanish (with its Spain and Mexico variants) and Catalan catalogues as
// the app reads them: the lookup that picks them, the variants falling back to
// Spanish key by key, texts that must match byte for byte, and for the texts
// whose wording is free, the pieces a screen relies on (the arguments in place,
// the plural form chosen, the spaces and marks around them).
#include "l10n/app_localizations.h"
#include "l10n/catalogue_text_cases.h"
#include "l10n/translations.h"
#include "support/catalogue_text_reads.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <functional>
#include <string>

namespace korvella::spanish_catalan_catalogue_test {
namespace {

using namespace Qt::StringLiterals;
using namespace catalogue_text_reads;

const AppLocalizationsEs es;
const AppLocalizationsEsEs esES;
const AppLocalizationsEsMx esMX;
const AppLocalizationsCa ca;

class SpanishText : public ::testing::TestWithParam<TextCase> {};
TEST_P(SpanishText, answersItsText) { expectText(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Spanish, SpanishText, ::testing::Values(
    // A variant answers Spanish for every key it does not list.
    exact("es_ES_yes_from_es", [] { return esES.yes(); }, u8"Sí"),
    exact("es_ES_add_from_es", [] { return esES.add(); }, u8"Añadir"),
    exact("es_MX_add_from_es", [] { return esMX.add(); }, u8"Añadir"),
    // kcal_over writes no argument; the leading blank belongs to the text.
    exact("kcal_over_es", [] { return es.kcal_over(arg("350")); }, u8" más"),
    exact("kcal_over_es_ES_empty", [] { return esES.kcal_over(arg("")); }, u8" más"),
    exact("kcal_over_es_MX", [] { return esMX.kcal_over(arg("350")); }, u8" por encima"),
    pieces("kcal_left_es_ignores_argument", [] { return es.kcal_left(arg("350")); }, {u8" ", u8"restantes"}),
    // Counted forms: 0 takes zero, exactly 1 one, everything else other; the
    // other form writes the count text, not the count.
    exact("exercise_count_0", [] { return es.exercise_count(0, arg("cero")); }, u8"0 Ejercicios"),
    exact("exercise_count_1", [] { return es.exercise_count(1, arg("uno")); }, u8"1 Ejercicio"),
    exact("exercise_count_2", [] { return es.exercise_count(2, arg("dos")); }, u8"dos Ejercicios"),
    exact("exercise_count_es_ES_1", [] { return esES.exercise_count(1, arg("uno")); }, u8"1 Ejercicio"),
    exact("exercise_count_es_MX_2", [] { return esMX.exercise_count(2, arg("2")); }, u8"2 Ejercicios"),
    exact("exercise_count_million_many", [] { return es.exercise_count(1000000, arg("1.000.000")); },
          u8"1.000.000 Ejercicios"),
    exact("record_count_es_MX_1", [] { return esMX.record_count(1, arg("uno")); }, u8"1 registro"),
    exact("record_count_es_MX_0", [] { return esMX.record_count(0, arg("0")); }, u8"0 registros"),
    pieces("record_count_es_1", [] { return es.record_count(1, arg("uno")); }, {u8"1 ", u8"récord"}),
    pieces("record_count_es_ES_7", [] { return esES.record_count(7, arg("siete")); }, {u8"siete ", u8"récords"}),
    exact("years_old_es_1", [] { return es.years_old(1, arg("uno")); }, u8"1 año viejo"),
    exact("years_old_es_MX_1", [] { return esMX.years_old(1, arg("uno")); }, u8"1 año viejo"),
    exact("years_old_es_ES_1", [] { return esES.years_old(1, arg("uno")); }, u8"1 año de edad"),
    exact("years_old_es_30", [] { return es.years_old(30, arg("30")); }, u8"30 años viejo"),
    exact("years_old_es_ES_0", [] { return esES.years_old(0, arg("0")); }, u8"0 años de edad"),
    exact("personal_records_broken_0_es", [] { return es.personal_records_broken_count(0, arg("0")); },
          u8"0 récords personales rotos"),
    exact("personal_records_broken_0_es_ES", [] { return esES.personal_records_broken_count(0, arg("0")); },
          u8"0 récords personales rotos"),
    exact("personal_records_broken_0_es_MX", [] { return esMX.personal_records_broken_count(0, arg("0")); },
          u8"0 Récords Personales Rotos"),
    exact("personal_records_broken_1_es", [] { return es.personal_records_broken_count(1, arg("1")); },
          u8"1 récord personal roto"),
    exact("daysToNextMilestone_5_es", [] { return es.daysToNextMilestone(5, arg("cinco")); },
          u8"5 días (cinco) hasta el próximo hito"),
    exact("daysToNextMilestone_5_es_MX", [] { return esMX.daysToNextMilestone(5, arg("cinco")); },
          u8"5 días (cinco) hasta el próximo hito"),
    exact("daysToNextMilestone_1500_no_grouping", [] { return esES.daysToNextMilestone(1500, arg("1500")); },
          u8"1500 días (1500) hasta el próximo hito"),
    exact("equipment_count_0", [] { return es.equipment_count(0, arg("0")); }, u8"Sin Equipo"),
    exact("equipment_count_1_ignores_text", [] { return es.equipment_count(1, arg("uno")); }, u8"1 Pieza de Equipo"),
    exact("equipment_count_3", [] { return esMX.equipment_count(3, arg("3")); }, u8"3 Piezas de Equipo"),
    exact("number_selected_0", [] { return es.number_selected(0, arg("0")); }, u8"Ninguno seleccionado"),
    exact("number_selected_1", [] { return esES.number_selected(1, arg("uno")); }, u8"1 seleccionado"),
    exact("number_selected_4", [] { return es.number_selected(4, arg("4")); }, u8"4 seleccionados"),
    exact("days_per_week_0", [] { return es.days_per_week_count(0, arg("cero")); }, u8"0 días por semana"),
    exact("days_per_week_1", [] { return es.days_per_week_count(1, arg("uno")); }, u8"1 día por semana"),
    exact("days_per_week_es_MX_0", [] { return esMX.days_per_week_count(0, arg("cero")); }, u8"0 días a la semana"),
    exact("days_per_week_es_MX_3", [] { return esMX.days_per_week_count(3, arg("3")); }, u8"3 días a la semana"),
    exact("repCount_0", [] { return es.repCount(0, arg("0")); }, u8"0 repeticiones"),
    exact("repCount_1", [] { return esES.repCount(1, arg("1")); }, u8"1 repetición"),
    exact("repCount_million_many", [] { return es.repCount(1000000, arg("1000000")); }, u8"1000000 repeticiones"),
    exact("stepCount_1", [] { return esMX.stepCount(1, arg("1")); }, u8"1 paso"),
    exact("dayCount_1", [] { return esES.dayCount(1, arg("1")); }, u8"1 día"),
    exact("lapCount_1_0", [] { return es.lapCount(arg("1"), 1.0); }, u8"1 vuelta"),
    exact("lapCount_1_5", [] { return es.lapCount(arg("1,5"), 1.5); }, u8"1,5 vueltas"),
    pieces("importPhotos_0_other", [] { return es.importPhotos(0); }, {u8"", u8"0 fotos"}),
    pieces("importPhotos_0_es_ES", [] { return esES.importPhotos(0); }, {u8"", u8"0 fotos"}),
    pieces("importPhotos_0_es_MX", [] { return esMX.importPhotos(0); }, {u8"", u8"0 fotos"}),
    pieces("importPhotos_1", [] { return es.importPhotos(1); }, {u8"", u8"1 foto"}),
    exact("continue_streak_1", [] { return es.continue_streak_description_count(1, arg("1")); },
          u8"¡Completa 1 entrenamiento más esta semana para continuar tu racha!"),
    pieces("start_streak_es_ES_1", [] { return esES.start_streak_description_count(1, arg("1")); },
           {u8"¡", u8"1 entrenamiento ", u8"racha!"}),
    // Messages: integers never grouped, texts inserted unchanged.
    exact("planPreviewNutrition_G", [] { return es.planPreviewNutrition(2200, 150, 250, 70); },
          u8"2200 cal/día — P:150g C:250g G:70g"),
    exact("planPreviewNutrition_es_ES_G", [] { return esES.planPreviewNutrition(2200, 150, 250, 70); },
          u8"2200 cal/día — P:150g C:250g G:70g"),
    exact("planPreviewNutrition_es_MX_F", [] { return esMX.planPreviewNutrition(12000, 150, 250, 70); },
          u8"12000 cal/día — P:150g C:250g F:70g"),
    exact("cardXpToNextRank", [] { return es.cardXpToNextRank(1500); }, u8"1500 XP para el siguiente rango"),
    exact("cardXpSummary_two_blanks_around_bullet", [] { return es.cardXpSummary(1200, 150); },
          u8"1200 XP en total  •  150 esta semana"),
    exact("badgeCounterOf", [] { return es.badgeCounterOf(3, 12); }, u8"3 de 12"),
    exact("cardMostTrained_es_ES", [] { return esES.cardMostTrained(arg("Pecho")); }, u8"Mayoría: Pecho"),
    exact("cardDaysTracked_es_MX", [] { return esMX.cardDaysTracked(12); }, u8"12d rastreados"),
    exact("savingCount_ellipsis", [] { return es.savingCount(3, 10); }, u8"Guardando 3/10…"),
    exact("savingCount_es_MX_ellipsis", [] { return esMX.savingCount(3, 10); }, u8"Guardando 3/10…"),
    exact("savingCount_es_ES_full_stops", [] { return esES.savingCount(3, 10); }, u8"Guardando 3/10..."),
    pieces("onboardingPersonalizedPlanReady_goal_before_days",
           [] { return es.onboardingPersonalizedPlanReady(arg("Ana"), 4, arg("fuerza"), 45); },
           {u8"Ana, tu plan de fuerza de 4 días está listo — ", u8"45 minutos."}),
    pieces("onboardingPersonalizedPrescription_es_MX_de_minutes",
           [] { return esMX.onboardingPersonalizedPrescription(arg("falta de tiempo"), 3, 40); },
           {u8"", u8" — falta de tiempo — ", u8"3 entrenamientos", u8"de 40 minutos", u8"."}),
    exact("insightNewRecordDesc_es_MX", [] { return esMX.insightNewRecordDesc(arg("Cintura"), esMX.directionLow()); },
          u8"Cintura está en su mínimo histórico. ¡Sigue así!"),
    pieces("goalReachDate_es_ES_article", [] { return esES.goalReachDate(arg("3 de mayo")); }, {u8"", u8" el 3 de mayo"}),
    pieces("goalReachDate_es_MX_meta", [] { return esMX.goalReachDate(arg("3 de mayo")); },
           {u8"", u8"meta", u8" el 3 de mayo"}),
    exact("onboarding_question_number_es_MX", [] { return esMX.onboarding_question_number(4); }, u8"Pregunta #4"),
    exact("onboarding_question_number", [] { return es.onboarding_question_number(4); }, u8"Pregunta n.º 4"),
    // An empty name leaves the pieces around its place as they are.
    exact("assistant_general_question_empty_name", [] { return es.assistant_general_question(arg("")); },
          u8"Hola , ¿puedo ayudarte hoy?"),
    exact("setupCustomPlanName_empty_name", [] { return es.setupCustomPlanName(arg("")); }, u8"Plan personalizado de "),
    exact("poseSaved_empty_name", [] { return es.poseSaved(arg("")); }, u8"¡ guardado!"),
    pieces("get_ready_for_workout_empty_name", [] { return es.get_ready_for_workout(arg("")); },
           {u8"¡, ", u8"15 minutos", u8"!"}),
    exact("unauthenticated_chat_message_es_ES_empty_name", [] { return esES.unauthenticated_chat_message(arg("")); },
          u8"Para que pueda ayudarte, , ¡primero tendrás que crear una cuenta o iniciar sesión!\n\nEsto me ayuda a "
          u8"asegurar nuestra comunicación y a gestionar tus registros."),
    // The long coach messages keep their blank lines in every class.
    exact("success_visualization_es", [] { return es.success_visualization_message(arg("Ana")); },
          u8"¡Perfecto, Ana! Ahora cierra los ojos por un momento e imagina...\n\nEstamos a 90 días de hoy. Has "
          u8"logrado tu objetivo. Te despiertas, te miras al espejo y sonríes al ver la transformación.\n\nTe sientes "
          u8"fuerte, seguro y con energía. Tu ropa te queda perfecta. La gente nota el cambio positivo en ti.\n\n¿Cómo "
          u8"te hace sentir eso? Esa persona puedes ser tú. Y estoy aquí para hacerlo realidad."),
    pieces("onboarding_body_metrics_assurance_es_MX", [] { return esMX.onboarding_body_metrics_assurance(arg("Ana")); },
           {u8"¡Excelente Ana! ¡Ahora terminemos con fuerza!\n\n", u8"\n\n", u8"línea de meta!"}),
    pieces("onboarding_nutrition_importance_display_es_ES",
           [] { return esES.onboarding_nutrition_importance_display(arg("Ana")); },
           {u8"¡Buen trabajo Ana! ¡Ya casi llegas!", u8"\n\n", u8"\n\n", u8"objetivos!"}),
    exact("assistant_app_reviews_message_es_MX", [] { return esMX.assistant_app_reviews_message(arg("Ana")); },
          u8"¡Woohoo! ¡Casi ahí Ana! Tómate un momento para ver estas historias de éxito de mis otros clientes y ver "
          u8"lo que podría ser posible para ti."),
    pieces("onboardingMsgNameResponse_blank_line", [] { return esMX.onboardingMsgNameResponse(arg("Ana")); },
           {u8"¡", u8"Ana!", u8"\n\n¿", u8"?"}),
    pieces("onboardingMsgTdeeRevealDataDriven_bold", [] { return es.onboardingMsgTdeeRevealDataDriven(2450, arg("Listo.")); },
           {u8"TDEE calculado: **2450 kcal/día**", u8"Mifflin-St Jeor", u8". Listo."}),
    // Texts with the product name and bytes that are easy to lose.
    exact("made_with_love_es", [] { return es.made_with_love_by_korvella_team(); }, u8"Hecho con ❤️ por el equipo de Korvella"),
    exact("made_with_love_es_ES", [] { return esES.made_with_love_by_korvella_team(); },
          u8"Hecho con ❤️ por el equipo de Korvella"),
    exact("made_with_love_es_MX", [] { return esMX.made_with_love_by_korvella_team(); },
          u8"Hecho con ❤️ por el equipo de Korvella"),
    exact("whatsNewHeaderTitle_breaks_before_product", [] { return esMX.whatsNewHeaderTitle(); }, u8"Novedades de\nKorvella AI"),
    exact("badgeChampionDesc_no_break_space", [] { return es.badgeChampionDesc(); }, u8"Gana 10\u00a0000 de XP"),
    exact("badgeChampionDesc_es_MX_comma", [] { return esMX.badgeChampionDesc(); }, u8"Gana 10,000 XP"),
    exact("assistant_goal_social_prompt_keeps_english_grouping", [] { return es.assistant_goal_social_prompt(); },
          u8"¡Te unes a más de 3,500,000+ otros usuarios como tú que descargaron Korvella para también alcanzar sus "
          u8"metas!"),
    exact("clear_all_es_ES_english", [] { return esES.clear_all(); }, u8"Clear All"),
    exact("clear_all_es", [] { return es.clear_all(); }, u8"Borrar todo"),
    exact("typeResetToConfirm", [] { return es.typeResetToConfirm(); }, u8"Escriba RESET para confirmar"),
    exact("bodyweightOnlyLabel_two_lines", [] { return es.bodyweightOnlyLabel(); }, u8"Solo peso\ncorporal"),
    exact("rankGoated_es_MX", [] { return esMX.rankGoated(); }, u8"El mejor de todos los tiempos")),
    caseName);

class CatalanText : public ::testing::TestWithParam<TextCase> {};
TEST_P(CatalanText, answersItsText) { expectText(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Catalan, CatalanText, ::testing::Values(
    // Counted forms: 0 zero, 1 without fraction one, the rest (1.5, millions) other.
    exact("personal_records_broken_0", [] { return ca.personal_records_broken_count(0, arg("0")); },
          u8"0 Rècords Personals Trencats"),
    exact("personal_records_broken_1", [] { return ca.personal_records_broken_count(1, arg("1")); },
          u8"1 Rècord Personal Trencat"),
    exact("personal_records_broken_2", [] { return ca.personal_records_broken_count(2, arg("2")); },
          u8"2 Rècords Personals Trencats"),
    exact("exercise_count_21", [] { return ca.exercise_count(21, arg("21")); }, u8"21 Exercicis"),
    exact("record_count_1_ignores_text", [] { return ca.record_count(1, arg("un")); }, u8"1 Registre"),
    exact("daysToNextMilestone_7", [] { return ca.daysToNextMilestone(7, arg("7")); },
          u8"7 dies (7) fins a la pròxima fita"),
    exact("years_old_1_keeps_its_piece", [] { return ca.years_old(1, arg("1")); }, u8"1 any anys vell"),
    exact("minuteCount_0", [] { return ca.minuteCount(0, arg("0")); }, u8"0 minuts"),
    exact("minuteCount_1", [] { return ca.minuteCount(1, arg("1")); }, u8"1 minut"),
    exact("minuteCount_5", [] { return ca.minuteCount(5, arg("5")); }, u8"5 minuts"),
    exact("lapCount_1_0", [] { return ca.lapCount(arg("1"), 1.0); }, u8"1 volta"),
    exact("lapCount_1_5", [] { return ca.lapCount(arg("1,5"), 1.5); }, u8"1,5 voltes"),
    exact("floorCount_1_0", [] { return ca.floorCount(arg("1"), 1.0); }, u8"1 planta"),
    exact("floorCount_1_5", [] { return ca.floorCount(arg("1,5"), 1.5); }, u8"1,5 plantes"),
    exact("stepCount_million_many", [] { return ca.stepCount(1000000, arg("1.000.000")); }, u8"1.000.000 passos"),
    exact("setCount_1", [] { return ca.setCount(1, arg("1")); }, u8"1 conjunt"),
    exact("importPhotos_0_other", [] { return ca.importPhotos(0); }, u8"Importa 0 Fotos"),
    exact("importPhotos_1", [] { return ca.importPhotos(1); }, u8"Importa 1 Foto"),
    pieces("equipment_count_1_ignores_text", [] { return ca.equipment_count(1, arg("una")); }, {u8"1 ", u8"equipament"}),
    pieces("equipment_count_0_no_number", [] { return ca.equipment_count(0, arg("0")); }, {u8"Sense", u8"equipament"}),
    exact("days_per_week_0", [] { return ca.days_per_week_count(0, arg("cap")); }, u8"0 dies per setmana"),
    exact("days_per_week_1", [] { return ca.days_per_week_count(1, arg("un")); }, u8"1 dia per setmana"),
    exact("week_count_1_ignores_text", [] { return ca.week_count(1, arg("una")); }, u8"1 setmana"),
    exact("week_count_0", [] { return ca.week_count(0, arg("cap")); }, u8"0 setmanes"),
    // Messages: integers never grouped, texts inserted unchanged.
    exact("badgeCounterOf", [] { return ca.badgeCounterOf(3, 12); }, u8"3 de 12"),
    exact("week_cycle_count", [] { return ca.week_cycle_count(arg("4")); }, u8"Cicle de 4 setmanes"),
    exact("planPreviewNutrition", [] { return ca.planPreviewNutrition(2200, 150, 250, 70); },
          u8"2200 cal/dia — P:150g C:250g G:70g"),
    exact("kcal_over_ignores_argument", [] { return ca.kcal_over(arg("350")); }, u8" més"),
    exact("kcal_left_ignores_argument", [] { return ca.kcal_left(arg("")); }, u8" restants"),
    exact("cardXpSummary", [] { return ca.cardXpSummary(1200, 150); }, u8"1200 XP total  •  150 aquesta setmana"),
    exact("xPerWeek", [] { return ca.xPerWeek(arg("3")); }, u8"3x/setmana"),
    exact("onboarding_question_number", [] { return ca.onboarding_question_number(4); }, u8"Pregunta núm. 4"),
    exact("savingCount_ellipsis", [] { return ca.savingCount(3, 10); }, u8"Desant 3/10…"),
    pieces("onboardingPersonalizedPlanReady_focus_before_days",
           [] { return ca.onboardingPersonalizedPlanReady(arg("Pau"), 4, arg("força"), 45); },
           {u8"Pau, ", u8"força de 4 dies", u8" — ", u8"45 minuts."}),
    pieces("onboardingMsgTdeeRevealToughLove_bold", [] { return ca.onboardingMsgTdeeRevealToughLove(2450, arg("Som-hi.")); },
           {u8"", u8"**2450 calories/dia**. Som-hi."}),
    // An empty name leaves the pieces around its place as they are.
    exact("assistant_general_question_empty_name", [] { return ca.assistant_general_question(arg("")); },
          u8"Ei , et puc ajudar avui?"),
    exact("setupCustomPlanName_empty_name", [] { return ca.setupCustomPlanName(arg("")); }, u8"Pla personalitzat de "),
    pieces("onboardingMsgPlanPreviewIntroUnfiltered_empty_name",
           [] { return ca.onboardingMsgPlanPreviewIntroUnfiltered(arg("")); }, {u8", ", u8":"}),
    pieces("unauthenticated_chat_message_empty_name", [] { return ca.unauthenticated_chat_message(arg("")); },
           {u8"Perquè pugui ajudar-te, , hauràs de crear un compte o iniciar sessió primer!\n\n", u8"."}),
    pieces("success_visualization_three_blank_lines", [] { return ca.success_visualization_message(arg("Pau")); },
           {u8"Perfecte, Pau! Ara tanca els ulls un moment i imagina...\n\n", u8"\n\n", u8"\n\n", u8"."}),
    // Texts with the product name and bytes that are easy to lose.
    exact("whatsNewHeaderTitle_two_lines", [] { return ca.whatsNewHeaderTitle(); }, u8"Novetats de\nKorvella AI"),
    exact("smart_coaching_middle_dot", [] { return ca.smart_coaching(); }, u8"Assessorament intel·ligent"),
    exact("made_with_love", [] { return ca.made_with_love_by_korvella_team(); }, u8"Fet amb ❤️ pel equip de Korvella"),
    exact("assistant_goal_social_prompt_as_given", [] { return ca.assistant_goal_social_prompt(); },
          u8"Estàs s'unint a més de 3.500.000+ altres usuaris com tu que han descarregat Korvella per assolir els seus "
          u8"objectius!"),
    exact("tennis_kept_english", [] { return ca.tennis(); }, u8"Tennis"),
    exact("typeResetToConfirm", [] { return ca.typeResetToConfirm(); }, u8"Escriu RESET per confirmar")),
    caseName);

// xpToNextRank and cardXpToNextRank are one text for one number in Spanish.
TEST(SpanishMessages, BothNextRankTextsAgree) {
    for (const AppLocalizations *l : {static_cast<const AppLocalizations *>(&es),
                                      static_cast<const AppLocalizations *>(&esES),
                                      static_cast<const AppLocalizations *>(&esMX)}) {
        for (const qint64 xp : {0LL, 1LL, 1500LL, 12000LL, -3LL})
            EXPECT_EQ(l->xpToNextRank(xp), l->cardXpToNextRank(xp)) << l->localeName().toStdString();
    }
}

// A variant holds its own text only for the keys it lists: the texts it
// inherits are the Spanish ones, the ones it writes read for its region.
TEST(SpanishVariants, FallBackToSpanishAndWordTheirOwnKeys) {
    EXPECT_EQ(esES.repCount(5, u"5"_s), es.repCount(5, u"5"_s));
    EXPECT_EQ(esES.dayCount(2, u"2"_s), es.dayCount(2, u"2"_s));
    EXPECT_EQ(esMX.equipment_count(0, u"0"_s), es.equipment_count(0, u"0"_s));
    EXPECT_EQ(esMX.equipment_count(4, u"4"_s), es.equipment_count(4, u"4"_s));
    EXPECT_EQ(esES.cancel(), es.cancel());
    EXPECT_EQ(esMX.cancel(), es.cancel());
    EXPECT_EQ(esES.abs(), es.abs());
    EXPECT_EQ(esMX.abs(), es.abs());
    for (const AppLocalizations *variant : {static_cast<const AppLocalizations *>(&esES),
                                            static_cast<const AppLocalizations *>(&esMX)}) {
        EXPECT_NE(variant->onboardingMsgNameResponse(u"Ana"_s), es.onboardingMsgNameResponse(u"Ana"_s));
        EXPECT_NE(variant->workout_plan_difficulty_generation_message(u"Ana"_s),
                  es.workout_plan_difficulty_generation_message(u"Ana"_s));
        EXPECT_NE(variant->goalReachDate(u"3 de mayo"_s), es.goalReachDate(u"3 de mayo"_s));
    }
    EXPECT_EQ(esMX.clear_all_cache_description(), u"Eliminar todos los videos en caché");
    EXPECT_EQ(es.clear_all_cache_description(), u"Eliminar todos los vídeos en caché");
}

// The watch builds its templates by passing marker texts as the duration
// arguments: every marker must come back once, in the argument order.
TEST(SpanishCatalanDurations, WatchMarkersComeBackOnceInOrder) {
    catalogue_text_cases::expectDurationMarkers(es);
    catalogue_text_cases::expectDurationMarkers(esES);
    catalogue_text_cases::expectDurationMarkers(esMX);
    catalogue_text_cases::expectDurationMarkers(ca);
    const QString h = u"REPLACE_H_STRING"_s, m = u"REPLACE_M_STRING"_s, s = u"REPLACE_S_STRING"_s;
    EXPECT_EQ(es.hoursMinutesSeconds(h, m, s), h + u" h "_s + m + u" min "_s + s + u" s"_s);
    EXPECT_EQ(ca.hoursMinutesSeconds(h, m, s), h + u" h "_s + m + u" min "_s + s + u" s"_s);
    EXPECT_EQ(es.seconds(15), es.seconds(u"15"_s));  // the rest timer passes the integer
    EXPECT_EQ(ca.minutes(45), ca.minutes(u"45"_s));
}

// The goal projection banner holds the message as a function value bound to
// its catalogue; calling it gives what the method gives.
TEST(SpanishCatalanMessages, GoalReachDateAsAValue) {
    const auto reachCa = std::bind_front(&AppLocalizations::goalReachDate, std::cref(ca));
    EXPECT_EQ(reachCa(u"3 de maig"_s), ca.goalReachDate(u"3 de maig"_s));
    EXPECT_TRUE(reachCa(u"3 de maig"_s).endsWith(u" el 3 de maig"));
    const AppLocalizations &mx = esMX;
    const auto reachMx = std::bind_front(&AppLocalizations::goalReachDate, std::cref(mx));
    EXPECT_EQ(reachMx(u"3 de mayo"_s), esMX.goalReachDate(u"3 de mayo"_s));
}

TEST(SpanishCatalanLookup, LanguageAndCountryChooseTheCatalogue) {
    const struct {
        AppLocale locale;
        const char16_t *expected;
        const AppLocalizations *own;
    } cases[] = {
        {{u"es"_s, {}, {}}, u"es", &es},
        {{u"es"_s, {}, u"AR"_s}, u"es", &es},
        {{u"es"_s, {}, u"es"_s}, u"es", &es},  // a country is compared in upper case as given
        {{u"es"_s, {}, u"ES"_s}, u"es_ES", &esES},
        {{u"es"_s, {}, u"MX"_s}, u"es_MX", &esMX},
        {{u"ca"_s, {}, u"AD"_s}, u"ca", &ca},
        {{u"ca"_s, {}, u"ES"_s}, u"ca", &ca},
        {{u"ca"_s, {}, {}}, u"ca", &ca},
    };
    for (const auto &c : cases) {
        const AppLocalizations catalogue = lookupAppLocalizations(c.locale);
        EXPECT_EQ(catalogue.localeName(), QStringView(c.expected)) << c.locale.toString().toStdString();
        // The catalogue answers its own texts, not English ones.
        EXPECT_EQ(catalogue.kcal_over(u""_s), c.own->kcal_over(u""_s)) << c.locale.toString().toStdString();
        EXPECT_EQ(catalogue.clear_all(), c.own->clear_all()) << c.locale.toString().toStdString();
        EXPECT_NE(catalogue.cancel(), lookupAppLocalizations({u"en"_s, {}, {}}).cancel());
    }
}

}  // namespace
}  // namespace korvella::spanish_catalan_catalogue_test
