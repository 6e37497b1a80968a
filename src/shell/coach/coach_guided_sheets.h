#pragma once

// The sheets the coach's guided inputs open while the coach is up: on the
// overlay's sheet host, above the coach, so the coach stays open under them
// (a page of the app's router would close it). The muscle selector is built
// as its route's page is built; the time picker is a modal sheet of the
// overlay (OverlayModalSheets).

#include "domain/domain_enums.h"

#include <QPointer>
#include <QTime>

#include <qcoro/qcorotask.h>

#include <optional>
#include <vector>

namespace korvella {

class Haptics;
class OverlaySheetHost;

// The saved list of the muscle selector opened on `current`; none when it
// closed without Save, or when the host has gone.
QCoro::Task<std::optional<std::vector<SplitCategory>>> pickMusclesAboveCoach(QPointer<OverlaySheetHost> pages,
                                                                            Haptics *haptics,
                                                                            std::vector<SplitCategory> current);
// The time confirmed in the time picker opened at `initial`; none when cancelled.
QCoro::Task<std::optional<QTime>> pickTimeAboveCoach(QPointer<OverlaySheetHost> pages, QTime initial, QString title);

}  // namespace korvella
