// The muscle map's views, headless: the layers the figure places, the
// transforms that zoom and shift it without a new layout, a layer repainted
// alone, and the icon's tile. Pictures for a person land in the screenshots
// folder.

#include "ui/muscle_view_components/muscle_icon_canvas.h"
#include "ui/muscle_view_components/muscle_layer.h"
#include "support/view_harness.h"

#include <QPainter>
#include <QQuickItem>
#include <QVector3D>

#include <gtest/gtest.h>

#include <map>

namespace muscle_map_views_test {

using korvella::MuscleIconCanvas;
using korvella::MuscleLayer;
using korvella::test::ViewHarness;

// The layers in the item tree under `root`.
std::vector<MuscleLayer *> allLayers(QQuickItem *root) {
    std::vector<MuscleLayer *> out;
    if (auto *l = qobject_cast<MuscleLayer *>(root)) out.push_back(l);
    for (QQuickItem *child : root->childItems()) {
        const auto below = allLayers(child);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

std::map<QString, MuscleLayer *> layersOf(QObject *root) {
    std::map<QString, MuscleLayer *> out;
    for (MuscleLayer *l : allLayers(qobject_cast<QQuickItem *>(root))) out[l->painterName()] = l;
    return out;
}

TEST(MuscleMapViews, PlacesTheLayersAndRepaintsOnlyTheOneThatChanged) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    color: "#14142B"
    property var frequencies: [["abs", 1.0]]
    MuscleView {
        objectName: "figure"
        width: 300
        height: 500
        normalizedMuscleFrequencies: parent.frequencies
    }
}
)"));
    view.waitUntil([&] { return layersOf(view.root()).size() == 11; });
    auto layers = layersOf(view.root());
    ASSERT_EQ(layers.size(), 11u);
    auto *box = view.item(QStringLiteral("paintHolder"));
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->width(), 265.625);
    EXPECT_DOUBLE_EQ(box->height(), 500);
    EXPECT_DOUBLE_EQ(box->x(), (300 - 265.625) / 2);
    EXPECT_EQ(layers[QStringLiteral("FrontAbsMusclePainter")]->fillColor().rgba(), 0xFFFF9800u);
    EXPECT_EQ(layers[QStringLiteral("FrontChestMusclePainter")]->fillColor().rgba(), 0xFF9E9E9Eu);

    std::map<QString, int> before;
    for (auto &[name, l] : layers) before[name] = l->repaintRequests();
    view.root()->setProperty("frequencies", QVariantList{QVariantList{QStringLiteral("abs"), 1.0},
                                                         QVariantList{QStringLiteral("chest"), 1.0}});
    QCoreApplication::processEvents();
    for (auto &[name, l] : layers) {
        const int added = l->repaintRequests() - before[name];
        EXPECT_EQ(added, name == QStringLiteral("FrontChestMusclePainter") ? 1 : 0) << name.toStdString();
    }
    EXPECT_EQ(layers[QStringLiteral("FrontChestMusclePainter")]->fillColor().rgba(), 0xFFFF9800u);
}

