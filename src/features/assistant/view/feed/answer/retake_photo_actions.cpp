#include "features/assistant/view/feed/answer/retake_photo_actions.h"

#include "features/assistant/view/feed/answer_feed_actions.h"
#include "platform/apple/haptics.h"

namespace korvella {

RetakePhotoActions::RetakePhotoActions(AnswerFeedActions &actions, Haptics &haptics, QObject *parent)
    : QObject(parent), actions_(actions), haptics_(haptics) {}

bool RetakePhotoActions::canRetake() const { return actions_.canSnapMeal(); }

void RetakePhotoActions::retakePhoto() {
    if (!canRetake()) return;
    haptics_.lightImpact();
    actions_.snapMealFromChat();
}

void RetakePhotoActions::manualEntry() {
    haptics_.lightImpact();
    actions_.openChat();
}

}  // namespace korvella
