#include "features/nutrition/cubit/food_options/add_food_options_cubit.h"

#include "features/assistant/cubit/nutrition_coach_protocol.h"
#include "l10n/translations.h"
#include "ui/ai_text_box/ai_text_box_cubit.h"

namespace korvella {

AddFoodOptionsCubit::AddFoodOptionsCubit(MealLogItemPtr meal, NutritionDayLogItemPtr dayLog, NutritionCoachProtocol *coach,
                                         Navigator navigator, const MakeTextBox &makeTextBox, QObject *parent)
    : Cubit(AddFoodOptionsState{}, parent),
      meal_(std::move(meal)),
      dayLog_(std::move(dayLog)),
      coach_(coach),
      navigator_(std::move(navigator)) {
    if (coach_ && makeTextBox) {
        textBox_ = makeTextBox([this](const QString &text) { describe(text, false); },
                               [this](const QString &path) { describe(path, true); }, this);
    }
}

QStringList AddFoodOptionsCubit::previewTexts() {
    const auto &t = Translations();
    return {t.add_food_preview_text_1(), t.add_food_preview_text_2(), t.add_food_preview_text_3(),
            t.add_food_preview_text_4(), t.add_food_preview_text_5(), t.add_food_preview_text_6()};
}

bool AddFoodOptionsCubit::canTakePhoto() const { return coach_ && coach_->canOpen(AssistantMode::nutritionCamera); }

void AddFoodOptionsCubit::describe(const QString &description, bool isAudio) {
    if (!coach_ || isClosed()) return;
    coach_->describeFood(description, isAudio, meal_, dayLog_);
}

void AddFoodOptionsCubit::takePhoto() {
    if (!canTakePhoto()) return;
    coach_->openNutritionCamera(meal_, dayLog_);
}

void AddFoodOptionsCubit::quickAdd() {
    runGuarded(this, QStringLiteral("AddFoodOptionsCubit.quickAdd"), &AddFoodOptionsCubit::openAndClose, false);
}

void AddFoodOptionsCubit::search() {
    runGuarded(this, QStringLiteral("AddFoodOptionsCubit.search"), &AddFoodOptionsCubit::openAndClose, true);
}

GuardedTask AddFoodOptionsCubit::openAndClose(bool search) {
    const auto &open = search ? navigator_.openSearch : navigator_.openQuickAdd;
    if (!open) co_return;
    co_await open();
    // Closes only while the sheet is still the top route.
    if (navigator_.close) navigator_.close();
}

}  // namespace korvella
