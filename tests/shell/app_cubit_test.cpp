#include "shell/state/app_cubit.h"

#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "core/extensions.h"
#include "support/locale_scopes.h"

#include <gtest/gtest.h>

namespace app_cubit_test {

using namespace korvella;
using korvella::test::DeviceLocaleScope;
using korvella::test::FakeExerciseService;
using korvella::test::FakeUserService;

namespace {
std::shared_ptr<KorvellaUser> userWithLanguage(std::optional<QString> language, UnitSystem units = UnitSystem::metric) {
    auto user = KorvellaUser::create();
    user->accountDetails->language = std::move(language);
    user->setUnitSystem(units);
    return user;
}
}  // namespace

TEST(AppCubit, LocaleFromTheUsersLanguage) {
    DeviceLocaleScope device(QStringLiteral("de_AT"));
    const struct {
        std::optional<QString> language;
        const char *languageCode;
        const char *countryCode;
    } cases[] = {
        {QStringLiteral("pt-BR"), "pt", "BR"},
        {QStringLiteral("zh-Hant"), "zh", ""},
        {QStringLiteral("en_US"), "en", "US"},
        {QStringLiteral("fr"), "fr", ""},
        {std::nullopt, "de", "AT"},  // the platform's locale
    };
    for (const auto &c : cases) {
        const AppLocale locale = AppCubit::localeFromLanguage(c.language);
        EXPECT_EQ(locale.languageCode, QString::fromLatin1(c.languageCode)) << c.language.value_or("none").toStdString();
        EXPECT_EQ(locale.countryCode, QString::fromLatin1(c.countryCode)) << c.language.value_or("none").toStdString();
    }
}

TEST(AppCubit, TextDirectionFollowsTheLanguage) {
    const struct {
        const char *language;
        Qt::LayoutDirection direction;
    } cases[] = {{"ar", Qt::RightToLeft}, {"he", Qt::RightToLeft}, {"iw", Qt::RightToLeft},
                 {"fa", Qt::RightToLeft}, {"ur", Qt::RightToLeft}, {"en", Qt::LeftToRight},
                 {"pt-BR", Qt::LeftToRight}};
    FakeUserService users;
    for (const auto &c : cases) {
        users.user = userWithLanguage(QString::fromLatin1(c.language));
        AppCubit cubit(users);
        EXPECT_EQ(cubit.state().textDirection, c.direction) << c.language;
        EXPECT_EQ(cubit.rightToLeft(), c.direction == Qt::RightToLeft) << c.language;
    }
}

TEST(AppCubit, ReEmitsOnlyOnLanguageOrUnitChange) {
    FakeUserService users;
    FakeExerciseService exercises;
    users.user = userWithLanguage(QStringLiteral("en-US"));
    AppCubit cubit(users, &exercises);
    int emitted = 0;
    QObject context;
    cubit.listen(&context, [&](const AppState &) { ++emitted; });

    // A change the app state does not follow (a weight entry, a new name).
    users.user->accountDetails->firstName = QStringLiteral("Ana");
    users.announce(QStringLiteral("weight"));
    EXPECT_EQ(emitted, 0);
    EXPECT_TRUE(exercises.loadedLocales.empty());

    // A unit change re-emits without loading a catalogue.
    users.user->setUnitSystem(UnitSystem::imperial);
    users.announce();
    EXPECT_EQ(emitted, 1);
    EXPECT_TRUE(cubit.imperialUnits());
    EXPECT_TRUE(exercises.loadedLocales.empty());

    // A switch to a right-to-left language loads its catalogue and turns the layout.
    users.user->accountDetails->language = QStringLiteral("ar-SA");
    users.announce(QStringLiteral("languageChanged"));
    EXPECT_EQ(emitted, 2);
    EXPECT_EQ(exercises.loadedLocales, std::vector<QString>{QStringLiteral("ar_SA")});
    EXPECT_EQ(cubit.localeName(), QStringLiteral("ar_SA"));
    EXPECT_EQ(cubit.state().textDirection, Qt::RightToLeft);

    // After close the user service is no longer heard.
    cubit.close();
    users.user->accountDetails->language = QStringLiteral("en");
    users.announce();
    EXPECT_EQ(emitted, 2);
    EXPECT_EQ(users.changeListeners(), 0);
}

TEST(AppCubit, RecordSetColourIsDarkenedYellow) {
    EXPECT_EQ(kRecordSetColor(), ColorBrightness::darken(QColor::fromRgba(0xFFFFEB3B), 0.3));
    EXPECT_NE(kRecordSetColor(), QColor::fromRgba(0xFFFFEB3B));
}

}  // namespace app_cubit_test
