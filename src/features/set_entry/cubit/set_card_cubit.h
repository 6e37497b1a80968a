#pragma once

// One card of the set card stack: the set's title, its row of fields, its
// rest row, the card's colour as the top card is dragged and the two panels
// that show what a release would do. The card follows the set entry page's
// states and restyles when its set's marks change; it is made once per set
// and kept while the set stays on the page, so a new page state that leaves
// the set alone rebuilds nothing.

#include "core/cubit.h"
#include "features/set_entry/cubit/set_field_cubit.h"
#include "features/set_entry/cubit/set_row_cubit.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class SetCardStackNavigatorProtocol;
class SetEntryPageCubit;

struct SetCardState {
    QString title;
    bool setLogged = false;
    // Within a superset round only the last set's rest time is edited.
    bool restEditable = true;
    bool operator==(const SetCardState &) const = default;
};

class SetCardCubit : public Cubit<SetCardState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the set card stack")
    KORVELLA_STATE_PROPERTY(QString, title, s.title)
    KORVELLA_STATE_PROPERTY(bool, setLogged, s.setLogged)
    KORVELLA_STATE_PROPERTY(bool, restEditable, s.restEditable)
    Q_PROPERTY(korvella::SetRowCubit *row READ row CONSTANT)
    Q_PROPERTY(korvella::SetFieldCubit *restField READ restField CONSTANT)
    Q_PROPERTY(korvella::IconGlyph moreIcon READ moreIcon CONSTANT)
    Q_PROPERTY(QColor restBandColor READ restBandColor CONSTANT)
    Q_PROPERTY(QColor logPanelColor READ logPanelColor CONSTANT)
    Q_PROPERTY(QColor deletePanelColor READ deletePanelColor CONSTANT)

public:
    // `navigator` may be null: the more icon then opens nothing.
    SetCardCubit(SetFieldCubit::Services fields, SetEntryPageCubit &page, ExerciseStandardSetPtr set,
                 SetCardStackNavigatorProtocol *navigator, QObject *parent = nullptr);
    ~SetCardCubit() override;

    const ExerciseStandardSetPtr &set() const { return set_; }
    SetRowCubit *row() const { return row_.get(); }
    SetFieldCubit *restField() const { return row_ ? row_->restField() : nullptr; }
    IconGlyph moreIcon() const;
    QColor restBandColor() const;
    QColor logPanelColor() const { return QColor(0x00, 0x96, 0x88); }     // teal
    QColor deletePanelColor() const { return QColor(0xE5, 0x39, 0x35); }  // red

    // The card's colour: the top card blends from its base (blue when the
    // set is logged, the dark card colour otherwise) toward blue by the
    // swipe progress; other cards keep the dark card colour.
    Q_INVOKABLE QColor cardColor(double swipeProgress, bool isTopCard) const;
    // The panels over the top card: twice the rightward (log) or leftward
    // (delete) progress, limited to 0 ... 1; 0 on other cards.
    Q_INVOKABLE static double logPanelOpacity(double swipeProgress, bool isTopCard);
    Q_INVOKABLE static double deletePanelOpacity(double swipeProgress, bool isTopCard);
    // The more icon: the edit-set sheet with delete and duplicate.
    Q_INVOKABLE void openOptions();
    // The row's log button: logs the set through the page, then restyles.
    Q_INVOKABLE void logTapped();
    // What the row's log button does instead of logging through the page.
    void setRowTapAction(SetRowCubit::TapAction action);

    static QString titleOf(const ExerciseStandardSet &set);

protected:
    void onClose() override;

private:
    void follow();

    SetEntryPageCubit &page_;
    ExerciseStandardSetPtr set_;
    SetCardStackNavigatorProtocol *navigator_;
    std::unique_ptr<SetRowCubit> row_;
    QMetaObject::Connection pageSubscription_;
};

}  // namespace korvella
