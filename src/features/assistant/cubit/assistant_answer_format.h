#pragma once

// The text of the user's answer bubble in the conversational onboarding:
// each answer kind as the user reads it back ("72.5 kg", "5'11\"", "24 years
// old", day and muscle lists ...), in the current catalogue's language.

#include "features/assistant/model/answer_value.h"

#include <QDateTime>
#include <QString>

namespace korvella {

// `today` dates a birth date's answer: the bubble shows the real age in whole years.
QString formatUserAnswer(const AnswerValue &value, const QDateTime &today);

}  // namespace korvella
