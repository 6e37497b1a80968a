// The app frame: its supported locales, its theme and screen-size setup, the
// progress overlay, the frame builder's language steps and, headless, the
// stacking and direction of its layers.

#include "core/extensions.h"
#include "core/relative_time.h"
#include "frame_fixture.h"
#include "support/view_harness.h"
#include "ui/screen_scale.h"
#include "ui/theme/app_theme.h"

#include <QQmlComponent>

#include <gtest/gtest.h>

#include <algorithm>

namespace app_frame_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

TEST(SupportedLocales, FortyEightInTheirOrder) {
    const std::vector<AppLocale> locales = buildSupportedLocales();
    ASSERT_EQ(locales.size(), 48u);
    QStringList names;
    for (const AppLocale &l : locales) {
        names << (l.countryCode.isEmpty() ? l.languageCode : l.languageCode + QLatin1Char('-') + l.countryCode);
        EXPECT_TRUE(l.scriptCode.isEmpty());
    }
    EXPECT_EQ(names.join(QLatin1Char(' ')),
              QStringLiteral("en ar ar-SA ar-EG ca cs da de de-DE el en-AU en-CA en-GB en-US es es-ES es-MX fi fr "
                             "fr-CA fr-FR he hi hr hu id it ja ko ms nl nl-NL no pl pt pt-BR pt-PT ro ru sk sv th "
                             "tr uk vi zh zh-Hans zh-Hant"));
    // The script of the last two sits in the country position.
    EXPECT_EQ(locales[46], (AppLocale{QStringLiteral("zh"), QString(), QStringLiteral("Hans")}));
    EXPECT_EQ(locales[47].countryCode, QStringLiteral("Hant"));
    EXPECT_EQ(names.removeDuplicates(), 0);
}

TEST(AppTheme, DarkSchemeFromBlueAndItsLightenedBlue) {
    const ColorScheme &s = AppTheme::scheme();
    const double blueHue = TonalPalette::lchOf(AppTheme::seed()).hue;
    const auto tone = [](const QColor &c) { return TonalPalette::lchOf(c).lightness; };
    // Dark: light accents on dark surfaces.
    EXPECT_NEAR(tone(s.primary), 80, 0.5);
    EXPECT_NEAR(tone(s.onPrimary), 20, 0.5);
    EXPECT_NEAR(tone(s.surface), 10, 0.5);
    EXPECT_NEAR(tone(s.onSurface), 90, 0.5);
    EXPECT_NEAR(tone(s.inverseSurface), 90, 0.5);
    EXPECT_LT(TonalPalette::lchOf(s.surface).chroma, 5);
    // Every role of the primary palette keeps the blue's hue.
    for (const QColor &c : {s.primary, s.onPrimary, s.primaryContainer, s.inversePrimary})
        EXPECT_NEAR(TonalPalette::lchOf(c).hue, blueHue, 2.0) << c.name().toStdString();
    EXPECT_EQ(s.secondary, ColorBrightness::lighten(QColor(0x21, 0x96, 0xF3), 0.1));
    EXPECT_NE(s.secondary, s.primary);

    AppTheme theme;
    EXPECT_TRUE(theme.dark());
    EXPECT_FALSE(theme.splash());
    EXPECT_EQ(theme.splashColor().alpha(), 0);
    EXPECT_EQ(theme.highlightColor().alpha(), 0);
    EXPECT_EQ(theme.changeDurationMs(), 200);
}

TEST(AppTheme, ToneLowersChromaOnlyAsFarAsTheScreenNeeds) {
    // A vivid blue cannot be shown at tone 95: the chroma gives way, the hue
    // and tone stay.
    const TonalPalette vivid(280, 120);
    for (double t : {5.0, 50.0, 95.0}) {
        const TonalPalette::Lch lch = TonalPalette::lchOf(vivid.tone(t));
        EXPECT_NEAR(lch.lightness, t, 0.5) << t;
        EXPECT_LT(lch.chroma, 120) << t;
        EXPECT_NEAR(lch.hue, 280, 3) << t;
    }
    // A grey palette is a plain grey ramp.
    EXPECT_EQ(TonalPalette(0, 0).tone(100), QColor(Qt::white));
    EXPECT_EQ(TonalPalette(0, 0).tone(0), QColor(Qt::black));
}

