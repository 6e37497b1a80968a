#pragma once

// The painters of the figure seen from the front, bottom layer first.

#include "ui/muscle_view_components/muscle_painter.h"

namespace korvella {

KORVELLA_MUSCLE_PAINTER(FrontAbsMusclePainter);
KORVELLA_MUSCLE_PAINTER(FromBicepsMusclePainter);
KORVELLA_MUSCLE_PAINTER(FrontCalvesMusclePainter);
KORVELLA_MUSCLE_PAINTER(FrontChestMusclePainter);
KORVELLA_MUSCLE_PAINTER(FrontForearmsMusclePainter);
KORVELLA_MUSCLE_PAINTER(FrontLatsMusclePainter);
KORVELLA_MUSCLE_PAINTER(FrontObliquesMusclePainter);
// The figure's non-muscle parts: head, neck, armpits, knees and lower legs.
KORVELLA_MUSCLE_PAINTER(FrontOtherMusclePainter);
KORVELLA_MUSCLE_PAINTER(FrontQuadricepsMusclePainter);
KORVELLA_MUSCLE_PAINTER(FrontShouldersMusclePainter);
KORVELLA_MUSCLE_PAINTER(FrontTrapsMusclePainter);

}  // namespace korvella
