// The one language table and a language chosen on the settings page: the
// tag is stored, the app state takes its locale, and the catalogue, the
// page's own texts and the direction follow, for each of the 48 tags.

#include "features/settings/settings_fixture.h"

#include "features/settings/cubit/settings_sheets.h"
#include "l10n/translations.h"
#include "shell/state/app_cubit.h"

namespace korvella::test::settings_language_test {

using namespace settings_fixture;

// The catalogue locale each tag names: its parts joined by "_".
QString catalogueName(const QString &tag) { return QString(tag).replace(QLatin1Char('-'), QLatin1Char('_')); }

TEST(LanguageTable, EveryTagSelectsItsOwnCatalogue) {
    for (const SupportedLanguage &language : supportedLanguages()) {
        const AppLocale locale = localeOfLanguageTag(language.code);
        EXPECT_TRUE(isSupportedLocale(locale)) << language.code.toStdString();
        EXPECT_EQ(lookupAppLocalizations(locale).localeName(), catalogueName(language.code))
            << language.code.toStdString();
    }
    // The app state reads the account's tag the same way.
    EXPECT_EQ(AppCubit::localeFromLanguage(QStringLiteral("zh-Hant")), localeOfLanguageTag(QStringLiteral("zh-Hant")));
    EXPECT_EQ(AppCubit::localeFromLanguage(QStringLiteral("zh-Hant")).scriptCode, QStringLiteral("Hant"));
    EXPECT_EQ(AppCubit::localeFromLanguage(QStringLiteral("pt-BR")).countryCode, QStringLiteral("BR"));
}

TEST(LanguageTable, TheFrameDeclaresTheSameCodes) {
    const std::vector<AppLocale> locales = buildSupportedLocales();
    ASSERT_EQ(locales.size(), supportedLanguages().size());
    EXPECT_EQ(locales.front().languageCode, QStringLiteral("en"));
    size_t next = 1;
    for (const SupportedLanguage &language : supportedLanguages()) {
        if (language.code == QLatin1String("en")) continue;
        const AppLocale &l = locales[next++];
        EXPECT_EQ(l.countryCode.isEmpty() ? l.languageCode : l.languageCode + u'-' + l.countryCode, language.code);
    }
}

class ChosenLanguage : public SettingsTest, public ::testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        setAppLocale(AppLocale{QStringLiteral("en"), QString(), QStringLiteral("US")});
        app.reset();
        SettingsTest::TearDown();
    }
    // As the root view applies the app state's locale.
    void applyLocale() {
        AppLocale locale = app->state().locale;
        if (!isSupportedLocale(locale)) locale = AppLocale{QStringLiteral("en"), QString(), QStringLiteral("US")};
        setAppLocale(locale);
    }
    std::unique_ptr<AppCubit> app;
};

TEST_P(ChosenLanguage, SwitchesTheCatalogueThePageAndTheDirection) {
    const int index = GetParam();
    const SupportedLanguage &language = supportedLanguages()[size_t(index)];
    app = std::make_unique<AppCubit>(*users);
    applyLocale();
    QObject::connect(app.get(), &CubitBase::stateUpdated, app.get(), [this] { applyLocale(); });
    SettingsPageModel &m = makeModel();

    navigation.sheetsShown->respond = [index](QObject *sheet) { qobject_cast<SettingsChoiceSheetModel *>(sheet)->choose(index); };
    m.tap(QStringLiteral("language"));
    ASSERT_TRUE(waitUntil([&] { return haptics.count(HapticImpact::Medium) == 1; })) << language.code.toStdString();

    EXPECT_EQ(user()->accountDetails->language, std::optional<QString>(language.code));
    EXPECT_EQ(Translations().localeName(), catalogueName(language.code));
    const AppLocalizations expected = lookupAppLocalizations(localeOfLanguageTag(language.code));
    EXPECT_EQ(row("first_name").sectionTitle, expected.profile());
    EXPECT_EQ(row("report_bugs").sectionTitle, expected.support());
    EXPECT_EQ(row("language").trailing, language.name);
    const bool rightToLeft = language.code.startsWith(QLatin1String("ar")) || language.code == QLatin1String("he");
    EXPECT_EQ(app->state().textDirection == Qt::RightToLeft, rightToLeft);
}

// With a view that reports its window's frames, the chosen language is on
// every page at once and the save (its disk syncs) waits for the first frame
// synchronised after the change, once presented; a window that draws none
// holds it back for the wait's limit only.
TEST_F(ChosenLanguage, TheSaveWaitsForTheFirstFrameInTheNewLanguage) {
    app = std::make_unique<AppCubit>(*users);
    applyLocale();
    QObject::connect(app.get(), &CubitBase::stateUpdated, app.get(), [this] { applyLocale(); });
    SettingsPageModel &m = makeModel();
    m.setReportsFrames(true);
    const auto choose = [this](int index) {
        navigation.sheetsShown->respond = [index](QObject *sheet) {
            qobject_cast<SettingsChoiceSheetModel *>(sheet)->choose(index);
        };
    };
    choose(6);  // Deutsch
    m.tap(QStringLiteral("language"));
    ASSERT_TRUE(waitUntil([&] { return m.awaitingFrame(); }));
    EXPECT_EQ(Translations().localeName(), QStringLiteral("de"));
    EXPECT_EQ(row("first_name").sectionTitle, lookupAppLocalizations(localeOfLanguageTag(QStringLiteral("de"))).profile());
    m.framePresented();  // synchronised before the change: the former page
    QCoreApplication::processEvents();
    EXPECT_TRUE(m.awaitingFrame());
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 0) << "saved before the page showed the language";
    // Two frames presented before the save resumes (they come queued from
    // the render thread) resume it once.
    m.frameSynchronised();
    m.framePresented();
    m.frameSynchronised();
    m.framePresented();
    ASSERT_TRUE(waitUntil([&] { return haptics.count(HapticImpact::Medium) == 1; })) << "never saved";
    EXPECT_FALSE(m.awaitingFrame());

    // No frame at all: saved once the limit has passed.
    choose(0);  // العربية
    m.tap(QStringLiteral("language"));
    ASSERT_TRUE(waitUntil([&] { return m.awaitingFrame(); }));
    time.advance(SettingsPageModel::frameWaitLimit - std::chrono::milliseconds(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    time.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(waitUntil([&] { return haptics.count(HapticImpact::Medium) == 2; }));
    EXPECT_EQ(user()->accountDetails->language, std::optional<QString>(QStringLiteral("ar")));
}

INSTANTIATE_TEST_SUITE_P(AllTags, ChosenLanguage, ::testing::Range(0, 48), [](const auto &info) {
    return QString(supportedLanguages()[size_t(info.param)].code).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
});

}  // namespace korvella::test::settings_language_test
