#include "features/setup/domain/setup_flow.h"

#include "core/async.h"
#include "core/clock.h"
#include "domain/enums.h"
#include "l10n/translations.h"
#include "services/feedback/feedback_service_protocol.h"

#include <chrono>

namespace korvella {

namespace {

using namespace std::chrono_literals;
using Cond = SetupStep::Condition;

std::vector<Choice> setupTextChoices(std::initializer_list<std::pair<const char *, QString>> rows) {
    std::vector<Choice> out;
    for (const auto &[value, label] : rows) out.push_back({QString::fromLatin1(value), label, std::nullopt});
    return out;
}

SetupStepPtr setupDisplayStep(const char *id, const char *view, bool showContinue, Cond condition = {},
                         QVariantMap parameters = {}) {
    const QString name = QString::fromLatin1(view);
    return std::make_shared<DisplayStep>(
        QString::fromLatin1(id), [name, parameters](const SetupAnswers &) { return SetupViewDescription{name, parameters}; },
        showContinue, DisplayStep::OnContinue{}, std::move(condition));
}

SetupStepPtr setupPrimingStep(const char *id, int index) {
    return std::make_shared<DisplayStep>(
        QString::fromLatin1(id),
        [index](const SetupAnswers &answers) {
            QVariantMap p;
            p.insert(QStringLiteral("title"), Translations().priming_title_do_you_relate());
            p.insert(QStringLiteral("statement"), emotivePrimingQuestions(answers).value(index));
            return SetupViewDescription{QString::fromLatin1(setup_views::kPrimingYesNo), p};
        },
        false);
}

// The review step's continue: the store review under a 5 s limit (a request
// that fails or stalls moves on), then 800 ms.
DisplayStep::OnContinue setupReviewContinue(DefaultSetupFlowServices s) {
    return [s]() -> QCoro::Task<void> {
        Scheduler &scheduler = s.scheduler ? *s.scheduler : appScheduler();
        try {
            if (s.feedback) co_await withTimeout(s.feedback->requestReview(), 5s, scheduler);
        } catch (...) {
        }
        co_await sleepFor(800ms, scheduler);
    };
}

bool setupChangesWeight(const SetupAnswers &a) { return effectiveNutritionGoal(a) != NutritionGoalType::maintain_weight; }

}  // namespace

QStringList emotivePrimingQuestions(const SetupAnswers &answers) {
    const AppLocalizations &t = Translations();
    if (answers.goal == GoalType::weight_loss)
        return {t.priming_q_weight_loss_1(), t.priming_q_weight_loss_2(), t.priming_q_weight_loss_3()};
    if (answers.goal == GoalType::bodybuilding)
        return {t.priming_q_bodybuilding_1(), t.priming_q_bodybuilding_2(), t.priming_q_bodybuilding_3()};
    if (answers.goal == GoalType::strength)
        return {t.priming_q_strength_1(), t.priming_q_strength_2(), t.priming_q_strength_3()};
    return {t.priming_q_general_1(), t.priming_q_general_2(), t.priming_q_general_3()};
}

SetupFlowPtr buildDefaultSetupFlow(DefaultSetupFlowServices services) {
    const AppLocalizations &t = Translations();
    std::vector<SetupStepPtr> steps;

    // 1-3
    steps.push_back(std::make_shared<TextInputStep>(
        QStringLiteral("firstName"), t.assistant_first_name_welcome(), t.enter_your_first_name(),
        [](SetupAnswers &a, const QString &text) { a.firstName = text; }));

    std::vector<Choice> goals;
    for (GoalType g : {GoalType::bodybuilding, GoalType::strength, GoalType::weight_loss, GoalType::total_body_toning,
                       GoalType::general_fitness})
        goals.push_back({g, GoalTypeExtension::translatedString(g), std::nullopt});
    steps.push_back(singleChoiceQuestion<GoalType>(QStringLiteral("goal"), t.goal_question(), std::move(goals),
                                                   [](SetupAnswers &a, const GoalType &g) { a.goal = g; }));

    steps.push_back(singleChoiceQuestion<QString>(
        QStringLiteral("prevAttempts"), t.previous_attempts_question(),
        setupTextChoices({{"lack_of_plan", t.previous_attempts_lack_of_plan()},
                     {"no_guidance", t.previous_attempts_no_guidance()},
                     {"gave_up_alone", t.previous_attempts_gave_up_alone()},
                     {"inconsistent", t.previous_attempts_inconsistent()},
                     {"first_time", t.previous_attempts_first_time()}}),
        [](SetupAnswers &a, const QString &v) { a.prevAttempts = v; }));
    // 4
    steps.push_back(setupDisplayStep("prevAttemptsResponse", setup_views::kPrevAttemptsResponse, true,
                            [](const SetupAnswers &a) { return a.prevAttempts.has_value(); }));
    // 5
    steps.push_back(singleChoiceQuestion<QString>(
        QStringLiteral("inactionCost"), t.cost_of_inaction_question(),
        {{QStringLiteral("confidence"), t.cost_of_inaction_confidence(), t.cost_of_inaction_confidence_subtitle()},
         {QStringLiteral("health"), t.cost_of_inaction_health(), t.cost_of_inaction_health_subtitle()},
         {QStringLiteral("energy"), t.cost_of_inaction_energy(), t.cost_of_inaction_energy_subtitle()},
         {QStringLiteral("opportunities"), t.cost_of_inaction_opportunities(),
          t.cost_of_inaction_opportunities_subtitle()}},
        [](SetupAnswers &a, const QString &v) { a.inactionCost = v; }));
    // 6
    steps.push_back(setupDisplayStep("inactionCostResponse", setup_views::kInactionCostResponse, true,
                            [](const SetupAnswers &a) { return a.inactionCost.has_value(); }));
    // 7
    steps.push_back(singleChoiceQuestion<ExperienceLevel>(
        QStringLiteral("experience"), t.onboarding_experience_level_question(),
        {{ExperienceLevel::beginner, t.beginner(), t.beginner_subtitle()},
         {ExperienceLevel::intermediate, t.intermediate(), t.intermediate_subtitle()},
         {ExperienceLevel::advanced, t.advanced(), t.advanced_subtitle()}},
        [](SetupAnswers &a, const ExperienceLevel &v) { a.experience = v; }));
    // 8
    std::vector<Choice> equipment;
    for (OnboardingEquipment e : {OnboardingEquipment::barbells, OnboardingEquipment::dumbbells,
                                  OnboardingEquipment::kettlebells, OnboardingEquipment::gym_machines,
                                  OnboardingEquipment::resistance_bands, OnboardingEquipment::bodyweight_only})
        equipment.push_back({e, OnboardingEquipmentExtension::translatedString(e), std::nullopt});
    steps.push_back(multiChoiceQuestion<OnboardingEquipment>(
        QStringLiteral("equipment"), t.onboarding_equipment_question(), std::move(equipment),
        [](SetupAnswers &a, const std::vector<OnboardingEquipment> &v) { a.equipment = v; }));
    // 9
    steps.push_back(setupDisplayStep("equipmentFlexibility", setup_views::kEquipmentFlexibility, true,
                            [](const SetupAnswers &a) { return !a.equipment.empty(); }));
    // 10
    std::vector<Choice> activity;
    for (ActivityLevel l : {ActivityLevel::sedentary, ActivityLevel::lightlyActive, ActivityLevel::moderatelyActive,
                            ActivityLevel::veryActive, ActivityLevel::superActive})
        activity.push_back(
            {l, ActivityLevelExtension::translatedString(l), ActivityLevelExtension::translatedSubtitle(l)});
    steps.push_back(singleChoiceQuestion<ActivityLevel>(
        QStringLiteral("activity"), t.activity_level_question(), std::move(activity),
        [](SetupAnswers &a, const ActivityLevel &v) { a.activityLevel = v; }));
    // 11
    std::vector<Choice> genders;
    for (UserGender g : {UserGender::male, UserGender::female})
        genders.push_back({g, UserGenderExtenstion::translatedString(g), std::nullopt});
    steps.push_back(singleChoiceQuestion<UserGender>(QStringLiteral("gender"), t.assistant_gender_question(),
                                                     std::move(genders),
                                                     [](SetupAnswers &a, const UserGender &v) { a.gender = v; }));
    // 12-15: the body-data views write their own answers.
    steps.push_back(setupDisplayStep("birthDate", setup_views::kBirthDatePicker, true));
    steps.push_back(setupDisplayStep("healthPermissions", setup_views::kHealthPermissions, false,
                            [](const SetupAnswers &) { return true; }));
    steps.push_back(setupDisplayStep("heightInput", setup_views::kHeightPicker, true));
    steps.push_back(setupDisplayStep("weightInput", setup_views::kWeightPicker, true));
    // 16-17
    steps.push_back(setupDisplayStep("targetWeight", setup_views::kTargetWeightPicker, true, setupChangesWeight));
    steps.push_back(std::make_shared<ProjectedProgressStep>(
        QStringLiteral("projected"), [](SetupAnswers &a, double deficit) { a.calorieDeficit = deficit; },
        setupChangesWeight));
    // 18: stores nothing.
    steps.push_back(singleChoiceQuestion<int>(QStringLiteral("sleepHours"), t.sleepHoursQuestion(),
                                              {{4, t.sleepHoursLessThan5(), std::nullopt},
                                               {6, t.sleepHours5to6(), std::nullopt},
                                               {8, t.sleepHours7to8(), std::nullopt},
                                               {10, t.sleepHours9orMore(), std::nullopt}},
                                              [](SetupAnswers &, const int &) {}));
    // 19-20
    steps.push_back(std::make_shared<CalculatingStep>(QStringLiteral("calculating"), true));
    steps.push_back(std::make_shared<AnalysisCompleteStep>(QStringLiteral("analysisComplete")));
    // 21-23
    steps.push_back(setupPrimingStep("priming_q1", 0));
    steps.push_back(setupPrimingStep("priming_q2", 1));
    steps.push_back(setupPrimingStep("priming_q3", 2));
    // 24
    QVariantMap fade;
    fade.insert(QStringLiteral("fadeTop"), 0.06);
    fade.insert(QStringLiteral("fadeBottom"), 0.06);
    steps.push_back(std::make_shared<DisplayStep>(
        QStringLiteral("postOnboardingReviewRequest"),
        [fade](const SetupAnswers &) { return SetupViewDescription{QString::fromLatin1(setup_views::kReviewRequest), fade}; },
        true, setupReviewContinue(services)));
    // 25-27: store nothing.
    steps.push_back(multiChoiceQuestion<QString>(QStringLiteral("futureSelfVisualization"), t.future_self_title(),
                                                 setupTextChoices({{"proud", t.future_self_proud()},
                                                              {"great", t.future_self_feel_great()},
                                                              {"empowered", t.future_self_empowered_choices()},
                                                              {"worry_less", t.future_self_worry_less()}}),
                                                 [](SetupAnswers &, const std::vector<QString> &) {}));
    steps.push_back(singleChoiceQuestion<QString>(QStringLiteral("takeoutSpend"), t.takeout_spend_title(),
                                                  setupTextChoices({{"30-40", t.takeout_30_40()},
                                                               {"40-60", t.takeout_40_60()},
                                                               {"60-80", t.takeout_60_80()},
                                                               {"80-100", t.takeout_80_100()},
                                                               {"100+", t.takeout_over_100()}}),
                                                  [](SetupAnswers &, const QString &) {}));
    steps.push_back(singleChoiceQuestion<QString>(QStringLiteral("healthValue"), t.health_value_title(),
                                                  setupTextChoices({{"1000", t.health_value_1000()},
                                                               {"10000", t.health_value_10000()},
                                                               {"1000000", t.health_value_1000000()},
                                                               {"10000000+", t.health_value_over_10000000()},
                                                               {"priceless", t.health_value_priceless()}}),
                                                  [](SetupAnswers &, const QString &) {}));
    return std::make_shared<const SetupFlow>(std::move(steps));
}

}  // namespace korvella
