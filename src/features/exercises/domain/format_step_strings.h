#pragma once

// An exercise's instruction steps as one text: each non-empty step as its
// position in the list (from 1, in the locale's whole-number format), ". "
// and the step, steps apart by an empty line. An empty step is left out but
// still uses up its number; the result is trimmed.

#include <QString>
#include <QStringList>

namespace korvella {

QString formatStepStrings(const QStringList &instructions);

}  // namespace korvella
