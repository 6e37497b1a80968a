#include "ui/icons/icon_fonts.h"
#include "features/body/cubit/body_icons.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtGui/QFontDatabase>
#include <QtGui/QRawFont>

namespace icon_fonts_test {

using namespace korvella;

namespace {
QRawFont embedded(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QRawFont(f.readAll(), 20);
}
}  // namespace

TEST(IconFonts, EmbeddedFontsHoldTheGlyphsTheAppDraws) {
    const QRawFont solid = embedded(IconFonts::solidFontPath);
    const QRawFont regular = embedded(IconFonts::regularFontPath);
    const QRawFont material = embedded(IconFonts::materialFontPath);
    ASSERT_TRUE(solid.isValid() && regular.isValid() && material.isValid());
    for (char32_t cp : {icons::house, icons::stop, icons::chevronLeft, icons::chevronRight, icons::chartPie,
                        icons::dumbbell, icons::trophy, icons::weightScale, icons::gear, icons::comment})
        EXPECT_TRUE(solid.supportsCharacter(uint(cp))) << std::hex << uint(cp);
    // The body screens' glyphs.
    for (char32_t cp : body_icons::solid) EXPECT_TRUE(solid.supportsCharacter(uint(cp))) << std::hex << uint(cp);
    for (char32_t cp : body_icons::regular) EXPECT_TRUE(regular.supportsCharacter(uint(cp))) << std::hex << uint(cp);
    EXPECT_TRUE(regular.supportsCharacter(uint(icons::compass)));
    EXPECT_TRUE(solid.supportsCharacter(uint(icons::bodyTracking)));
    // The home cards' glyphs.
    for (char32_t cp : {icons::breakfastDining, icons::lunchDining, icons::dinnerDining, icons::fastfood,
                        icons::localDrink, icons::trendingDown, icons::trendingUp, icons::flag,
                        icons::chevronRightMaterial, icons::personOutline, icons::accessibility})
        EXPECT_TRUE(material.supportsCharacter(uint(cp))) << std::hex << uint(cp);
    for (char32_t cp : {icons::settings, icons::supportAgent, icons::restaurant})
        EXPECT_TRUE(material.supportsCharacter(uint(cp))) << std::hex << uint(cp);
    EXPECT_EQ(solid.familyName(), IconFonts::fontAwesomeFamily);
    EXPECT_EQ(material.familyName(), IconFonts::materialFamily);
}

TEST(IconFonts, RegisteredWithTheApplication) {
    ASSERT_TRUE(IconFonts::ensureLoaded());
    EXPECT_TRUE(QFontDatabase::families().contains(IconFonts::fontAwesomeFamily));
    EXPECT_TRUE(QFontDatabase::families().contains(IconFonts::materialFamily));
    const IconGlyph house = IconFonts::icon(IconStyle::solid, icons::house);
    EXPECT_EQ(house.glyph, QString(QChar(0xE3AF)));
    EXPECT_EQ(house.weight, 900);
    EXPECT_EQ(IconFonts::icon(IconStyle::regular, icons::compass).weight, 400);
}

}  // namespace icon_fonts_test