TEST(ScreenScaleSetup, FactorsUnderTheFramesSetup) {
    const struct {
        const char *name;
        QSizeF screen;
        bool minTextAdapt, splitScreen;
        double width, height, font;
    } cases[] = {
        {"design size", {360, 690}, true, false, 1, 1, 1},
        {"desktop window: fonts by the width", {390, 844}, true, false, 390.0 / 360, 844.0 / 690, 390.0 / 360},
        {"wide and short: fonts by the height", {720, 690}, true, false, 2, 1, 1},
        {"without minimum text adaptation", {720, 690}, false, false, 2, 1, 2},
        {"split screen counts at least 700 high", {360, 345}, true, true, 1, 700.0 / 690, 1},
        {"no split screen: the real height", {360, 345}, true, false, 1, 0.5, 0.5},
    };
    for (const auto &c : cases) {
        const auto f = ScreenScale::factorsFor(
            c.screen, ScreenScale::Setup{.minTextAdapt = c.minTextAdapt, .splitScreenMode = c.splitScreen});
        EXPECT_DOUBLE_EQ(f.width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(f.height, c.height) << c.name;
        EXPECT_DOUBLE_EQ(f.font, c.font) << c.name;
    }
}

TEST(ScreenScaleSetup, AttachedScalesFollowANewSetup) {
    const ScreenScale::Setup before = ScreenScale::setup();
    ScreenScale::setUp({});
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        Item { Text { objectName: "label"; font.pixelSize: 10 * ScreenScale.fontFactor; text: "x" } })"));
    view.resize(720, 690);
    EXPECT_EQ(view.property(QStringLiteral("label"), "font").value<QFont>().pixelSize(), 20);
    ScreenScale::setUp({.minTextAdapt = true});
    EXPECT_EQ(view.property(QStringLiteral("label"), "font").value<QFont>().pixelSize(), 10);
    ScreenScale::setUp(before);
}

class ProgressOverlayTest : public PrefsOnVirtualTimeTest {};

TEST_F(ProgressOverlayTest, LoadingStaysTheOthersGoByThemselves) {
    ProgressOverlayController overlay(&time);
    overlay.show(ProgressOverlayStyle::loading, QStringLiteral("Loading"));
    EXPECT_TRUE(overlay.shown());
    EXPECT_TRUE(overlay.showsSpinner());
    EXPECT_TRUE(overlay.blocksInput());
    time.advance(10s);
    EXPECT_TRUE(overlay.shown());

    const struct {
        ProgressOverlayStyle style;
        bool mark, toast;
    } cases[] = {{ProgressOverlayStyle::success, true, false},
                 {ProgressOverlayStyle::failure, true, false},
                 {ProgressOverlayStyle::toast, false, true}};
    for (const auto &c : cases) {
        overlay.show(c.style, QStringLiteral("Done"));
        EXPECT_EQ(overlay.showsMark(), c.mark);
        EXPECT_EQ(overlay.toast(), c.toast);
        EXPECT_FALSE(overlay.showsSpinner());
        EXPECT_FALSE(overlay.blocksInput());
        EXPECT_EQ(overlay.mark().glyph.isEmpty(), !c.mark);
        time.advance(ProgressOverlayController::kDisplayDuration - 1ms);
        EXPECT_TRUE(overlay.shown());
        time.advance(1ms);
        EXPECT_FALSE(overlay.shown());
    }

    // A loading shown over a toast is not taken down by the toast's timer.
    overlay.show(ProgressOverlayStyle::toast, QStringLiteral("Saved"));
    overlay.show(ProgressOverlayStyle::loading, QStringLiteral("Loading"));
    time.advance(5s);
    EXPECT_TRUE(overlay.shown());
    overlay.dismiss();
    EXPECT_FALSE(overlay.shown());
    EXPECT_FALSE(overlay.blocksInput());
}

