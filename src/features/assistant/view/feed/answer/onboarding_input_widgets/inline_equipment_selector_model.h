#pragma once

// The picture-card answers of the equipment and injury questions. Equipment:
// six kinds that combine freely, except that bodyweight only stands alone;
// Confirm reports the kinds in the order they were chosen (one deselected
// and chosen again moves to the end) and freezes the grid. Injuries: six
// body areas in any combination, or the exclusive "none"; Confirm reports
// the areas in the order chosen, or ["none"], and freezes the view.

#include "domain/domain_enums.h"
#include "core/cubit.h"
#include "features/assistant/model/answer_value.h"
#include "platform/apple/haptics.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

struct InlineEquipmentSelectorState {
    std::vector<int> selected;  // option indices in the order chosen
    bool confirmed = false;
    bool operator==(const InlineEquipmentSelectorState &) const = default;
};

class InlineEquipmentSelectorModel : public Cubit<InlineEquipmentSelectorState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding step's or guided input's host")
    KORVELLA_STATE_PROPERTY(QVariantList, selectedFlags, flagsOf(s))
    KORVELLA_STATE_PROPERTY(bool, canConfirm, !s.confirmed && !s.selected.empty())
    KORVELLA_STATE_PROPERTY(bool, confirmed, s.confirmed)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(QVariantList pictureSources READ pictureSources CONSTANT)

public:
    static constexpr int kBodyweightOnly = 5;
    static constexpr int kStaggerMs = 60;
    // The cards in display order.
    static const std::vector<OnboardingEquipment> &optionValues();

    explicit InlineEquipmentSelectorModel(std::function<void(const AnswerValue &)> onSelected,
                                          Haptics *haptics, QObject *parent = nullptr);

    QStringList labels() const;
    QStringList pictures() const;
    QVariantList pictureSources() const;
    std::vector<OnboardingEquipment> selection() const;
    Q_INVOKABLE int entranceDelay(int index) const { return index * kStaggerMs; }
    Q_INVOKABLE void toggle(int index);
    Q_INVOKABLE void confirm();

private:
    static QVariantList flagsOf(const InlineEquipmentSelectorState &s);
    Haptics &haptics() const { return haptics_; }

    std::function<void(const AnswerValue &)> onSelected_;
    Haptics &haptics_;
};

struct InlineInjurySelectorState {
    std::vector<int> selected;  // area indices in the order chosen
    bool noneChosen = false;
    bool confirmed = false;
    bool operator==(const InlineInjurySelectorState &) const = default;
};

class InlineInjurySelectorModel : public Cubit<InlineInjurySelectorState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding step's or guided input's host")
    KORVELLA_STATE_PROPERTY(QVariantList, selectedFlags, flagsOf(s))
    KORVELLA_STATE_PROPERTY(bool, noneChosen, s.noneChosen)
    KORVELLA_STATE_PROPERTY(bool, canConfirm, !s.confirmed && (s.noneChosen || !s.selected.empty()))
    KORVELLA_STATE_PROPERTY(bool, confirmed, s.confirmed)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(QVariantList pictureSources READ pictureSources CONSTANT)
    Q_PROPERTY(QString noneLabel READ noneLabel CONSTANT)

public:
    static constexpr int kStaggerMs = 60;
    static const std::vector<SplitCategory> &optionValues();

    explicit InlineInjurySelectorModel(std::function<void(const AnswerValue &)> onSelected,
                                       Haptics *haptics, QObject *parent = nullptr);

    QStringList labels() const;
    QStringList pictures() const;
    QVariantList pictureSources() const;
    QString noneLabel() const;
    Q_INVOKABLE int entranceDelay(int index) const { return index * kStaggerMs; }
    Q_INVOKABLE void toggle(int index);
    Q_INVOKABLE void chooseNone();
    Q_INVOKABLE void confirm();

private:
    static QVariantList flagsOf(const InlineInjurySelectorState &s);
    Haptics &haptics() const { return haptics_; }

    std::function<void(const AnswerValue &)> onSelected_;
    Haptics &haptics_;
};

}  // namespace korvella
