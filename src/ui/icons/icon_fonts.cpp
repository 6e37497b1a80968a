#include "ui/icons/icon_fonts.h"

#include <algorithm>
#include <iterator>

#include "core/korvella_logger.h"

#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

namespace korvella {

bool IconFonts::ensureLoaded() {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return false;
    static const bool loaded = [] {
        bool ok = true;
        for (const QString &path : {solidFontPath, regularFontPath, brandsFontPath, materialFontPath}) {
            if (QFontDatabase::addApplicationFont(path) < 0) {
                KorvellaLogger::log(QStringLiteral("[IconFonts] cannot load ") + path, EKorvellaLoggerLevels::error);
                ok = false;
            }
        }
        return ok;
    }();
    return loaded;
}

IconGlyph IconFonts::icon(IconStyle style, char32_t codePoint, int size) {
    // A view whose model is the first to ask for a glyph (a page shown on
    // its own) draws it from the icon fonts too, not as a missing glyph.
    ensureLoaded();
    // Regular glyphs the free set lacks are drawn with their solid form.
    static constexpr char32_t regularOnlyInPro[] = {0xF030 /* camera */};
    if (style == IconStyle::regular && std::ranges::find(regularOnlyInPro, codePoint) != std::end(regularOnlyInPro))
        style = IconStyle::solid;
    IconGlyph made;
    made.glyph = QString::fromUcs4(&codePoint, 1);
    made.size = size;
    switch (style) {
    case IconStyle::solid:
        made.family = fontAwesomeFamily;
        made.weight = 900;
        break;
    case IconStyle::regular:
        made.family = fontAwesomeFamily;
        made.weight = 400;
        break;
    case IconStyle::brands:
        made.family = fontAwesomeBrandsFamily;
        made.weight = 400;
        break;
    case IconStyle::material:
        made.family = materialFamily;
        made.weight = 400;
        break;
    }
    return made;
}

}  // namespace korvella
