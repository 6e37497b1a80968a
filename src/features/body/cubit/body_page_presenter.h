#pragma once

// What the body page shows around its three sub-pages (weight, measurements,
// photos): the tab bar, shown, touchable and swiping only while the section
// shows one of its base pages; each tab, enabled only when its route has a
// page; and the tab the page opens on (weight once its page exists, else
// measurements).

#include "core/cubit.h"
#include "ui/icons/icon_fonts.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

struct BodyPageState {
    bool isInSectionBase = true;
    bool operator==(const BodyPageState &) const = default;
};

class BodyPagePresenter : public Cubit<BodyPageState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the body page's route")
    KORVELLA_STATE_PROPERTY(bool, isInSectionBase, s.isInSectionBase)
    KORVELLA_STATE_PROPERTY(double, tabBarOpacity, s.isInSectionBase ? 1.0 : 0.0)
    KORVELLA_STATE_PROPERTY(bool, swipeEnabled, s.isInSectionBase)
    // Per tab: {"title", "icon", "enabled"}.
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(int initialTab READ initialTab CONSTANT)
    // The tab bar's fade and the tabs' page animation, in ms.
    Q_PROPERTY(int tabBarFadeMs READ tabBarFadeMs CONSTANT)
    Q_PROPERTY(int tabAnimationMs READ tabAnimationMs CONSTANT)
public:
    static constexpr int kWeightTab = 0;
    static constexpr int kMeasurementsTab = 1;
    static constexpr int kPhotosTab = 2;

    // `hasPage` tells whether a route name has a registered page.
    explicit BodyPagePresenter(std::function<bool(const QString &)> hasPage, QObject *parent = nullptr);
    ~BodyPagePresenter() override;

    // The sub-pages' routes in page order.
    static QStringList tabRoutes();
    // Weight when its page exists, else measurements.
    static int initialTabFor(const std::function<bool(const QString &)> &hasPage);

    void setInSectionBase(bool inBase);
    QVariantList tabs() const;
    int initialTab() const { return initialTab_; }
    Q_INVOKABLE bool tabEnabled(int index) const;
    int tabBarFadeMs() const { return 300; }
    int tabAnimationMs() const { return 400; }

    // A weighing scale, a ruler, a camera.
    static IconGlyph tabIcon(int index);

Q_SIGNALS:
    void tabsChanged();

private:
    std::vector<bool> enabled_;
    int initialTab_ = kMeasurementsTab;
};

}  // namespace korvella