TEST_F(ProgressOverlayTest, QmlAndCppShareTheEnginesOverlay) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import Korvella
        Item {
            function toast(text) { ProgressOverlayController.showToast(text) }
            ProgressOverlay { objectName: "overlay"; anchors.fill: parent; controller: ProgressOverlayController }
        })"));
    ProgressOverlayController *overlay = ProgressOverlayController::of(view.engine());
    EXPECT_EQ(overlay->parent(), &view.engine());
    QMetaObject::invokeMethod(view.root(), "toast", Q_ARG(QVariant, QStringLiteral("Saved")));
    EXPECT_TRUE(overlay->shown());
    EXPECT_EQ(view.text(QStringLiteral("progressOverlayText")), QStringLiteral("Saved"));
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("progressOverlayCard"), "opacity", 1.0));
    EXPECT_FALSE(view.isVisible(QStringLiteral("progressOverlayBlocker")));

    overlay->show(ProgressOverlayStyle::loading, QStringLiteral("Loading"));
    EXPECT_TRUE(view.isVisible(QStringLiteral("progressOverlaySpinner")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("progressOverlayBlocker")));
    overlay->dismiss();
    ASSERT_TRUE(view.waitForProperty(QStringLiteral("progressOverlayCard"), "visible", false));
}

class AppFrameTest : public FrameFixture {};

TEST_F(AppFrameTest, EveryBuildBringsTheLanguageServicesInLine) {
    ASSERT_FALSE(RelativeTime::hasLocaleMessages(QStringLiteral("sk")));
    makeFrame(QStringLiteral("sk"));
    EXPECT_EQ(exercises.loadedLocales, (std::vector<QString>{QStringLiteral("sk")}));
    EXPECT_EQ(feedback.languages, QStringList{QStringLiteral("sk")});
    EXPECT_EQ(authServicesMade, 1);
    EXPECT_EQ(backend->languageCode(), QStringLiteral("sk"));
    EXPECT_TRUE(RelativeTime::hasLocaleMessages(QStringLiteral("sk")));
    EXPECT_EQ(frame->supportedLocales().size(), 48u);
    EXPECT_EQ(frame->title(), QStringLiteral("Korvella"));
    // Sizes follow the 360 x 690 design, fonts adapt to the smaller factor.
    EXPECT_EQ(ScreenScale::setup(), (ScreenScale::Setup{.minTextAdapt = true, .splitScreenMode = false}));

    // A new app state (Brazilian Portuguese) builds again: the catalogue of
    // the full locale, the base language elsewhere, a new authentication
    // service.
    setLanguage(QStringLiteral("pt-BR"));
    EXPECT_EQ(exercises.loadedLocales, (std::vector<QString>{QStringLiteral("sk"), QStringLiteral("pt_BR")}));
    EXPECT_EQ(feedback.languages, (QStringList{QStringLiteral("sk"), QStringLiteral("pt")}));
    EXPECT_EQ(authServicesMade, 2);
    EXPECT_EQ(backend->languageCode(), QStringLiteral("pt"));
    EXPECT_EQ(frame->buildCount(), 2);

    // English registers no relative-time set of its own.
    setLanguage(QStringLiteral("en"));
    EXPECT_EQ(feedback.languages.last(), QStringLiteral("en"));
    EXPECT_FALSE(RelativeTime::hasLocaleMessages(QStringLiteral("en")));
}

namespace {

// Where an item is drawn among its siblings: by z, then by order.
int paintRank(const QQuickItem *item) {
    QList<QQuickItem *> siblings = item->parentItem()->childItems();
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    return int(siblings.indexOf(const_cast<QQuickItem *>(item)));
}

// Whether `upper` is drawn above `lower`: compared at the first ancestors
// they do not share.
bool drawnAbove(const QQuickItem *upper, const QQuickItem *lower) {
    QList<const QQuickItem *> upperChain;
    for (const QQuickItem *i = upper; i; i = i->parentItem()) upperChain.prepend(i);
    QList<const QQuickItem *> lowerChain;
    for (const QQuickItem *i = lower; i; i = i->parentItem()) lowerChain.prepend(i);
    qsizetype at = 0;
    while (at < upperChain.size() && at < lowerChain.size() && upperChain[at] == lowerChain[at]) ++at;
    if (at == upperChain.size() || at == lowerChain.size()) return at == lowerChain.size();
    return paintRank(upperChain[at]) > paintRank(lowerChain[at]);
}

const char *const kLayers[] = {"contentLayer", "chromeLayer", "coachLayer", "keyboardLayer", "alertLayer",
                               "celebrationLayer"};

}  // namespace

