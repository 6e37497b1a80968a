#pragma once

// The weight milestone share page: the card (the trophy, "Milestone r of t",
// "Goal Reached!" or the current step's rounded percentage, one segment per
// milestone, the start, current and goal weights, the app's name) and the
// share through the body share step ("milestone_share.png"). No milestones,
// or an index outside them, show the trophy, 0 of 0, no percentage line, no
// segments and "--" for the three weights.

#include "domain/body/weight_milestone.h"
#include "domain/domain_enums.h"
#include "features/body/cubit/body_share_controller.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class AppLocalizations;

struct MilestoneShareCard {
    QString progressText;
    bool showStatus = false;
    QString statusText;
    std::vector<QColor> segments;
    QString startText = QStringLiteral("--");
    QString currentText = QStringLiteral("--");
    QString goalText = QStringLiteral("--");
};
MilestoneShareCard computeMilestoneShareCard(const std::vector<WeightMilestone> &milestones, int currentIndex,
                                             UnitSystem unitSystem, const AppLocalizations &texts);

class WeightMilestoneShareModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the milestone share route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor CONSTANT)
    Q_PROPERTY(QColor gradientStart READ gradientStart CONSTANT)
    Q_PROPERTY(QColor accentColor READ accentColor CONSTANT)
    Q_PROPERTY(QColor accentFill READ accentFill CONSTANT)
    Q_PROPERTY(korvella::IconGlyph trophyIcon READ trophyIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph shareIcon READ shareIcon CONSTANT)
    Q_PROPERTY(QString progressText READ progressText CONSTANT)
    Q_PROPERTY(bool showStatus READ showStatus CONSTANT)
    Q_PROPERTY(QString statusText READ statusText CONSTANT)
    Q_PROPERTY(QVariantList segments READ segments CONSTANT)
    // {"label", "value"} for start, current and goal.
    Q_PROPERTY(QVariantList stats READ stats CONSTANT)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(korvella::BodyShareController *controller READ controller CONSTANT)
public:
    WeightMilestoneShareModel(std::vector<WeightMilestone> milestones, int currentIndex, UnitSystem unitSystem,
                              const AppLocalizations &texts, BodyShareController::Services share,
                              QObject *parent = nullptr);

    QString title() const;
    QColor backgroundColor() const;
    QColor gradientStart() const;
    QColor accentColor() const;
    QColor accentFill() const;
    IconGlyph trophyIcon() const;
    IconGlyph shareIcon() const;
    QString progressText() const { return card_.progressText; }
    bool showStatus() const { return card_.showStatus; }
    QString statusText() const { return card_.statusText; }
    QVariantList segments() const;
    QVariantList stats() const;
    QString appName() const;
    BodyShareController *controller() { return &controller_; }
    const MilestoneShareCard &card() const { return card_; }

private:
    const AppLocalizations &texts_;
    MilestoneShareCard card_;
    BodyShareController controller_;
};

}  // namespace korvella
