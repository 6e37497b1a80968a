#pragma once

// The compact exercise list of a workout (the saved-workout cards and the
// share card): one box per workout item, a superset's box with its heading
// and its members, each exercise a label with its muscles, its name and its
// counter recommendation; and the colours of the list for a given box and
// text colour.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace korvella {

class Workout;

struct MiniWorkoutLabel {
    QString title;
    QString subtitle;
    QStringList primaryMuscles;    // stored split-category names
    QStringList secondaryMuscles;
    bool operator==(const MiniWorkoutLabel &) const = default;
};

struct MiniWorkoutBox {
    bool isSuperSet = false;
    std::vector<MiniWorkoutLabel> labels;
    bool operator==(const MiniWorkoutBox &) const = default;
};

namespace MiniWorkoutList {
// The page colour the default shades are made from.
inline const QColor kPageColor{0x1E, 0x21, 0x3E};

// The boxes of `workout`'s items in the workout's order.
std::vector<MiniWorkoutBox> boxesOf(const Workout &workout);
// The same as the view reads them: {isSuperSet, heading, labels: [{title,
// subtitle, primaryMuscles, secondaryMuscles}]}.
QVariantList toVariant(const std::vector<MiniWorkoutBox> &boxes);

// The list's colours: the box (`color`, or the page colour lightened by
// 0.2), each label (`color` lightened by 0.1, or transparent without one),
// the label's icon tile (the label colour, or the page colour lightened by
// 0.3), the title and heading (the text colour or white) and the subtitle
// (the text colour or white at 54 %).
QVariantMap palette(std::optional<QColor> color, std::optional<QColor> textColor);
}  // namespace MiniWorkoutList

}  // namespace korvella