TEST_F(AppFrameTest, LayersStackInOrderUnderTheProgressOverlay) {
    makeFrame(QStringLiteral("en"));
    ASSERT_FALSE(overlayKey.isMounted());
    auto owned = std::make_unique<ViewHarness>();
    ViewHarness &view = *owned;
    ASSERT_TRUE(view.load(QStringLiteral("shell/frame/AppFrame.qml"), {{QStringLiteral("app"), QVariant::fromValue(frame.get())}}));
    EXPECT_TRUE(overlayKey.isMounted());
    EXPECT_EQ(overlayKey.navigator(), view.item(QStringLiteral("overlayNavigator")));

    // Alert over keyboard over coach over chrome over content.
    for (std::size_t i = 1; i < std::size(kLayers); ++i) {
        const QQuickItem *upper = view.item(QString::fromLatin1(kLayers[i]));
        const QQuickItem *lower = view.item(QString::fromLatin1(kLayers[i - 1]));
        ASSERT_TRUE(upper && lower) << kLayers[i];
        EXPECT_TRUE(drawnAbove(upper, lower)) << kLayers[i] << " over " << kLayers[i - 1];
    }
    EXPECT_TRUE(drawnAbove(view.item(QStringLiteral("routedContent")), view.item(QStringLiteral("contentLayer"))));
    // The coach and the keyboard have no views yet.
    EXPECT_EQ(view.property(QStringLiteral("coachView"), "item").value<QObject *>(), nullptr);
    EXPECT_EQ(view.property(QStringLiteral("workoutKeyboardView"), "item").value<QObject *>(), nullptr);
    // The progress overlay is above everything, the open pie menu above every
    // layer of the canvas, the alert among them.
    const QQuickItem *progress = view.item(QStringLiteral("progressOverlay"));
    const QQuickItem *pie = view.item(QStringLiteral("pieMenu"));
    ASSERT_TRUE(progress && pie);
    EXPECT_TRUE(drawnAbove(pie, view.item(QStringLiteral("alertPage"))));
    EXPECT_EQ(pie->parentItem(), view.item(QStringLiteral("radialMenuLayer")));
    for (const char *layer : kLayers) EXPECT_TRUE(drawnAbove(progress, view.item(QString::fromLatin1(layer)))) << layer;
    EXPECT_TRUE(drawnAbove(progress, pie));
    // The platform's permission questions are above all the app draws.
    const QQuickItem *prompt = view.item(QStringLiteral("permissionPrompt"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(drawnAbove(prompt, progress));
    EXPECT_TRUE(drawnAbove(prompt, pie));

    // A registered coach view fills layer 3.
    frame->registerCoachView(QUrl(QStringLiteral("qrc:/qt/qml/Korvella/ui/Skeleton.qml")));
    ASSERT_TRUE(view.waitUntil([&] { return view.property(QStringLiteral("coachView"), "item").value<QObject *>(); }));

    // The overlay key goes with the frame's view.
    owned.reset();
    EXPECT_FALSE(overlayKey.isMounted());
}

TEST_F(AppFrameTest, EveryLayerFollowsTheTextDirection) {
    makeFrame(QStringLiteral("en"));
    navigation.updateRoute(QStringLiteral("/train-route"), QStringLiteral("TrainRoute"));
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("shell/frame/AppFrame.qml"), {{QStringLiteral("app"), QVariant::fromValue(frame.get())}}));
    const auto homeIsRightOfCompass = [&] {
        const QQuickItem *home = view.item(QStringLiteral("homeButton"));
        const QQuickItem *compass = view.item(QStringLiteral("compassButton"));
        return home && compass && home->mapToScene({0, 0}).x() > compass->mapToScene({0, 0}).x();
    };
    const auto layersRightToLeft = [&](bool expected) {
        for (const char *layer : kLayers)
            EXPECT_EQ(view.property(QString::fromLatin1(layer), "rightToLeft").toBool(), expected) << layer;
    };
    layersRightToLeft(false);
    EXPECT_FALSE(homeIsRightOfCompass());

    setLanguage(QStringLiteral("ar"));
    layersRightToLeft(true);
    EXPECT_TRUE(frame->chrome()->rightToLeft());
    ASSERT_TRUE(view.waitUntil(homeIsRightOfCompass));

    setLanguage(QStringLiteral("de"));
    layersRightToLeft(false);
    ASSERT_TRUE(view.waitUntil([&] { return !homeIsRightOfCompass(); }));
}

}  // namespace app_frame_test
