#include "features/set_entry/cubit/set_card_cubit.h"

#include "core/async.h"
#include "core/extensions.h"
#include "features/set_entry/cubit/set_card_stack_navigator_protocol.h"
#include "features/set_entry/cubit/set_entry_page_cubit.h"
#include "l10n/translations.h"

#include <QPointer>

#include <algorithm>

namespace korvella {

namespace {

const QColor kCardSwipeBlue(0x00, 0x7A, 0xFF);
constexpr char32_t kCardEllipsis = 0xF141;  // solid

QColor blend(const QColor &from, const QColor &to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return QColor::fromRgbF(float(mix(from.redF(), to.redF())), float(mix(from.greenF(), to.greenF())),
                            float(mix(from.blueF(), to.blueF())), float(mix(from.alphaF(), to.alphaF())));
}

}  // namespace

SetCardCubit::SetCardCubit(SetFieldCubit::Services fields, SetEntryPageCubit &page, ExerciseStandardSetPtr set,
                           SetCardStackNavigatorProtocol *navigator, QObject *parent)
    : Cubit<SetCardState>(SetCardState{}, parent), page_(page), set_(std::move(set)), navigator_(navigator) {
    fields.setEntryPage = &page_;
    row_ = std::make_unique<SetRowCubit>(std::move(fields), &page_, set_);
    follow();
    pageSubscription_ = page_.listen(this, [this](const SetEntryPageState &) { follow(); });
}

SetCardCubit::~SetCardCubit() { close(); }

void SetCardCubit::onClose() {
    disconnect(pageSubscription_);
    if (row_) row_->close();
}

QString SetCardCubit::titleOf(const ExerciseStandardSet &set) {
    const AppLocalizations &l = Translations();
    if (set.setType == ExerciseSetType::dropset) return l.drop_set();
    if (set.warmupSet) return l.warmup_set_count(set.setIndex + 1);
    return l.current_set_count(set.setIndex + 1);
}

void SetCardCubit::follow() {
    if (isClosed() || !set_) return;
    emit(SetCardState{.title = titleOf(*set_),
                      .setLogged = set_->setLogged,
                      .restEditable = !(set_->isSuperSetSet && !set_->isLastInSuperSetRound)});
}

IconGlyph SetCardCubit::moreIcon() const { return IconFonts::icon(IconStyle::solid, kCardEllipsis, 20); }

QColor SetCardCubit::restBandColor() const { return ColorBrightness::lighten(SetEntryColors::darkCard(), 0.05); }

QColor SetCardCubit::cardColor(double swipeProgress, bool isTopCard) const {
    if (!isTopCard) return SetEntryColors::darkCard();
    const QColor base = state().setLogged ? kCardSwipeBlue : SetEntryColors::darkCard();
    return blend(base, kCardSwipeBlue, swipeProgress);
}

double SetCardCubit::logPanelOpacity(double swipeProgress, bool isTopCard) {
    return isTopCard ? std::clamp(2.0 * swipeProgress, 0.0, 1.0) : 0.0;
}

double SetCardCubit::deletePanelOpacity(double swipeProgress, bool isTopCard) {
    return isTopCard ? std::clamp(-2.0 * swipeProgress, 0.0, 1.0) : 0.0;
}

void SetCardCubit::openOptions() {
    if (isClosed() || !navigator_ || !set_) return;
    QPointer<SetEntryPageCubit> page(&page_);
    const ExerciseStandardSetPtr set = set_;
    navigator_->pushEditSetOptions(
        set,
        [page, set] {
            if (!page || page->isClosed()) return;
            runDetached([page, set]() -> QCoro::Task<void> {
                if (!page) co_return;
                co_await page->deleteSet(set);
            }, QStringLiteral("SetCard.deleteSet"));
        },
        [page, set] {
            if (page && !page->isClosed()) page->duplicateSet(set->warmupSet, set);
        });
}

void SetCardCubit::setRowTapAction(SetRowCubit::TapAction action) {
    if (row_) row_->setTapAction(std::move(action));
}

void SetCardCubit::logTapped() {
    if (isClosed() || !row_) return;
    row_->logTapped();
    follow();
}

}  // namespace korvella
