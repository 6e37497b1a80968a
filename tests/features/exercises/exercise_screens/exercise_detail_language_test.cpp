// The detail page over the catalogue the app ships: open in English, the
// user's language changed to German redraws it with the German name, while
// the instructions, which German does not translate yet, stay English; and
// the table and detail page under Arabic and Hebrew, laid out right to left
// with the language's names (pictured).

#include "features/exercises/exercise_screens/exercise_screens_fixture.h"

#include "features/exercises/cubit/exercise_detail/exercise_detail_host.h"
#include "features/exercises/cubit/exercise_table/exercise_table_screen.h"

#include <gtest/gtest.h>

namespace korvella::test::exercise_detail_language_test {
namespace {

QByteArray shippedAsset(const char *code) {
    QFile file(ResourceAssetSource::resourcePath(QString::fromLatin1(code)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << code;
    return file.readAll();
}

class ExerciseDetailLanguage : public ExerciseScreensTest {
protected:
    ExerciseTableScreen *screen() const {
        router::StackRouter *s = tableStack();
        return s ? propertyOf<ExerciseTableScreen>(s->at(0), "screen") : nullptr;
    }
    int rowOf(const QString &id) const {
        ExerciseTableListModel *rows = screen()->rows();
        for (int i = 0; i < rows->rowCount(); ++i)
            if (auto e = rows->exerciseAt(i); e && e->id == id) return i;
        return -1;
    }
    void showsRightToLeft(const char *code, const char *seatedLegCurl);
};

TEST_F(ExerciseDetailLanguage, ALanguageChangeShowsTheGermanNameAndTheEnglishInstructions) {
    assets->assets[QStringLiteral("en")] = shippedAsset("en");
    assets->assets[QStringLiteral("de")] = shippedAsset("de");
    // The app's language holder loads the catalogue of a newly chosen language.
    app = std::make_unique<AppCubit>(users, exercises.get());
    load("en");
    const QString english = exercises->returnSingleExerciseItem(QStringLiteral("Seated_Leg_Curl"))->name;
    const QStringList steps = exercises->returnSingleExerciseItem(QStringLiteral("Seated_Leg_Curl"))->instructionsArray;
    ASSERT_EQ(english, QStringLiteral("Seated Leg Curl"));
    ASSERT_GE(steps.size(), 3);
    start();
    openTable(QStringLiteral("all"));
    ASSERT_GE(rowOf(QStringLiteral("Seated_Leg_Curl")), 0);
    screen()->rowTapped(rowOf(QStringLiteral("Seated_Leg_Curl")));
    ASSERT_TRUE(settle([this] {
        return tableTopName() == QLatin1String("ExerciseDetailRoute") && item(QStringLiteral("exerciseDetailName")) &&
               item(QStringLiteral("descriptionInstructions"));
    }));
    EXPECT_EQ(view().text(QStringLiteral("exerciseDetailName")), english);
    const QString instructions = view().text(QStringLiteral("descriptionInstructions"));
    EXPECT_TRUE(instructions.startsWith(QStringLiteral("1. ") + steps.front())) << instructions.toStdString();

    users.user->accountDetails->language = QStringLiteral("de_DE");
    users.announce(QStringLiteral("languageChanged"));
    EXPECT_TRUE(settle([this] { return view().text(QStringLiteral("exerciseDetailName")) == "Beinbeuger sitzend"; }))
        << view().text(QStringLiteral("exerciseDetailName")).toStdString();
    EXPECT_EQ(exercises->loadedAssetLanguageCode(), QStringLiteral("de"));
    EXPECT_EQ(tableTopName(), QStringLiteral("ExerciseDetailRoute"));
    EXPECT_EQ(view().text(QStringLiteral("descriptionInstructions")), instructions);
}

// Under a right-to-left language the table row and the detail page show the
// exercise's name in that language; the pictures show the mirrored layout.
void ExerciseDetailLanguage::showsRightToLeft(const char *code, const char *seatedLegCurl) {
    assets->assets[QStringLiteral("en")] = shippedAsset("en");
    assets->assets[QString::fromLatin1(code)] = shippedAsset(code);
    users.user->accountDetails->language = QString::fromLatin1(code);
    app = std::make_unique<AppCubit>(users, exercises.get());
    load(code);
    ASSERT_EQ(exercises->loadedAssetLanguageCode(), QString::fromLatin1(code));
    rightToLeft = true;
    // Opened from the Workout tab's picker: mirrored, the stand-in hub's
    // exercises tab does not stay selected at start.
    start(false);
    auto params = std::make_shared<ExercisePageParams>();
    params->isPicker = true;
    params->workout = Workout::create(nullptr, nullptr);
    pushPicker(params);
    openTable(QStringLiteral("all"));
    const int row = rowOf(QStringLiteral("Seated_Leg_Curl"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(screen()->rows()->exerciseAt(row)->name, QString::fromUtf8(seatedLegCurl));
    settle([] { return false; }, 400);
    view().screenshot(QStringLiteral("table_names_%1").arg(QLatin1String(code)));
    screen()->rowTapped(row);
    ASSERT_TRUE(settle([this] {
        return tableTopName() == QLatin1String("ExerciseDetailRoute") && item(QStringLiteral("exerciseDetailName"));
    }));
    // The name's shadow layer is not drawn headless: its picture is the GL
    // test's (exercise_detail_gl_test.cpp).
    EXPECT_EQ(view().text(QStringLiteral("exerciseDetailName")), QString::fromUtf8(seatedLegCurl));
}

TEST_F(ExerciseDetailLanguage, ArabicNamesShowRightToLeftInTheTableAndTheDetailPage) {
    showsRightToLeft("ar", "ثني الساقين جالسا");
}

TEST_F(ExerciseDetailLanguage, HebrewNamesShowRightToLeftInTheTableAndTheDetailPage) {
    showsRightToLeft("he", "כפיפת ברכיים בישיבה");
}

}  // namespace
}  // namespace korvella::test::exercise_detail_language_test
