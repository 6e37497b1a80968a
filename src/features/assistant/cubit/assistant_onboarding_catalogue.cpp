// The entries of the coach's input catalogue for the onboarding
// questionnaire, the post-onboarding tour and the inputs no order lists.

#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/cubit/assistant_catalogue_helpers.h"

#include "domain/enums.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "l10n/translations.h"
#include "platform/device/shared_prefs.h"
#include "services/feedback/feedback_service_protocol.h"

#include <stdexcept>

namespace korvella {

namespace assistant_onboarding_catalogue_detail {

const QString kAskForReviewKey = QStringLiteral("ask_for_review_in_onboarding");

}  // namespace assistant_onboarding_catalogue_detail

using namespace assistant_onboarding_catalogue_detail;
using namespace assistant_catalogue;

AssistantStreamInputPtr AssistantCubit::questionnaireInput(AssistantInput input) {
    const AppLocalizations &l = Translations();
    const OnboardingInformationPtr record = state().onboardingInformation;
    const QString name = nameInRecord();
    const auto advance = [this] { goToNextInput(); };
    const auto single = [this](std::shared_ptr<AssistantStreamButtonsInput> item, AnswerShape shape,
                               std::function<void(const AnswerValue &)> write) {
        item->answer = AnswerWrite{.shape = std::move(shape), .write = [this, write = std::move(write)](const AnswerValue &v) {
                                       write(v);
                                       goToNextInput();
                                   }};
        return item;
    };
    const auto display = [&](const QString &view) {
        auto item = std::make_shared<AssistantStreamDisplayInput>(input, view);
        item->onNextPressed = advance;
        return item;
    };
    const auto custom = [&](const QString &view, std::optional<QString> message = std::nullopt) {
        auto item = std::make_shared<AssistantStreamCustomInput>(input, view);
        item->message = std::move(message);
        item->onNextPressed = advance;
        return item;
    };
    const auto text = [](const char *value) { return AnswerValue::text(QString::fromLatin1(value)); };
    const AnswerShape textShape{.kind = AnswerValue::Kind::text};

    switch (input) {
    // ---- the onboarding questionnaire ----
    case AssistantInput::firstName: {
        auto item = std::make_shared<AssistantStreamChatInput>(l.enter_your_first_name(), QStringList{},
                                                               l.assistant_first_name_welcome(), input);
        item->autofillHints = {QStringLiteral("givenName")};
        item->allowVoiceInput = false;
        item->answer = AnswerWrite{.shape = {.kind = AnswerValue::Kind::map}, .write = [this](const AnswerValue &v) {
                                       const AnswerValue *entry = v.entry(QStringLiteral("text"));
                                       if (!entry) throw WrongAnswerKind("a name answer needs its \"text\"");
                                       const QString first = entry->asText();
                                       writeToRecord([&](OnboardingInformation &r) { r.firstName = first; });
                                       goToNextInput();
                                   }};
        return item;
    }
    case AssistantInput::personality: {
        auto item = custom(QStringLiteral("InlinePersonalitySelector"), l.onboardingMsgPersonalityPrompt());
        item->onNextPressed = [] {};
        // One answer carries the choice and the 17+ confirmation together.
        item->answer = AnswerWrite{.shape = {.kind = AnswerValue::Kind::map}, .write = [this](const AnswerValue &v) {
                                       const AnswerValue *choice = v.entry(QStringLiteral("personality"));
                                       const AnswerValue *verified = v.entry(QStringLiteral("ageVerifiedFor17Plus"));
                                       if (!choice) throw WrongAnswerKind("a personality answer needs its \"personality\"");
                                       const auto personality = choice->asEnum<TrainerPersonality>(typeOf<TrainerPersonality>());
                                       const bool confirmed = verified && verified->asFlag();
                                       writeToRecord([&](OnboardingInformation &r) {
                                           r.trainerPersonality = personality;
                                           if (confirmed) r.ageVerifiedFor17Plus = true;
                                       });
                                       goToNextInput();
                                   }};
        return item;
    }
    case AssistantInput::appIntention: {
        auto item = buttonsOf(input, l.assistant_app_intention_question(name),
                              {{l.full_service(), l.full_service_subtitle(), valueOf(AppIntention::fullService)},
                               {l.nutrition_tracking(), l.nutrition_tracking_subtitle(), valueOf(AppIntention::calorieOnly)}});
        return single(item, enumShape<AppIntention>(), [this](const AnswerValue &v) {
            const auto intention = v.asEnum<AppIntention>(typeOf<AppIntention>());
            writeToRecord([&](OnboardingInformation &r) { r.appIntention = intention; });
        });
    }
    case AssistantInput::commitmentLevel: {
        const bool fitness = !record || record->appIntention == AppIntention::fullService;
        auto item = buttonsOf(input,
                              fitness ? l.assistant_commitment_level_question_fitness()
                                      : l.assistant_commitment_level_question_nutrition(),
                              {{l.commitment_level_10_title(), l.commitment_level_10_subtitle(), AnswerValue::integer(10)},
                               {l.commitment_level_9_title(), l.commitment_level_9_subtitle(), AnswerValue::integer(9)},
                               {l.commitment_level_8_title(), l.commitment_level_8_subtitle(), AnswerValue::integer(8)},
                               {l.commitment_level_7_title(), l.commitment_level_7_subtitle(), AnswerValue::integer(7)}});
        return single(item, {.kind = AnswerValue::Kind::integer}, [this](const AnswerValue &v) {
            const qint64 level = v.asInteger();
            if (level >= 9) logOnboardingAnswer(QStringLiteral("high_commitment_user"), Json{{"commitment_level", level}});
        });
    }
    case AssistantInput::goalSocialProof: return display(QStringLiteral("GoalSocialProofView"));
    case AssistantInput::previousAttempts: {
        auto item = buttonsOf(input, l.previous_attempts_question(),
                              {{l.previous_attempts_lack_of_plan(), std::nullopt, text("lack_of_plan")},
                               {l.previous_attempts_no_guidance(), std::nullopt, text("no_guidance")},
                               {l.previous_attempts_gave_up_alone(), std::nullopt, text("gave_up_alone")},
                               {l.previous_attempts_inconsistent(), std::nullopt, text("inconsistent")},
                               {l.previous_attempts_first_time(), std::nullopt, text("first_time")}});
        return single(item, textShape, [this](const AnswerValue &v) {
            const QString reason = v.asText();
            writeToRecord([&](OnboardingInformation &r) { r.previousAttempt = reason; });
            logOnboardingAnswer(QStringLiteral("previous_attempts_identified"), Json{{"failure_reason", reason.toStdString()}});
        });
    }
    case AssistantInput::costOfInaction: {
        auto item = buttonsOf(
            input, l.cost_of_inaction_question(),
            {{l.cost_of_inaction_confidence(), l.cost_of_inaction_confidence_subtitle(), text("confidence")},
             {l.cost_of_inaction_health(), l.cost_of_inaction_health_subtitle(), text("health")},
             {l.cost_of_inaction_energy(), l.cost_of_inaction_energy_subtitle(), text("energy")},
             {l.cost_of_inaction_opportunities(), l.cost_of_inaction_opportunities_subtitle(), text("opportunities")}});
        return single(item, textShape, [this](const AnswerValue &v) {
            logOnboardingAnswer(QStringLiteral("cost_of_inaction_identified"), Json{{"concern_type", v.asText().toStdString()}});
        });
    }
    case AssistantInput::successVisualization: {
        auto item = display(QStringLiteral("SuccessVisualizationView"));
        item->onNextPressed = [this] {
            const OnboardingInformationPtr r = state().onboardingInformation;
            // The name goes with the event only with the user's consent to tracking.
            const bool consent = s_.trackingConsent && s_.trackingConsent();
            logOnboardingAnswer(QStringLiteral("success_visualization_completed"),
                                Json{{"goal", r ? storedName(r->goal).toStdString() : std::string()}}, consent);
            goToNextInput();
        };
        return item;
    }
    case AssistantInput::obstacleIdentification: {
        auto item = buttonsOf(input, l.obstacle_identification_question(),
                              {{l.obstacle_time_constraints(), std::nullopt, text("time_constraints")},
                               {l.obstacle_lack_of_knowledge(), std::nullopt, text("lack_of_knowledge")},
                               {l.obstacle_motivation(), std::nullopt, text("motivation")},
                               {l.obstacle_accountability(), std::nullopt, text("accountability")},
                               {l.obstacle_nutrition_tracking(), std::nullopt, text("nutrition_tracking")},
                               {l.obstacle_workout_planning(), std::nullopt, text("workout_planning")}},
                              true);
        item->onNextPressed = advance;
        item->answer = AnswerWrite{
            .shape = {.kind = AnswerValue::Kind::list, .element = AnswerValue::Kind::text},
            .write =
                [this](const AnswerValue &v) {
                    QStringList selection;
                    for (const AnswerValue &entry : v.asList()) selection << entry.asText();
                    writeToRecord([&](OnboardingInformation &r) { r.obstacles = selection; });
                    emitCopy({.showNextButton = !selection.isEmpty()});
                    logOnboardingAnswer(QStringLiteral("obstacles_identified"),
                                        Json{{"obstacles", selection.join(QLatin1Char(',')).toStdString()},
                                         {"obstacle_count", qint64(selection.size())}});
                },
        };
        return item;
    }
    case AssistantInput::experienceLevelAssurance: return display(QStringLiteral("ExperienceLevelAssuranceView"));
    case AssistantInput::nutritionImportance: return display(QStringLiteral("NutritionImportanceView"));
    case AssistantInput::eatingStyle: {
        std::vector<Option> styles;
        for (const EatingStyle e : EnumTraits<EatingStyle>::values)
            styles.push_back({EatingStyleExtension::translatedString(e), std::nullopt, valueOf(e)});
        return single(buttonsOf(input, l.eating_style(), std::move(styles)), enumShape<EatingStyle>(),
                      [this](const AnswerValue &v) {
                          const auto style = v.asEnum<EatingStyle>(typeOf<EatingStyle>());
                          writeToRecord([&](OnboardingInformation &r) { r.eatingStyle = style; });
                      });
    }
    case AssistantInput::bodyTrackingShowcase: {
        auto item = custom(QStringLiteral("BodyTrackingPreviewCard"));
        showNextButtonNow();
        return item;
    }
    case AssistantInput::healthDataPermission: {
        auto item = custom(QStringLiteral("HealthPermissionRequest"));
        item->onNextPressed = [] {};
        // Whatever the result, the flow goes on.
        item->answer = AnswerWrite{.shape = {.kind = AnswerValue::Kind::flag},
                                   .write = [this](const AnswerValue &) { goToNextInput(); }};
        return item;
    }
    case AssistantInput::externalWorkouts: {
        auto item = buttonsOf(input, l.onboardingMsgExternalWorkoutsPrompt(),
                              {{l.onboardingExternalWorkoutsYes(), std::nullopt, AnswerValue::flag(true)},
                               {l.onboardingExternalWorkoutsNo(), std::nullopt, AnswerValue::flag(false)}});
        return single(item, {.kind = AnswerValue::Kind::flag}, [this](const AnswerValue &v) {
            const bool count = v.asFlag();
            writeToRecord([&](OnboardingInformation &r) { r.countExternalWorkouts = count; });
        });
    }
    case AssistantInput::gender: {
        auto item = buttonsOf(input, l.assistant_gender_question(),
                              {{l.male(), std::nullopt, valueOf(UserGender::male)},
                               {l.female(), std::nullopt, valueOf(UserGender::female)}});
        return single(item, enumShape<UserGender>(), [this](const AnswerValue &v) {
            const auto gender = v.asEnum<UserGender>(typeOf<UserGender>());
            writeToRecord([&](OnboardingInformation &r) {
                if (!r.bodyMetrics) r.bodyMetrics = std::make_shared<UserBodyMetrics>();
                r.bodyMetrics->gender = gender;
            });
        });
    }
    case AssistantInput::bodyType: {
        auto item = buttonsOf(input, l.onboarding_body_type_question(),
                              {{l.onboarding_body_type_slim(), std::nullopt, valueOf(BodyType::ectomorph)},
                               {l.onboarding_body_type_average(), std::nullopt, valueOf(BodyType::mesomorph)},
                               {l.onboarding_body_type_heavy(), std::nullopt, valueOf(BodyType::endomorph)}});
        return single(item, enumShape<BodyType>(), [this](const AnswerValue &v) {
            const auto type = v.asEnum<BodyType>(typeOf<BodyType>());
            writeToRecord([&](OnboardingInformation &r) { r.bodyType = type; });
        });
    }
    case AssistantInput::height: {
        auto item = custom(QStringLiteral("HeightPickerView"), l.assistant_height_question());
        const UnitSystem system = record ? record->unitSystem : UnitSystem::metric;
        const TrackedValuePtr start = record && record->bodyMetrics && record->bodyMetrics->height
                                          ? record->bodyMetrics->height
                                          : UserBodyMetrics::averageHeight(UserGender::male);
        const std::optional<double> shown = start ? start->returnValue(system) : std::nullopt;
        item->viewParameters = {{QStringLiteral("initialHeight"), shown ? QVariant(*shown) : QVariant()},
                                {QStringLiteral("unitSystem"), storedName(system)}};
        item->answer = AnswerWrite{.shape = {.kind = AnswerValue::Kind::map}, .write = [this](const AnswerValue &v) {
                                       const AnswerValue *h = v.entry(QStringLiteral("height"));
                                       const AnswerValue *unit = v.entry(QStringLiteral("unitSystem"));
                                       const TrackedValuePtr value = h ? h->asTracked() : nullptr;
                                       const std::optional<UnitSystem> system =
                                           unit ? std::optional(unit->asEnum<UnitSystem>(typeOf<UnitSystem>())) : std::nullopt;
                                       if (h && !value) throw WrongAnswerKind("a height answer needs a value");
                                       writeToRecord([&](OnboardingInformation &r) {
                                           if (value) {
                                               if (!r.bodyMetrics) r.bodyMetrics = std::make_shared<UserBodyMetrics>();
                                               r.bodyMetrics->height = value->copyObject();
                                           }
                                           if (system) r.unitSystem = *system;
                                       });
                                   }};
        return item;
    }
    case AssistantInput::age: {
        auto item = custom(QStringLiteral("AgePickerView"), l.assistant_age_question());
        const QDateTime start = record && record->bodyMetrics && record->bodyMetrics->birthDate.isValid()
                                    ? record->bodyMetrics->birthDate
                                    : clock_.now();
        item->viewParameters = {{QStringLiteral("initialDate"), start}};
        item->answer = AnswerWrite{.shape = {.kind = AnswerValue::Kind::date}, .write = [this](const AnswerValue &v) {
                                       const QDateTime birth = v.asDate();
                                       writeToRecord([&](OnboardingInformation &r) {
                                           if (!r.bodyMetrics) r.bodyMetrics = std::make_shared<UserBodyMetrics>();
                                           r.bodyMetrics->birthDate = birth;
                                       });
                                   }};
        return item;
    }
    case AssistantInput::postOnboardingGymRank:
        return custom(QStringLiteral("PostOnboardingGymRankView"),
                      QStringLiteral("Level up your fitness journey with our ranking system. Every workout earns XP!"));
    case AssistantInput::postOnboardingEarnXp:
        return custom(QStringLiteral("PostOnboardingEarnXpView"),
                      QStringLiteral("The more you train, the faster you climb the ranks."));
    case AssistantInput::postOnboardingBadges:
        return custom(QStringLiteral("PostOnboardingBadgesView"),
                      QStringLiteral("Collect badges and achievements as you hit milestones on your fitness journey."));
    case AssistantInput::postOnboardingReviewRequest: {
        auto item = custom(QStringLiteral("PostOnboardingReviewRequestView"), l.postOnboardingReviewRequest());
        item->onNextPressed = [this] {
            runGuarded(this, QStringLiteral("AssistantCubit.reviewRequest"), &AssistantCubit::reviewRequestNextTask);
        };
        return item;
    }
    case AssistantInput::postOnboardingLiftersPact: {
        auto item = custom(QStringLiteral("LiftersPactView"));
        item->backgroundView = QStringLiteral("GoldenShimmerBackground");
        return item;
    }

    // ---- the post-onboarding tour ----
    case AssistantInput::postOnboardingWelcome:
        // The screen reads the tour's whole record through its services.
        return custom(QStringLiteral("PostOnboardingWelcomeView"), l.postOnboardingWelcome());
    case AssistantInput::postOnboardingSmartTrainer:
        return custom(QStringLiteral("KorvellaVsTrainerComparisonView"), l.postOnboardingSmartTrainer());
    case AssistantInput::postOnboardingNotJustAChatbot: {
        auto item = custom(QStringLiteral("DemoSetCardSwiper"), l.postOnboardingNotJustAChatbot());
        item->backgroundView = QStringLiteral("PlainDarkBackground");
        item->viewParameters = {{QStringLiteral("repsDone"), 10}, {QStringLiteral("repsPlanned"), 10},
                                {QStringLiteral("setIndex"), 0}, {QStringLiteral("restSeconds"), 90},
                                {QStringLiteral("backgroundFadeMs"), 500}};
        return item;
    }
    case AssistantInput::postOnboardingCaloriesAI: {
        auto item = custom(QStringLiteral("NutritionCamera"), l.postOnboardingCaloriesAI());
        item->viewParameters = {{QStringLiteral("demoMode"), true}};
        item->answer = AnswerWrite{.shape = {.kind = AnswerValue::Kind::map},
                                   .write = [this](const AnswerValue &) { showDemoNutritionResults(); }};
        return item;
    }
    case AssistantInput::postOnboardingWatchTracking: {
        auto item = custom(QStringLiteral("DemoWatchSync"), l.postOnboardingWatchTracking());
        item->backgroundView = QStringLiteral("ECGHeartbeatBackground");
        item->viewParameters = {{QStringLiteral("backgroundDelayMs"), 500}, {QStringLiteral("backgroundFadeMs"), 500}};
        return item;
    }

    // ---- inputs no order lists ----
    case AssistantInput::appReviews: {
        auto item = display(QStringLiteral("AppReviewsView"));
        item->message = l.assistant_app_reviews_message(name);
        return item;
    }
    case AssistantInput::workoutLocation: {
        auto item = buttonsOf(input, l.onboarding_workout_location_question(),
                              {{l.home(), std::nullopt, valueOf(WorkoutLocation::home)},
                               {l.gym(), std::nullopt, valueOf(WorkoutLocation::gym)}});
        // A still location icon stands in for the animated one.
        item->backgroundView = QStringLiteral("LocationIconBackground");
        return single(item, enumShape<WorkoutLocation>(), [this](const AnswerValue &v) {
            const auto location = v.asEnum<WorkoutLocation>(typeOf<WorkoutLocation>());
            writeToRecord([&](OnboardingInformation &r) { r.workoutLocation = location; });
        });
    }
    case AssistantInput::bodyMetrics: {
        auto item = custom(QStringLiteral("BodyMetricsView"), l.onboarding_body_metrics_question());
        item->viewParameters = {{QStringLiteral("gender"), storedName(UserGender::male)}};
        // The view's record as a map of what changed.
        item->answer = AnswerWrite{
            .shape = {.kind = AnswerValue::Kind::map},
            .write =
                [this](const AnswerValue &v) {
                    const AnswerValue *g = v.entry(QStringLiteral("gender"));
                    const AnswerValue *h = v.entry(QStringLiteral("height"));
                    const AnswerValue *w = v.entry(QStringLiteral("weight"));
                    const AnswerValue *b = v.entry(QStringLiteral("birthDate"));
                    const AnswerValue *t = v.entry(QStringLiteral("targetWeight"));
                    const AnswerValue *u = v.entry(QStringLiteral("unitSystem"));
                    const auto gender = g ? std::optional(g->asEnum<UserGender>(typeOf<UserGender>())) : std::nullopt;
                    const TrackedValuePtr height = h ? h->asTracked() : nullptr;
                    const TrackedValuePtr weight = w ? w->asTracked() : nullptr;
                    const std::optional<QDateTime> birth = b ? std::optional(b->asDate()) : std::nullopt;
                    const TrackedValuePtr target = t ? t->asTracked() : nullptr;
                    const auto unit = u ? std::optional(u->asEnum<UnitSystem>(typeOf<UnitSystem>())) : std::nullopt;
                    writeToRecord([&](OnboardingInformation &r) {
                        if (!r.bodyMetrics) r.bodyMetrics = std::make_shared<UserBodyMetrics>();
                        if (gender) r.bodyMetrics->gender = *gender;
                        if (height) r.bodyMetrics->height = height->copyObject();
                        if (weight) r.bodyMetrics->weight = weight->copyObject();
                        if (birth) r.bodyMetrics->birthDate = *birth;
                        if (target) r.bodyMetrics->targetWeight = target->copyObject();
                        if (unit) r.bodyMetrics->unitSystem = *unit;
                    });
                },
        };
        return item;
    }
    case AssistantInput::bodyMetricsAssurance: {
        auto item = display(QStringLiteral("BodyMetricsAssuranceView"));
        const std::optional<bool> ask = s_.prefs->getBool(kAskForReviewKey);
        if (ask.value_or(false) && s_.feedback) runDetached(s_.feedback->requestReview());
        return item;
    }
    case AssistantInput::postOnboardingInsights: return custom(QStringLiteral("DemoInsights"), l.postOnboardingInsights());
    case AssistantInput::textInput:
    default: break;
    }
    throw std::logic_error(("Unhandled AssistantInput: " + storedName(input)).toStdString());
}

}  // namespace korvella
