#include "features/assistant/view/feed/input/custom/plain_dark_background_model.h"

#include "core/extensions.h"

namespace korvella {

QColor tourDarkBackground() { return ColorBrightness::darken(QColor(0x2D, 0x2D, 0x68), kTourBackgroundDarkening); }

}  // namespace korvella
