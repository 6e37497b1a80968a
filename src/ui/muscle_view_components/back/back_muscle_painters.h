#pragma once

// The painters of the figure seen from the back, bottom layer first.

#include "ui/muscle_view_components/muscle_painter.h"

namespace korvella {

KORVELLA_MUSCLE_PAINTER(BackCalvesMusclePainter);
KORVELLA_MUSCLE_PAINTER(BackForearmsMusclePainter);
KORVELLA_MUSCLE_PAINTER(BackGlutesMusclePainter);
KORVELLA_MUSCLE_PAINTER(BackHamstringsMusclePainter);
KORVELLA_MUSCLE_PAINTER(BackLatsMusclePainter);
KORVELLA_MUSCLE_PAINTER(BackLowerBackMusclePainter);
KORVELLA_MUSCLE_PAINTER(BackMiddleBackMusclePainter);
KORVELLA_MUSCLE_PAINTER(BackObliquesMusclePainter);
// The figure's non-muscle parts: the head and the neck.
KORVELLA_MUSCLE_PAINTER(BackOtherMusclePainter);
KORVELLA_MUSCLE_PAINTER(BackShouldersMusclePainter);
KORVELLA_MUSCLE_PAINTER(BackTrapsMusclePainter);
KORVELLA_MUSCLE_PAINTER(BackTricepsMusclePainter);

}  // namespace korvella
