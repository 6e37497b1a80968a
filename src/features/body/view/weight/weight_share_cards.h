#pragma once

// The milestone card and the journey summary card of the weight page, each
// with the share page it opens: what the card shows (title, segments, ring,
// status, count; or the journey's detail line), whether it shows at all, and
// the push of its share route. A share control is enabled only while a page
// is registered for its route; before that it is shown disabled.

#include "domain/body/body_weight_state.h"
#include "domain/body/weight_milestone.h"
#include "domain/domain_enums.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class AppLocalizations;
namespace router {
class PageRegistry;
class RouteActions;
}  // namespace router

struct MilestoneCard {
    bool visible = false;        // a milestone list that is not empty
    int currentIndex = 0;        // the shown milestone (the last one for an index outside the list)
    QString title{};               // "Milestone 2 of 5"
    bool showEstimate = false;
    QString estimateText{};        // "est. Apr 12"
    bool showShare = false;      // at least one milestone reached
    std::vector<QColor> segments{};
    double progress = 0;         // of the current milestone, 0..1
    QString percentText{};         // "63%"
    QString statusText{};
    QColor statusColor{};
    QString countText{};           // "2/5"
};

MilestoneCard computeMilestoneCard(const std::vector<WeightMilestone> &milestones, int currentIndex,
                                   UnitSystem unitSystem, const AppLocalizations &texts);

struct JourneyCard {
    bool visible = false;  // three entries or more, with a start and an end value
    double change = 0;
    int days = 0;
    QString title{};
    QString detail{};        // "-1.4 kg in 30 days · 3 entries"
};

JourneyCard computeJourneyCard(const BodyWeightState &state, UnitSystem unitSystem, const AppLocalizations &texts);

class MilestoneCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the weight page")
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool showEstimate READ showEstimate NOTIFY changed)
    Q_PROPERTY(QString estimateText READ estimateText NOTIFY changed)
    Q_PROPERTY(bool showShare READ showShare NOTIFY changed)
    Q_PROPERTY(bool shareEnabled READ shareEnabled NOTIFY changed)
    Q_PROPERTY(QVariantList segments READ segments NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph flagIcon READ flagIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph shareIcon READ shareIcon CONSTANT)

public:
    MilestoneCardModel(const AppLocalizations &texts, std::shared_ptr<router::RouteActions> actions,
                       const router::PageRegistry &pages, QObject *parent = nullptr);
    void setInput(std::vector<WeightMilestone> milestones, int currentIndex, UnitSystem unitSystem);
    const MilestoneCard &card() const { return card_; }

    bool visible() const { return card_.visible; }
    QString title() const { return card_.title; }
    bool showEstimate() const { return card_.showEstimate; }
    QString estimateText() const { return card_.estimateText; }
    bool showShare() const { return card_.showShare; }
    bool shareEnabled() const;
    QVariantList segments() const;
    qreal progress() const { return card_.progress; }
    QString percentText() const { return card_.percentText; }
    QString statusText() const { return card_.statusText; }
    QColor statusColor() const { return card_.statusColor; }
    QString countText() const { return card_.countText; }
    IconGlyph flagIcon() const;
    IconGlyph shareIcon() const;

    // Pushes the milestone share route with the milestones, the shown index
    // and the unit system; nothing while sharing is not enabled.
    Q_INVOKABLE void share();

Q_SIGNALS:
    void changed();

private:
    const AppLocalizations &texts_;
    std::shared_ptr<router::RouteActions> actions_{};
    const router::PageRegistry &pages_;
    std::vector<WeightMilestone> milestones_{};
    UnitSystem unitSystem_ = UnitSystem::metric;
    MilestoneCard card_;
};

class JourneyCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the weight page")
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph timelineIcon READ timelineIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph shareIcon READ shareIcon CONSTANT)

public:
    JourneyCardModel(const AppLocalizations &texts, std::shared_ptr<router::RouteActions> actions,
                     const router::PageRegistry &pages, QObject *parent = nullptr);
    void setInput(BodyWeightState state, UnitSystem unitSystem);
    const JourneyCard &card() const { return card_; }

    bool visible() const { return card_.visible; }
    bool enabled() const;
    QString title() const { return card_.title; }
    QString detail() const { return card_.detail; }
    IconGlyph timelineIcon() const;
    IconGlyph shareIcon() const;

    // Pushes the journey share route with the state and the unit system;
    // nothing while no page is registered for it.
    Q_INVOKABLE void open();

Q_SIGNALS:
    void changed();

private:
    const AppLocalizations &texts_;
    std::shared_ptr<router::RouteActions> actions_{};
    const router::PageRegistry &pages_;
    BodyWeightState state_;
    UnitSystem unitSystem_ = UnitSystem::metric;
    JourneyCard card_;
};

}  // namespace korvella
