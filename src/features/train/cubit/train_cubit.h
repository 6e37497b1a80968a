#pragma once

// The train hub's small state holder: the page view's position (0 History,
// 1 Workout, 2 Exercises; fractional while swiping), which pages read to move
// their floating parts with the swipe; whether the shown route is the
// section's base page (the tab bar shows and the pages swipe only then); and
// the hub's three tabs.

#include "core/cubit.h"
#include "navigation/train_page_protocol.h"
#include "ui/icons/icon_fonts.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

struct TrainState {
    double page = 1.0;
    bool isInSectionBase = true;
    bool operator==(const TrainState &) const = default;
};

class TrainCubit : public Cubit<TrainState>, public TrainPageProtocol {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the train hub's route")
    KORVELLA_STATE_PROPERTY(double, page, s.page)
    KORVELLA_STATE_PROPERTY(bool, isInSectionBase, s.isInSectionBase)
    // The tab bar: shown and touchable, and the pages swipe, only at a
    // section's base page.
    KORVELLA_STATE_PROPERTY(double, tabBarOpacity, s.isInSectionBase ? 1.0 : 0.0)
    KORVELLA_STATE_PROPERTY(bool, swipeEnabled, s.isInSectionBase)
    // Per tab: {"title", "icon"} (the title with its first letter upper-cased).
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(bool pageViewAttached READ pageViewAttached NOTIFY pageViewAttachedChanged)

public:
    static constexpr double kInitialPage = 1.0;

    explicit TrainCubit(QObject *parent = nullptr);
    ~TrainCubit() override;

    // The page view is known: its positions are published from now on.
    // Later calls change nothing.
    Q_INVOKABLE void attachPageView();
    bool pageViewAttached() const { return attached_; }
    // The page view's position changed (ignored before it is attached).
    Q_INVOKABLE void pagePositionChanged(double page);
    void setInSectionBase(bool inBase);

    double trainPage() const override { return state().page; }
    QMetaObject::Connection listenToTrainPage(QObject *context, std::function<void(double)> listener) override;

    QVariantList tabs() const;
    // The tabs' icons: a clock turning back, a dumbbell, a running figure.
    static IconGlyph tabIcon(int index);

Q_SIGNALS:
    // The titles follow the language.
    void tabsChanged();
    void pageViewAttachedChanged();

protected:
    void onClose() override;

private:
    bool attached_ = false;
};

}  // namespace korvella