TEST(MuscleMapViews, ZoomAndShiftAreTransformsOfAnUnchangedLayout) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
MuscleView {
    width: 5312.5
    height: 10000
    moveY: 10
}
)"));
    auto *root = qobject_cast<QQuickItem *>(view.root());
    root->setSize(QSizeF(5312.5, 10000));  // a figure asked for at 10,000 px
    QCoreApplication::processEvents();
    auto *box = view.item(QStringLiteral("paintHolder"));
    ASSERT_NE(box, nullptr);
    const QRectF before(box->position(), box->size());
    EXPECT_EQ(before, QRectF(0, 0, 5312.5, 10000));
    root->setProperty("zoomFactor", 2.0);
    root->setProperty("moveY", 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(QRectF(box->position(), box->size()), before);
    auto *zoom = root->findChild<QObject *>(QStringLiteral("muscleViewZoom"));
    auto *shift = root->findChild<QObject *>(QStringLiteral("muscleViewShift"));
    ASSERT_TRUE(zoom && shift);
    EXPECT_DOUBLE_EQ(zoom->property("xScale").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(zoom->property("origin").value<QVector3D>().y(), 5000);
    EXPECT_DOUBLE_EQ(shift->property("y").toDouble(), 40);
    // the layers paint a bounded texture, scaled up
    const auto layers = allLayers(root);
    EXPECT_EQ(layers.size(), 11u);
    for (MuscleLayer *l : layers) {
        EXPECT_LE(std::max(l->textureSize().width(), l->textureSize().height()), MuscleLayer::kMaxTextureSide);
    }
    view.window()->grabWindow();  // draws without failing
}

TEST(MuscleMapViews, IconTileFitsTheFigureAndSkipsAnEmptyTile) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Row {
    MuscleIcon { objectName: "chestIcon"; primaryMuscles: ["chest"]; size: 50 }
    MuscleIcon { objectName: "wideIcon"; primaryMuscles: ["cardio"]; size: 50; tileWidth: 70 }
    MuscleIcon { objectName: "emptyIcon"; primaryMuscles: ["abs"]; size: 0 }
    MuscleIcon { objectName: "negativeIcon"; primaryMuscles: ["abs"]; size: -10; tileHeight: 0 }
}
)"));
    auto *chest = view.item(QStringLiteral("chestIcon"));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->size(), QSizeF(50, 50));
    auto *canvas = chest->findChild<MuscleIconCanvas *>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->figureBox(), QRectF(11.71875, 0, 26.5625, 50));
    EXPECT_DOUBLE_EQ(canvas->zoom(), 2.5);
    EXPECT_DOUBLE_EQ(canvas->cornerRadius(), 20);
    auto *wide = view.item(QStringLiteral("wideIcon"));
    EXPECT_EQ(wide->size(), QSizeF(70, 50));
    EXPECT_EQ(wide->findChild<MuscleIconCanvas *>()->shownPerspective(), QStringLiteral("cardio"));
    EXPECT_EQ(view.item(QStringLiteral("emptyIcon"))->size(), QSizeF(0, 0));
    EXPECT_DOUBLE_EQ(view.item(QStringLiteral("negativeIcon"))->height(), 0);
    // a tile of size 0 or less paints nothing and does not fail
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    MuscleIconCanvas::paintTile(p, QSizeF(0, 0), canvas->view(), 20);
    MuscleIconCanvas::paintTile(p, QSizeF(-4, 10), canvas->view(), 20);
    p.end();
    EXPECT_EQ(image.pixel(5, 5), 0u);
    view.window()->grabWindow();
}

