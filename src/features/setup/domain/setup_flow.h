#pragma once

// The default setup flow: 27 steps from the first name to the health-value
// question, with every text read from the current catalogue when the flow
// is built (a language change builds it again).

#include "features/setup/domain/setup_models.h"

#include <QStringList>

namespace korvella {

class FeedbackServiceProtocol;
class Scheduler;

// The views the display steps name, registered by the setup page.
namespace setup_views {
inline constexpr const char *kPrevAttemptsResponse = "PrevAttemptsResponseView";
inline constexpr const char *kInactionCostResponse = "InactionCostResponseView";
inline constexpr const char *kEquipmentFlexibility = "EquipmentFlexibilityView";
inline constexpr const char *kBirthDatePicker = "SetupBirthDatePickerView";
inline constexpr const char *kHealthPermissions = "SetupHealthPermissionView";
inline constexpr const char *kHeightPicker = "SetupHeightPickerView";
inline constexpr const char *kWeightPicker = "SetupWeightPickerView";
inline constexpr const char *kTargetWeightPicker = "SetupTargetWeightPickerView";
inline constexpr const char *kPrimingYesNo = "PrimingYesNoView";
inline constexpr const char *kReviewRequest = "PostOnboardingReviewRequestView";
}  // namespace setup_views

struct DefaultSetupFlowServices {
    // The review step's store review; none: the step only waits.
    FeedbackServiceProtocol *feedback = nullptr;
    // The review step's waits; appScheduler() when null.
    Scheduler *scheduler = nullptr;
};

SetupFlowPtr buildDefaultSetupFlow(DefaultSetupFlowServices services = {});

// The three priming statements for the answers' goal, in order.
QStringList emotivePrimingQuestions(const SetupAnswers &answers);

}  // namespace korvella
