#pragma once

// The achievements page over its state holder: the hero header (title,
// rank-settings button, the XP ring with the rank picture and badge, the
// total and the start pill), the three cards' models fed from every new
// state, the page's timings, and the rank tools: the tools dialog, the
// reset confirmation, the reset and the recalculation from the workout
// history. The tools show the progress overlay while they run and dismiss it
// in every case; their alerts show only while the page is still shown.
// A recalculation waits for the complete history ("Please wait" until
// then), so the rank is never rebuilt from part of it.

#include "features/achievements/cubit/achievements_cubit.h"
#include "features/achievements/view/badges_gallery_model.h"
#include "features/achievements/view/rank_progress_card_model.h"
#include "features/achievements/view/xp_breakdown_model.h"
#include "services/gamification/gamification_migration_protocol.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

namespace korvella {

class AdaptiveDialogPresenterProtocol;
class AlertProtocol;
class Clock;
class ExerciseLogService;
class GamificationService;
class ProgressOverlayProtocol;
class SharedPrefs;
class UserService;

class AchievementsPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the achievements page")
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString settingsTooltip READ settingsTooltip CONSTANT)
    Q_PROPERTY(korvella::IconGlyph settingsIcon READ settingsIcon CONSTANT)
    Q_PROPERTY(QColor settingsColour READ settingsColour CONSTANT)
    Q_PROPERTY(QString totalXpText READ totalXpText NOTIFY heroChanged)
    Q_PROPERTY(bool showsStartPill READ showsStartPill NOTIFY heroChanged)
    Q_PROPERTY(QString startPillText READ startPillText NOTIFY textsChanged)
    Q_PROPERTY(korvella::IconGlyph flameIcon READ flameIcon CONSTANT)
    Q_PROPERTY(double ringProgress READ ringProgress NOTIFY heroChanged)
    Q_PROPERTY(QColor firstColour READ firstColour NOTIFY heroChanged)
    Q_PROPERTY(QColor secondColour READ secondColour NOTIFY heroChanged)
    Q_PROPERTY(QUrl rankPicture READ rankPicture NOTIFY heroChanged)
    Q_PROPERTY(QString rankBadgeText READ rankBadgeText NOTIFY heroChanged)
    Q_PROPERTY(bool showsXpToNextPill READ showsXpToNextPill NOTIFY heroChanged)
    Q_PROPERTY(QString xpToNextText READ xpToNextText NOTIFY heroChanged)
    Q_PROPERTY(QUrl boltPicture READ boltPicture CONSTANT)
    Q_PROPERTY(RankProgressCardModel *rankCard READ rankCard CONSTANT)
    Q_PROPERTY(XpBreakdownModel *xpCard READ xpCard CONSTANT)
    Q_PROPERTY(BadgesGalleryModel *gallery READ gallery CONSTANT)
    Q_PROPERTY(double ringSize READ ringSize CONSTANT)
    Q_PROPERTY(double ringStroke READ ringStroke CONSTANT)
    Q_PROPERTY(int pulseMs READ pulseMs CONSTANT)
    Q_PROPERTY(int shineMs READ shineMs CONSTANT)
    Q_PROPERTY(QVariantList cardDelaysMs READ cardDelaysMs CONSTANT)
    Q_PROPERTY(int cardFadeMs READ cardFadeMs CONSTANT)
    Q_PROPERTY(double cardRise READ cardRise CONSTANT)

public:
    // What the rank tools do, each over the real services in the app.
    struct RankTools {
        std::function<AdaptiveDialogPresenterProtocol *()> dialogs;
        ProgressOverlayProtocol *overlay = nullptr;
        AlertProtocol *alert = nullptr;
        // GamificationService::resetRanking.
        std::function<QCoro::Task<void>()> resetRanking;
        // The weekly-streak counters to 0, 0 and -1, notified.
        std::function<void()> resetStreakCounters;
        // Whether the workout history is complete.
        std::function<bool()> historyComplete;
        // The migration service's recalculateFromHistory.
        std::function<QCoro::Task<MigrationResult>()> recalculateFromHistory;
        // The weekly streak recounted from 156 weeks before now.
        std::function<QCoro::Task<void>()> recountStreak;
    };
    // The tools over the app's services.
    static RankTools rankToolsOver(GamificationService &gamification, ExerciseLogService &logs, UserService &users,
                                   SharedPrefs &prefs, Clock &clock);

    AchievementsPageModel(AchievementsCubit &cubit, RankTools tools, QObject *parent = nullptr);
    ~AchievementsPageModel() override;

    AchievementsCubit &cubit() { return cubit_; }

    static QString title();
    static QString settingsTooltip() { return QStringLiteral("Rank settings"); }
    static IconGlyph settingsIcon();
    static QColor settingsColour();
    QString totalXpText() const;
    bool showsStartPill() const { return cubit_.state().totalXp < 1; }
    static QString startPillText();
    static IconGlyph flameIcon();
    double ringProgress() const;
    QColor firstColour() const;
    QColor secondColour() const;
    QUrl rankPicture() const;
    QString rankBadgeText() const;
    bool showsXpToNextPill() const { return cubit_.state().currentRank != UserRank::goat; }
    QString xpToNextText() const;
    static QUrl boltPicture();
    RankProgressCardModel *rankCard() { return &rankCard_; }
    XpBreakdownModel *xpCard() { return &xpCard_; }
    BadgesGalleryModel *gallery() { return &gallery_; }
    static double ringSize() { return 240; }
    static double ringStroke() { return 16; }
    static int pulseMs() { return 2000; }
    static int shineMs();
    static QVariantList cardDelaysMs() { return {100, 200, 500}; }
    static int cardFadeMs() { return 400; }
    static double cardRise() { return 100; }

    // The settings button: the rank tools dialog.
    Q_INVOKABLE void openRankTools();

    // The steps, awaited by the tests.
    QCoro::Task<void> showRankTools();
    QCoro::Task<void> confirmResetRank();
    QCoro::Task<void> performRankReset();
    QCoro::Task<void> recalculateRank();

Q_SIGNALS:
    void textsChanged();
    void heroChanged();

private:
    void follow(const AchievementsState &state);

    AchievementsCubit &cubit_;
    RankTools tools_;
    // False once the page is gone: the tools' alerts are not shown then.
    std::shared_ptr<bool> shown_ = std::make_shared<bool>(true);
    RankProgressCardModel rankCard_;
    XpBreakdownModel xpCard_;
    BadgesGalleryModel gallery_;
};

}  // namespace korvella
