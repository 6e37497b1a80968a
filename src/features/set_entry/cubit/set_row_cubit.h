#pragma once

// The body of one set card: the set's fields around its round log button.
// It owns a field holder per field (the exercise's field sequence; weight and
// reps for a set without an exercise, the rest time in its own row) and
// computes the row's and the button's colours, which follow the set's logged
// and record marks on every state of the set entry page.

#include "core/cubit.h"
#include "features/set_entry/cubit/set_field_cubit.h"

#include <QColor>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include <memory>
#include <vector>

namespace korvella {

class SetEntryPageCubit;

struct SetRowState {
    bool setLogged = false;
    bool hasRecord = false;
    bool operator==(const SetRowState &) const = default;
};

class SetRowCubit : public Cubit<SetRowState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the set card")
    KORVELLA_STATE_PROPERTY(bool, setLogged, s.setLogged)
    // The panel: the record colour, cyan when logged, else a muted tone.
    KORVELLA_STATE_PROPERTY(QColor, rowColor, rowColorOf(s))
    // The log button: no fill and a faint white outline when logged, else a
    // light fill and no outline; the check mark white when logged.
    KORVELLA_STATE_PROPERTY(QColor, logButtonFill, s.setLogged ? QColor(Qt::transparent) : SetEntryColors::lightTone())
    KORVELLA_STATE_PROPERTY(QColor, logButtonOutline, s.setLogged ? QColor(255, 255, 255, 97) : QColor(Qt::transparent))
    KORVELLA_STATE_PROPERTY(QColor, checkColor, s.setLogged ? QColor(Qt::white) : SetEntryColors::darkCard())
    Q_PROPERTY(korvella::SetFieldCubit *firstField READ firstField CONSTANT)
    Q_PROPERTY(QList<QObject *> otherFields READ otherFields CONSTANT)
    Q_PROPERTY(int otherFieldCount READ otherFieldCount CONSTANT)
    Q_PROPERTY(korvella::SetFieldCubit *restField READ restField CONSTANT)
    Q_PROPERTY(QColor discColor READ discColor CONSTANT)

public:
    // `fields` is what each field holder is made with; `page` receives the
    // log taps and restyles the row.
    SetRowCubit(SetFieldCubit::Services fields, SetEntryPageCubit *page, ExerciseStandardSetPtr set,
                QObject *parent = nullptr);
    ~SetRowCubit() override;

    SetFieldCubit *firstField() const { return fields_.empty() ? nullptr : fields_.front().get(); }
    QList<QObject *> otherFields() const;
    int otherFieldCount() const { return fields_.empty() ? 0 : int(fields_.size()) - 1; }
    // The field after the first at `index` (0: the second field); null past the end.
    Q_INVOKABLE korvella::SetFieldCubit *otherField(int index) const;
    SetFieldCubit *restField() const { return rest_.get(); }
    QColor discColor() const { return QColor(0xE0, 0xFF, 0xFF); }  // light cyan
    // The disc inside the log button: on the top card it grows with twice
    // the swipe progress, limited to 0 ... 1; elsewhere it is not drawn.
    Q_INVOKABLE static double discScale(double swipeProgress, bool isTopCard);
    // The log button: logs the set, or un-logs a logged one; with a tap
    // action, calls that in place of the page.
    Q_INVOKABLE void logTapped();
    using TapAction = std::function<void(const ExerciseStandardSetPtr &)>;
    void setTapAction(TapAction action) { tapAction_ = std::move(action); }
    // The set's fields, first to last (the rest time not among them).
    static std::vector<SetFieldType> fieldTypesOf(const ExerciseStandardSet &set);

protected:
    void onClose() override;

private:
    static QColor rowColorOf(const SetRowState &s);
    void follow();

    SetEntryPageCubit *page_;
    ExerciseStandardSetPtr set_;
    std::vector<std::unique_ptr<SetFieldCubit>> fields_;
    std::unique_ptr<SetFieldCubit> rest_;
    TapAction tapAction_;
    QMetaObject::Connection pageSubscription_;
};

}  // namespace korvella
