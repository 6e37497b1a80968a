#pragma once

// The workout share page's holder: the workout and the chosen card colour
// (index 0 to 5, 0 at every opening). The six card colours are the sheet
// colour lightened by 0.2, blue, pink, purple, green and red; the text is
// white on all of them. Choosing a colour (also the one already chosen)
// gives a light haptic.

#include "core/cubit.h"

#include <QColor>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class Haptics;
class Workout;

struct WorkoutShareState {
    std::shared_ptr<Workout> workout;  // by identity
    int selectedColorIndex = 0;
    struct Changes {
        std::optional<int> selectedColorIndex{};
    };
    WorkoutShareState copyWith(Changes c) const { return {workout, c.selectedColorIndex.value_or(selectedColorIndex)}; }
    bool operator==(const WorkoutShareState &) const = default;
};

class WorkoutShareCubit : public Cubit<WorkoutShareState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the share page's builder")
    KORVELLA_STATE_PROPERTY(int, selectedColorIndex, s.selectedColorIndex)
    // One {color, selected} per swatch, in index order.
    KORVELLA_STATE_PROPERTY(QVariantList, swatches, swatchListOf(s))
    KORVELLA_STATE_PROPERTY(QColor, cardColor, cardColors()[std::size_t(s.selectedColorIndex)])
    KORVELLA_STATE_PROPERTY(QColor, foregroundColor, cardForegroundColors()[std::size_t(s.selectedColorIndex)])
    // The compact list's colours on the chosen card.
    KORVELLA_STATE_PROPERTY(QVariantMap, listPalette, paletteOf(s))
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QVariantList boxes READ boxes CONSTANT)

public:
    WorkoutShareCubit(std::shared_ptr<Workout> workout, Haptics *haptics,
                      std::function<void()> closeSheet = {}, QObject *parent = nullptr);

    static std::vector<QColor> cardColors();
    static std::vector<QColor> cardForegroundColors();

    QString title() const;
    QString subtitle() const;
    QVariantList boxes() const;
    // Out of range: nothing.
    Q_INVOKABLE void selectCardColor(int index);
    // The sheet dragged to its minimum.
    Q_INVOKABLE void pop() {
        if (closeSheet_) closeSheet_();
    }

private:
    static QVariantList swatchListOf(const WorkoutShareState &s);
    static QVariantMap paletteOf(const WorkoutShareState &s);

    Haptics &haptics_;
    std::function<void()> closeSheet_;
};

}  // namespace korvella
