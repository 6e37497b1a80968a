#pragma once

// The keyboard's band panel: six band tiles, the set's strength highlighted
// and scrolled into view. A tap stores the strength on the set through the
// keyboard; every keyboard state (its plus and minus keys) re-reads the
// set's strength. The strip scrolls on its first build and afterwards only
// when the highlighted strength changes.

#include "domain/domain_enums.h"
#include "core/cubit.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

class Haptics;
class WorkoutKeyboardCubit;

struct ResistanceBandSelectorState {
    std::optional<ResistanceBandStrength> resistanceBandStrength = {};
    int updateCount = 0;
    bool operator==(const ResistanceBandSelectorState &) const = default;
};

class ResistanceBandSelectorCubit : public Cubit<ResistanceBandSelectorState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout keyboard")
    // The highlighted tile's position (0 ... 5); -1 for none.
    KORVELLA_STATE_PROPERTY(int, selectedIndex, indexOf(s.resistanceBandStrength))
    KORVELLA_STATE_PROPERTY(int, updateCount, s.updateCount)
    // The six tiles in order: each {label, selected}.
    KORVELLA_STATE_PROPERTY(QVariantList, tiles, tilesOf(s))

public:
    static constexpr double kTileWidth = 120;

    ResistanceBandSelectorCubit(WorkoutKeyboardCubit &keyboard, Haptics *haptics, QObject *parent = nullptr);
    ~ResistanceBandSelectorCubit() override;

    void changeResistanceBandStrengthAction(ResistanceBandStrength strength);
    // A tap on tile `index` (with its medium haptic).
    Q_INVOKABLE void tileTapped(int index);

    // After a build of the strip, once the frame is drawn: the offset to
    // animate the strip to, or -1 for no scroll. `scrolledMeanwhile` is true
    // when the strip cannot scroll (not shown, not attached) or the user has
    // scrolled it since the build.
    Q_INVOKABLE double autoScrollTarget(bool scrolledMeanwhile = false);
    bool didAutoScroll() const { return didAutoScroll_; }

protected:
    void onClose() override;

private:
    static int indexOf(std::optional<ResistanceBandStrength> strength);
    static QVariantList tilesOf(const ResistanceBandSelectorState &s);
    void syncFromKeyboardState();
    void emitSelectedStrength(std::optional<ResistanceBandStrength> strength);

    WorkoutKeyboardCubit &keyboard_;
    Haptics &haptics_;
    QMetaObject::Connection subscription_;
    bool didAutoScroll_ = false;
    std::optional<ResistanceBandStrength> lastScrolledStrength_;
};

}  // namespace korvella
