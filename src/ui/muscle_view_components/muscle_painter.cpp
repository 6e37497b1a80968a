#include "ui/muscle_view_components/muscle_painter.h"

#include "ui/muscle_view_components/back/back_muscle_painters.h"
#include "ui/muscle_view_components/cardio_muscle_painter.h"
#include "ui/muscle_view_components/front/front_muscle_painters.h"

#include <QPen>

namespace korvella {

void MusclePainter::paint(QPainter &painter, QSizeF size) const {
    const QPainterPath path = outlinePath(outline(), size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A pen of width 0 would be Qt's one-pixel cosmetic line: no width, no outline.
    if (strokeWidth_ > 0) {
        painter.strokePath(path, QPen(strokeColor_, strokeWidth_));
    }
    painter.restore();
    fill(painter, path);
}

void MusclePainter::fill(QPainter &painter, const QPainterPath &path) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, color_);
    painter.restore();
}

bool MusclePainter::shouldRepaint(const MusclePainter &oldPainter) const {
    return strokeWidth_ != oldPainter.strokeWidth_ || strokeColor_ != oldPainter.strokeColor_ ||
           color_ != oldPainter.color_;
}

namespace {

template <typename P>
std::unique_ptr<MusclePainter> make(double w, QColor s, QColor c) {
    return std::make_unique<P>(w, s, c);
}

using Maker = std::unique_ptr<MusclePainter> (*)(double, QColor, QColor);
struct NamedMaker {
    std::string_view name;
    Maker make;
};

constexpr NamedMaker kMakers[] = {
    {"FrontAbsMusclePainter", make<FrontAbsMusclePainter>},
    {"FromBicepsMusclePainter", make<FromBicepsMusclePainter>},
    {"FrontCalvesMusclePainter", make<FrontCalvesMusclePainter>},
    {"FrontChestMusclePainter", make<FrontChestMusclePainter>},
    {"FrontForearmsMusclePainter", make<FrontForearmsMusclePainter>},
    {"FrontLatsMusclePainter", make<FrontLatsMusclePainter>},
    {"FrontObliquesMusclePainter", make<FrontObliquesMusclePainter>},
    {"FrontOtherMusclePainter", make<FrontOtherMusclePainter>},
    {"FrontQuadricepsMusclePainter", make<FrontQuadricepsMusclePainter>},
    {"FrontShouldersMusclePainter", make<FrontShouldersMusclePainter>},
    {"FrontTrapsMusclePainter", make<FrontTrapsMusclePainter>},
    {"BackCalvesMusclePainter", make<BackCalvesMusclePainter>},
    {"BackForearmsMusclePainter", make<BackForearmsMusclePainter>},
    {"BackGlutesMusclePainter", make<BackGlutesMusclePainter>},
    {"BackHamstringsMusclePainter", make<BackHamstringsMusclePainter>},
    {"BackLatsMusclePainter", make<BackLatsMusclePainter>},
    {"BackLowerBackMusclePainter", make<BackLowerBackMusclePainter>},
    {"BackMiddleBackMusclePainter", make<BackMiddleBackMusclePainter>},
    {"BackObliquesMusclePainter", make<BackObliquesMusclePainter>},
    {"BackOtherMusclePainter", make<BackOtherMusclePainter>},
    {"BackShouldersMusclePainter", make<BackShouldersMusclePainter>},
    {"BackTrapsMusclePainter", make<BackTrapsMusclePainter>},
    {"BackTricepsMusclePainter", make<BackTricepsMusclePainter>},
    {"CardioMusclePainter", make<CardioMusclePainter>},
};

}  // namespace

std::unique_ptr<MusclePainter> makeMusclePainter(std::string_view name, double strokeWidth, QColor strokeColor,
                                                 QColor color) {
    for (const NamedMaker &m : kMakers) {
        if (m.name == name) {
            return m.make(strokeWidth, strokeColor, color);
        }
    }
    return nullptr;
}

}  // namespace korvella