// The cards' figure: dark blue base unless the card gives one, white 1.2
// strokes at zoom 1.0, and the card's groups, frequencies and opacity passed on.
TEST(MuscleMapViews, CardFigureKeepsItsFixedLookAndPassesTheCardsValues) {
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Row {
    MuscleContainer { objectName: "plain"; width: 100; height: 200 }
    MuscleContainer {
        objectName: "workout"; width: 100; height: 200; perspective: "back"; verticalShift: 10
        muscleColor: "#FF3F3F7A"; primaryCategories: ["glutes", "triceps"]; secondaryCategories: ["lats"]
        highlightOpacity: 0.4
    }
    MuscleContainer {
        objectName: "heat"; width: 100; height: 200
        normalizedMuscleFrequencies: [["abs", 0.5]]; primaryCategories: ["chest"]
        highlightedPrimaryMuscleColor: "#FFF44336"
    }
}
)"));
    auto fillOf = [&](const char *container, const char *painter) {
        auto layers = layersOf(view.item(QString::fromLatin1(container)));
        MuscleLayer *l = layers[QString::fromLatin1(painter)];
        return l ? l->fillColor().rgba() : 0u;
    };
    view.waitUntil([&] {
        return layersOf(view.item(QStringLiteral("plain"))).size() == 11 &&
               layersOf(view.item(QStringLiteral("workout"))).size() == 12 &&
               layersOf(view.item(QStringLiteral("heat"))).size() == 11;
    });
    struct Case {
        const char *container, *painter;
        QRgb fill;
    };
    const Case cases[] = {
        {"plain", "FrontChestMusclePainter", 0xFF2D2D68},
        {"plain", "FrontOtherMusclePainter", 0xFF2D2D68},
        {"workout", "BackGlutesMusclePainter", 0x66FF9800},
        {"workout", "BackLatsMusclePainter", 0x66FFEB3B},
        {"workout", "BackCalvesMusclePainter", 0x663F3F7A},
        {"workout", "BackOtherMusclePainter", 0xFF3F3F7A},
        {"heat", "FrontAbsMusclePainter", 0x80F44336},
        {"heat", "FrontChestMusclePainter", 0xFF2D2D68},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(fillOf(c.container, c.painter), c.fill) << c.container << " " << c.painter;
    }
    for (const char *name : {"plain", "workout", "heat"}) {
        QQuickItem *container = view.item(QString::fromLatin1(name));
        for (MuscleLayer *l : allLayers(container)) {
            EXPECT_EQ(l->strokeColor().rgba(), 0xFFFFFFFFu) << name;
            EXPECT_DOUBLE_EQ(l->strokeWidth(), 1.2) << name;
        }
        auto *zoom = container->findChild<QObject *>(QStringLiteral("muscleViewZoom"));
        ASSERT_NE(zoom, nullptr);
        EXPECT_DOUBLE_EQ(zoom->property("xScale").toDouble(), 1.0) << name;
    }
    auto *shift = view.item(QStringLiteral("workout"))->findChild<QObject *>(QStringLiteral("muscleViewShift"));
    ASSERT_NE(shift, nullptr);
    EXPECT_DOUBLE_EQ(shift->property("y").toDouble(), 10);
}

// Pictures for a person: the three figures at 500 px in the default look,
// with a selection and in the description's style; an icon for every group
// that moves the icon's view.
TEST(MuscleMapViews, Pictures) {
    const QByteArray figures = R"(
import QtQuick
import Korvella
Rectangle {
    id: page
    color: "#14142B"
    property string style: "default"
    Row {
        spacing: 10
        Repeater {
            model: ["front", "back", "cardio"]
            MuscleView {
                required property string modelData
                width: 265.625
                height: 500
                perspective: modelData
                normalizedMuscleFrequencies: page.style === "selection"
                    ? [["chest", 1.0], ["abs", 0.6], ["quadriceps", 0.3], ["lats", 1.0], ["hamstrings", 0.8]] : []
                primaryMuscles: page.style === "description" ? ["chest", "glutes"] : []
                secondaryMuscles: page.style === "description" ? ["triceps", "shoulders"] : []
                muscleColor: page.style === "description" ? "transparent" : "#FF9E9E9E"
                highlightOpacity: page.style === "description" ? 0.65 : undefined
                strokeColor: page.style === "default" ? "black" : "white"
                strokeWidth: page.style === "description" ? 1.5 : 2.0
                moveY: page.style === "description" ? 10 : 0
            }
        }
    }
}
)";
    for (const char *style : {"default", "selection", "description"}) {
        ViewHarness view;
        ASSERT_TRUE(view.loadSource(figures));
        view.root()->setProperty("style", QString::fromLatin1(style));
        view.resize(820, 520);
        QCoreApplication::processEvents();
        view.screenshot(QStringLiteral("muscle_figures_%1").arg(QLatin1String(style)));
    }
    ViewHarness icons;
    ASSERT_TRUE(icons.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    color: "#14142B"
    Grid {
        x: 10
        y: 10
        columns: 4
        spacing: 10
        Repeater {
            model: ["abs", "cardio", "shoulders", "chest", "biceps", "forearms", "obliques", "quadriceps",
                    "traps", "triceps", "lats", "middle_back", "lower_back", "hamstrings", "glutes", "calves"]
            Rectangle {
                required property string modelData
                width: 50
                height: 50
                color: "black"
                radius: 25
                MuscleIcon { primaryMuscles: [parent.modelData]; size: 50 }
            }
        }
    }
}
)"));
    icons.resize(250, 250);
    QCoreApplication::processEvents();
    icons.screenshot(QStringLiteral("muscle_icons"));
}

}  // namespace muscle_map_views_test
