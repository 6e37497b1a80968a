#pragma once

// The muscles a workout session's target-muscle text names, as the coach
// counts them. The text is written in the language the app had when the
// session was saved ("Brust, Trizeps"); each part is mapped back to its muscle
// category through the category labels of every catalogue language and
// counted under the English label lower-cased ("chest", "triceps"), so
// sessions of every language count alike. A part that names no category is
// counted under its own text, lower-cased.

#include <QString>
#include <QStringList>

namespace korvella {

// The parts of the text, split at "," and at the Arabic comma, trimmed, empty
// ones left out, each as its counting key.
QStringList sessionMuscleKeys(const QString &targetMuscles);

}  // namespace korvella
