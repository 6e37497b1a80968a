#include "l10n/translations.h"

#include "support/view_harness.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace qml_catalogue_test {

using namespace korvella;
using namespace Qt::StringLiterals;

namespace {
// Puts the app's catalogue back as it starts, whatever a test switched to.
struct StartLanguage {
    ~StartLanguage() { setTranslations(AppLocalizationsEnUs()); }
};

// "review_nine_title" differs between American and British English.
const QByteArray kLabelView = R"(
import QtQuick
import Korvella
Item {
    Text {
        objectName: "label"
        text: Translations.current.text("review_nine_title")
    }
    Text {
        objectName: "locale"
        text: Translations.current.localeName
    }
}
)";
}  // namespace

TEST(QmlTranslations, StartsInAmericanEnglish) {
    test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(kLabelView));
    EXPECT_EQ(view.text(u"locale"_s), u"en_US"_s);
    EXPECT_EQ(view.text(u"label"_s), AppLocalizationsEnUs().review_nine_title());
}

TEST(QmlTranslations, LabelsFollowALanguageChange) {
    StartLanguage restore;
    test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(kLabelView));
    const QString american = view.text(u"label"_s);

    setTranslations(AppLocalizationsEnGb());
    EXPECT_EQ(view.text(u"locale"_s), u"en_GB"_s);
    EXPECT_EQ(view.text(u"label"_s), AppLocalizationsEnGb().review_nine_title());
    EXPECT_NE(view.text(u"label"_s), american);

    setTranslations(AppLocalizationsEnUs());
    EXPECT_EQ(view.text(u"label"_s), american);
}

TEST(QmlTranslations, UnknownKeyShowsItself) {
    test::ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Text { objectName: "label"; text: Translations.current.text("no_such_key") }
)"));
    EXPECT_EQ(view.text(u"label"_s), u"no_such_key"_s);
}

}  // namespace qml_catalogue_test
