#pragma once

// The add-food sheet's state holder (it has no state): the coach's text box
// that sends a typed or recorded description, the photo option (disabled
// while the coach's camera cannot open), and the quick-add and search
// options, each of which waits for its page and then closes the sheet while
// it is still shown.

#include "core/async.h"
#include "core/cubit.h"
#include "domain/nutrition/meal_log_item.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class AiTextBoxCubit;
class NutritionCoachProtocol;

struct AddFoodOptionsState {
    bool operator==(const AddFoodOptionsState &) const = default;
};

class AddFoodOptionsCubit : public Cubit<AddFoodOptionsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the add-food sheet")
    Q_PROPERTY(korvella::AiTextBoxCubit *textBox READ textBox CONSTANT)
    Q_PROPERTY(bool canTakePhoto READ canTakePhoto NOTIFY coachChanged)
    Q_PROPERTY(bool canDescribe READ canDescribe CONSTANT)
    Q_PROPERTY(korvella::IconGlyph cameraIcon READ cameraIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph plusIcon READ plusIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph searchIcon READ searchIcon CONSTANT)
public:
    struct Navigator {
        std::function<QCoro::Task<QVariant>()> openQuickAdd;
        std::function<QCoro::Task<QVariant>()> openSearch;
        // Closes the sheet while it is the top route.
        std::function<void()> close;
    };
    // Makes the sheet's text box with the two ways it submits; null: none.
    using MakeTextBox = std::function<AiTextBoxCubit *(std::function<void(QString)> onText,
                                                       std::function<void(QString)> onAudio, QObject *owner)>;

    AddFoodOptionsCubit(MealLogItemPtr meal, NutritionDayLogItemPtr dayLog, NutritionCoachProtocol *coach,
                        Navigator navigator, const MakeTextBox &makeTextBox, QObject *parent = nullptr);

    // The example texts the empty box shows in turn.
    static QStringList previewTexts();

    AiTextBoxCubit *textBox() const { return textBox_; }
    bool canTakePhoto() const;
    bool canDescribe() const { return coach_ != nullptr; }

    IconGlyph cameraIcon() const { return IconFonts::icon(IconStyle::material, 0xE3AF, 20); }
    IconGlyph plusIcon() const { return IconFonts::icon(IconStyle::material, 0xE145, 20); }
    IconGlyph searchIcon() const { return IconFonts::icon(IconStyle::material, 0xE8B6, 20); }

    Q_INVOKABLE void takePhoto();
    Q_INVOKABLE void quickAdd();
    Q_INVOKABLE void search();
    // The sheet dragged down to its minimum.
    Q_INVOKABLE void pop() {
        if (navigator_.close) navigator_.close();
    }
    // The coach's state may have changed (the camera's availability).
    void refreshCoach() { Q_EMIT coachChanged(); }

    void describe(const QString &description, bool isAudio);

Q_SIGNALS:
    void coachChanged();

private:
    GuardedTask openAndClose(bool search);

    MealLogItemPtr meal_;
    NutritionDayLogItemPtr dayLog_;
    NutritionCoachProtocol *coach_;
    Navigator navigator_;
    AiTextBoxCubit *textBox_ = nullptr;
};

}  // namespace korvella
