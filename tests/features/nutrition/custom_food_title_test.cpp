// The custom food form's bar headless in the languages with the longest
// titles: the title stays between the close button and Save, left to right
// and right to left, with a picture of each.

#include "journal_fixture.h"

#include "features/nutrition/cubit/custom_foods/add_custom_food_cubit.h"
#include "platform/apple/haptics.h"
#include "support/locale_scopes.h"
#include "support/text_fit.h"
#include "support/view_harness.h"
#include "ui/adaptive_dialog.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

namespace korvella::test::custom_food_title_test {
namespace {

struct NoDialogs : AdaptiveDialogPresenterProtocol {
    QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest) override { co_return std::nullopt; }
};

struct TitleCase {
    const char *language;
    bool editing;
};
void PrintTo(const TitleCase &c, std::ostream *os) { *os << c.language << (c.editing ? "_edit" : "_new"); }

class CustomFoodTitle : public JournalTest, public ::testing::WithParamInterface<TitleCase> {
protected:
    std::unique_ptr<AddCustomFoodCubit> form(FoodPtr food) {
        AddCustomFoodCubit::Navigator nav{.close = [] {}, .popFormAndDetail = [] {}, .showSheet = [](QUrl, QVariantMap) {}};
        return std::make_unique<AddCustomFoodCubit>(
            AddCustomFoodCubit::Services{.nutrition = *store, .haptics = haptics, .dialogs = [this] { return &dialogs; },
                                         .navigator = nav},
            std::move(food));
    }
    RecordingHaptics haptics;
    NoDialogs dialogs;
};

const TitleCase kCases[] = {{"de", false}, {"de", true}, {"ja", false}, {"ar", false}, {"ar", true}};

}  // namespace

TEST_P(CustomFoodTitle, StaysBetweenCloseAndSave) {
    const TitleCase &c = GetParam();
    const QString language = QString::fromLatin1(c.language);
    AppLocaleScope scope(language);
    ASSERT_TRUE(IconFonts::ensureLoaded());
    FoodPtr food;
    if (c.editing) {
        food = std::make_shared<Food>();
        food->foodId = QStringLiteral("shake");
        food->name = QStringLiteral("Shake");
        food->isCustomFood = true;
        food->customDefaultServing = Serving{QStringLiteral("ml"), 250};
    }
    auto cubit = form(food);
    const bool rtl = language == QLatin1String("ar");
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(QStringLiteral(R"(
import QtQuick
import Korvella
Item {
    required property var cubit
    LayoutMirroring.enabled: %1
    LayoutMirroring.childrenInherit: true
    AddCustomFoodPage { anchors.fill: parent; cubit: parent.cubit }
}
)").arg(rtl ? QStringLiteral("true") : QStringLiteral("false")).toUtf8(),
                                {{QStringLiteral("cubit"), QVariant::fromValue(cubit.get())}}));
    QQuickItem *title = view.item(QStringLiteral("addCustomFoodTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(),
              c.editing ? Translations().edit_custom_food() : Translations().add_custom_food());
    const QRectF close = sceneRectOf(view.item(QStringLiteral("addCustomFoodClose")));
    const QRectF save = sceneRectOf(view.item(QStringLiteral("addCustomFoodSave")));
    const QRectF room = rtl ? QRectF(save.right(), 0, close.left() - save.right(), close.bottom())
                            : QRectF(close.right(), 0, save.left() - close.right(), close.bottom());
    EXPECT_TRUE(textFitsIn(title, room));
    // Shown whole: a second line, not an ellipsis, in these languages.
    EXPECT_FALSE(title->property("truncated").toBool());
    view.screenshot(QStringLiteral("custom_food_title_") + language + (c.editing ? "_edit" : "_new"));
}
INSTANTIATE_TEST_SUITE_P(Languages, CustomFoodTitle, ::testing::ValuesIn(kCases), [](const auto &info) {
    return std::string(info.param.language) + (info.param.editing ? "_edit" : "_new");
});

}  // namespace korvella::test::custom_food_title_test
