#pragma once

// The events the app reports, in their declared order. The text sent for a
// value is its name exactly as the analytics dashboards know it.

#include <QString>

#include <optional>

namespace korvella {

enum class KVAnalyticsEvent {
    onboarding_completed,
    conversational_onboarding_started,
    conversational_onboarding_resumed,
    conversational_onboarding_step_viewed,
    conversational_onboarding_step_answered,
    conversational_onboarding_completed,
    conversational_onboarding_variant_assigned,
    setup_flow_started,
    setup_step_viewed,
    setup_step_completed,
    setup_flow_completed,
    start_workout,
    resume_workout_from_partial,
    cancel_workout,
    finish_workout,
    sign_in_with_apple,
    sign_in_with_google,
    enabled_user_notifications,
    apple_health_connected,
    change_first_day_of_week,
    finish_generate_workout_plan,
    swap_exercise,
    generate_automatic_workout,
    started_initial_onboarding,
    finished_initial_onboarding,
    assistant_onboarding_step,
    open_from_push_notification,
    recieved_foreground_push_notification,
    open_from_local_notification,
    open_from_deep_link,
    copy_to_next_sets,
    search_food_name,
    share_workout_card,
    share_weight_lifted_card,
    share_personal_record_card,
    share_main_equipment_used_card,
    share_muscle_heatmap_card,
    share_active_workout_personal_record_card,
    share_muscle_balance_card,
    share_workout_statistics_card,
    share_calorie_distribution_card,
    share_generated_workout_card,
    share_saved_workout_card,
    share_nutrition_header_card,
    shareAchievementCard,
    ai_assistant_error,
    gamification_xp_earned,
    gamification_rank_up,
    gamification_streak_milestone,
    gamification_migration_completed,
    gamification_welcome_dismissed,
};

// The event's name as sent ("finish_workout").
QString toString(KVAnalyticsEvent event);
// "KVAnalyticsEvent." followed by the name.
QString toDebugString(KVAnalyticsEvent event);
// The value of that name; none for a name outside the enumeration.
std::optional<KVAnalyticsEvent> analyticsEventFromString(const QString &name);

// The first part of the name under which sharing all cards to a short-video
// app is sent; the app's name in lower case follows it.
inline constexpr const char *kShareAllCardsToPrefix = "share_all_cards_to_";

}  // namespace korvella
