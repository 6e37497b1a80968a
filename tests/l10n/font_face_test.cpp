// The face the app draws its texts with follows the language of the catalogue:
// Japanese, Korean and Chinese each name their own Noto Sans CJK face, and a
// label under the root window's default font is drawn with it.
#include "l10n/translations.h"
#include "ui/font_face.h"

#include "support/view_harness.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace font_face_test {

using namespace korvella;
using namespace Qt::StringLiterals;

namespace {
// Puts the app's catalogue back as it starts, whatever a test switched to.
struct StartLanguage {
    ~StartLanguage() { setTranslations(AppLocalizationsEnUs()); }
};

const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Controls
import Korvella
ApplicationWindow {
    width: 200; height: 100
    font.family: FontFace.family
    Label { objectName: "label"; text: "体重 체중" }
}
)";

QFont labelFont(const test::ViewHarness &view) {
    QQuickItem *label = view.item(u"label"_s);
    return label ? label->property("font").value<QFont>() : QFont();
}
}  // namespace

TEST(FontFace, FamilyForEachLocaleName) {
    const std::pair<const char16_t *, const char16_t *> rows[] = {
        {u"ja", u"Noto Sans CJK JP"}, {u"ko", u"Noto Sans CJK KR"},      {u"zh", u"Noto Sans CJK SC"},
        {u"zh_Hans", u"Noto Sans CJK SC"}, {u"zh_Hant", u"Noto Sans CJK TC"}, {u"en", u"Default"},
        {u"en_US", u"Default"},          {u"fr_CA", u"Default"},          {u"hi", u"Default"},
        {u"", u"Default"},
    };
    for (const auto &[locale, family] : rows)
        EXPECT_EQ(FontFace::familyFor(QString::fromUtf16(locale), u"Default"_s), QStringView(family))
            << QString::fromUtf16(locale).toStdString();
}

TEST(FontFace, LabelIsDrawnWithTheFaceOfTheLanguage) {
    for (const char *face : {"Noto Sans CJK JP", "Noto Sans CJK KR"})
        ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(face))) << face << " is not installed: run scripts/setup";
    StartLanguage restore;
    const QString startFamily = QGuiApplication::font().family();
    test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(kWindow));
    ASSERT_NE(view.item(u"label"_s), nullptr);
    EXPECT_EQ(labelFont(view).family(), startFamily);

    const std::pair<AppLocalizations, const char16_t *> steps[] = {
        {AppLocalizationsJa(), u"Noto Sans CJK JP"},
        {AppLocalizationsKo(), u"Noto Sans CJK KR"},
        {AppLocalizationsJa(), u"Noto Sans CJK JP"},
    };
    for (const auto &[catalogue, face] : steps) {
        setTranslations(catalogue);
        const QFont font = labelFont(view);
        EXPECT_EQ(font.family(), QStringView(face)) << catalogue.localeName().toStdString();
        // The face the font resolves to is the one named, not a fallback.
        EXPECT_EQ(QFontInfo(font).family(), QStringView(face)) << catalogue.localeName().toStdString();
    }

    setTranslations(AppLocalizationsEn());
    EXPECT_EQ(labelFont(view).family(), startFamily);
}

}  // namespace font_face_test
