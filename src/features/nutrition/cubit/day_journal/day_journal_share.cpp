#include "features/nutrition/cubit/day_journal/day_journal_share.h"

#include "core/korvella_logger.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/nutrition/cubit/day_journal/day_journal_cubit.h"
#include "l10n/translations.h"

namespace korvella {

DayJournalShare::DayJournalShare(DayJournalCubit &journal, AlertProtocol &alert, ShareCardController::Services services,
                                 QObject *parent)
    : QObject(parent), journal_(journal), alert_(alert), canShare_(services.share != nullptr) {
    controller_ = std::make_unique<ShareCardController>(KVAnalyticsEvent::share_nutrition_header_card, std::move(services));
}

DayJournalShare::~DayJournalShare() = default;

void DayJournalShare::setSharing(bool sharing) {
    if (sharing == sharing_) return;
    sharing_ = sharing;
    Q_EMIT isSharingChanged();
}

void DayJournalShare::share(QQuickItem *card, QQuickItem *origin) {
    if (sharing_ || !canShare_) return;  // one share at a time
    runGuarded(this, QStringLiteral("DayJournalShare.share"), &DayJournalShare::shareFlow, QPointer<QQuickItem>(card),
               QPointer<QQuickItem>(origin));
}

GuardedTask DayJournalShare::shareFlow(QPointer<QQuickItem> card, QPointer<QQuickItem> origin) {
    setSharing(true);
    QPointer<DayJournalCubit> journal(&journal_);
    if (journal) journal->setTakingHeaderScreenshot(true);
    QString path;
    bool failed = false;
    try {
        auto sharing = controller_->shareCard(card, origin);
        path = (co_await std::move(sharing)).value_or(QString());
    } catch (const std::exception &e) {
        KorvellaLogger::log(QStringLiteral("DayJournalShare.shareFlow"), EKorvellaLoggerLevels::error,
                            QString::fromUtf8(e.what()));
        failed = true;
    }
    if (journal) journal->setTakingHeaderScreenshot(false);
    if (failed) alert_.showAlert(Translations().error());
    setSharing(false);
    Q_EMIT shareFinished(path);
}

}  // namespace korvella
