// The packaged weight equivalents: one file per app locale, each an object
// of unique text keys with weights above 0 in kilograms, as long as the
// English file; and the packaged copies are the ones in the source tree.

#include "core/json_parse.h"
#include "features/assistant/view/feed/input/workout_completed/weight_comparison.h"
#include "l10n/supported_locales.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace korvella::test::weight_equivalents_asset_test {
namespace {

std::optional<Json> readJson(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    return parseJson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace

TEST(WeightEquivalentsAssets, EverySupportedLocaleHasAFileLikeTheEnglishOne) {
    const QString folder = QStringLiteral(KORVELLA_WEIGHT_ASSETS);
    const auto english = readJson(folder + WeightEquivalents::englishFileName());
    ASSERT_TRUE(english && english->is_object());
    ASSERT_GE(english->size(), 10u);
    QSet<QString> expected;
    for (const AppLocale &locale : buildSupportedLocales()) {
        QString code = locale.languageCode;
        if (!locale.countryCode.isEmpty()) code += QLatin1Char('_') + locale.countryCode;
        const auto name = WeightEquivalents::fileNameFor(code);
        ASSERT_TRUE(name) << code.toStdString();
        expected.insert(*name);
        const auto file = readJson(folder + *name);
        ASSERT_TRUE(file) << name->toStdString() << " is not JSON";
        ASSERT_TRUE(file->is_object()) << name->toStdString();
        EXPECT_EQ(file->size(), english->size()) << name->toStdString();
        QSet<QString> keys;
        for (const auto &[key, value] : file->items()) {
            EXPECT_FALSE(key.empty()) << name->toStdString();
            keys.insert(QString::fromStdString(key));
            EXPECT_TRUE(value.is_number() && value.get<double>() > 0) << name->toStdString() << " " << key;
        }
        EXPECT_EQ(keys.size(), qsizetype(file->size())) << name->toStdString() << " repeats a name";
        // The same objects weigh the same in every language.
        for (std::size_t i = 0; i < file->size() && i < english->size(); ++i) {
            auto a = file->items().begin();
            auto b = english->items().begin();
            std::advance(a, std::ptrdiff_t(i));
            std::advance(b, std::ptrdiff_t(i));
            EXPECT_EQ(a.value(), b.value()) << name->toStdString() << " entry " << i;
        }
    }
    EXPECT_EQ(expected.size(), 48);
    const QStringList onDisk = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files);
    EXPECT_EQ(QSet<QString>(onDisk.begin(), onDisk.end()), expected);
}

TEST(WeightEquivalentsAssets, ThePackagedFilesAreTheSourceFiles) {
    const QString name = *WeightEquivalents::fileNameFor(QStringLiteral("pt_BR"));
    QFile packaged(WeightEquivalents::kFolder + name);
    QFile source(QStringLiteral(KORVELLA_WEIGHT_ASSETS) + name);
    ASSERT_TRUE(packaged.open(QIODevice::ReadOnly));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(packaged.readAll(), source.readAll());
}

}  // namespace korvella::test::weight_equivalents_asset_test
