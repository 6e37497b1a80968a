#pragma once

// The sheets of the set-card demo's cards, which have no set entry page (and
// so no page navigator) around them: a card's edit-set sheet opens as a modal
// sheet on the overlay, above the coach. Its duplicate and delete reach the
// demo's fixed holder, which changes nothing. The demo has no title row, so
// the item options sheet is never asked for.

#include "features/set_entry/cubit/set_card_stack_navigator_protocol.h"

#include <QPointer>

namespace korvella {

class OverlaySheetHost;

class DemoSetCardSheets : public SetCardStackNavigatorProtocol {
public:
    explicit DemoSetCardSheets(OverlaySheetHost *host);

    void pushEditSetOptions(ExerciseStandardSetPtr set, std::function<void()> onDeletePressed,
                            std::function<void()> onDuplicatePressed) override;
    void pushWorkoutItemOptions(ItemOptions) override {}
    void popTopRoute() override;

private:
    QPointer<OverlaySheetHost> host_;
};

}  // namespace korvella
