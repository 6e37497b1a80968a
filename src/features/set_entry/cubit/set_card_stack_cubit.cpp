#include "features/set_entry/cubit/set_card_stack_cubit.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/async.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "features/set_entry/cubit/notes_display_content.h"
#include "features/set_entry/cubit/set_card_cubit.h"
#include "features/set_entry/cubit/set_card_stack_navigator_protocol.h"
#include "features/set_entry/cubit/set_entry_navigator_protocol.h"
#include "features/set_entry/cubit/set_entry_page_cubit.h"
#include "features/set_entry/cubit/workout_item_casts.h"
#include "ui/swiper/card_swiper_stack.h"

#include <QJSEngine>
#include <QLoggingCategory>

#include <cmath>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcSetCardStack, "korvella.set_entry.stack")

void stackDebugLine(const QString &line) { KorvellaLogger::log(lcSetCardStack(), line); }

const QColor kMarkerOrange(0xFF, 0xAB, 0x40);

constexpr char32_t kMarkerTrophy = 0xF091;   // solid
constexpr char32_t kMarkerFilter = 0xF0B0;   // solid
constexpr char32_t kMarkerFire = 0xF06D;     // solid
constexpr char32_t kStackEllipsis = 0xF141; // solid
constexpr char32_t kPlaceholderFitness = 0xEB43;  // material fitness_center

QString videoIdOf(const WorkoutExercise &exercise) {
    const auto entry = exercise.exerciseItem();
    if (entry && !entry->isCustomExercise() && !entry->id.isEmpty()) return entry->id;
    return exercise.exerciseId;
}

SetMarker markerOf(const ExerciseStandardSet &set, bool isTop) {
    SetMarker m;
    m.set = &set;
    m.isTop = isTop;
    m.shimmer = set.isNewSet;
    if (set.setLogged) {
        if (set.hasRecord()) {
            m.fill = kRecordSetColor();
            m.content = QStringLiteral("record");
        } else {
            m.fill = set.warmupSet ? kMarkerOrange : QColor(Qt::cyan);
            m.content = QStringLiteral("logged");
        }
        return m;
    }
    m.fill = SetEntryColors::mutedTone();
    if (set.setType == ExerciseSetType::dropset) {
        m.content = QStringLiteral("drop");
    } else if (set.warmupSet) {
        m.content = QStringLiteral("warmup");
    } else {
        m.content = QStringLiteral("number");
        m.number = QString::number(set.setIndex + 1);
    }
    return m;
}

}  // namespace

// --- Markers ---

int SetMarkerModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant SetMarkerModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(rows_.size())) return {};
    const SetMarker &m = rows_[std::size_t(index.row())];
    switch (role) {
    case FillRole: return m.fill;
    case ContentRole: return m.content;
    case NumberRole: return m.number;
    case IsTopRole: return m.isTop;
    case ShimmerRole: return m.shimmer;
    default: return {};
    }
}

QHash<int, QByteArray> SetMarkerModel::roleNames() const {
    return {{FillRole, "fill"}, {ContentRole, "content"}, {NumberRole, "number"}, {IsTopRole, "isTop"},
            {ShimmerRole, "shimmer"}};
}

void SetMarkerModel::setMarkers(std::vector<SetMarker> markers) {
    const bool sameRows = markers.size() == rows_.size() &&
                          std::equal(markers.begin(), markers.end(), rows_.begin(),
                                     [](const SetMarker &a, const SetMarker &b) { return a.set == b.set; });
    if (!sameRows) {
        beginResetModel();
        rows_ = std::move(markers);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i] == markers[i]) continue;
        rows_[i] = markers[i];
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at);
    }
}

// --- Stack ---

void SetCardStackCubit::CardDeleter::operator()(SetCardCubit *card) const {
    if (!card) return;
    card->close();
    card->deleteLater();
}

void SetCardStackCubit::CardDeleterBase::operator()(CubitBase *holder) const {
    if (!holder) return;
    holder->close();
    holder->deleteLater();
}

ExerciseVideoPlayerCubit *SetCardStackCubit::videoPlayerFor(const QString &videoId) {
    if (isClosed()) return nullptr;
    video_.reset(new ExerciseVideoPlayerCubit(services_.video, videoId));
    QJSEngine::setObjectOwnership(video_.get(), QJSEngine::CppOwnership);
    return video_.get();
}

SetCardStackCubit::SetCardStackCubit(Services services, SetEntryPageCubit &page, QObject *parent)
    : Cubit<SetCardStackState>(SetCardStackState{}, parent), services_(std::move(services)), page_(page) {
    services_.fields.setEntryPage = &page_;
    lastIndex_ = page_.state().currentSetIndex;
    follow(page_.state());
    pageSubscription_ = page_.listen(this, [this](const SetEntryPageState &s) { follow(s); });
}

SetCardStackCubit::~SetCardStackCubit() { close(); }

void SetCardStackCubit::onClose() {
    disconnect(pageSubscription_);
    cards_.clear();
    video_.reset();
}

QString SetCardStackCubit::mediaName(SetEntryMedia media) {
    switch (media) {
    case SetEntryMedia::history: return QStringLiteral("history");
    case SetEntryMedia::instructions: return QStringLiteral("instructions");
    case SetEntryMedia::video: return QStringLiteral("video");
    case SetEntryMedia::placeholder: return QStringLiteral("placeholder");
    }
    return {};
}

void SetCardStackCubit::follow(const SetEntryPageState &page) {
    if (isClosed()) return;
    SetCardStackState next;
    next.numberOfCards = int(page.sequentialSets.size());
    next.currentSetIndex = page.currentSetIndex;
    const bool indexInRange = page.currentSetIndex >= 0 && page.currentSetIndex < next.numberOfCards;
    next.topSetLogged = indexInRange && page.sequentialSets[std::size_t(page.currentSetIndex)]->setLogged;
    next.keyboardOpen = page.isKeyboardOpen;
    next.isSuperSet = page.isSuperSet;

    const auto &exercise = page.currentExercise;
    const auto entry = exercise ? exercise->exerciseItem() : nullptr;
    next.isCustom = entry && entry->isCustomExercise();
    next.exerciseName = entry ? entry->name : QString();
    next.hasNotes = exercise && !exercise->trackedNotes.isEmpty();
    next.tallCardArea = exercise && exercise->returnSetFieldSequence().size() > 2;
    if (page.historyViewToggled) {
        next.media = SetEntryMedia::history;
    } else if (entry && entry->isCustomExercise() && !entry->instructionsArray.isEmpty()) {
        next.media = SetEntryMedia::instructions;
        next.instructionsText = services_.formatSteps ? services_.formatSteps(entry->instructionsArray)
                                                      : entry->instructionsArray.join(QStringLiteral("\n\n"));
    } else {
        next.videoId = exercise ? videoIdOf(*exercise) : QString();
        next.media = next.videoId.isEmpty() ? SetEntryMedia::placeholder : SetEntryMedia::video;
    }
    if (page.hasNextExercise && next.numberOfCards > 0 && page.totalSets == page.currentSetIndex + 1) {
        next.nextExerciseName = page_.getNextExerciseName();
        next.showNextExercise = !next.nextExerciseName.isEmpty();
    }

    const bool setsChanged = page.sequentialSets != cardSets_;
    const bool indexChanged = page.currentSetIndex != lastIndex_;
    followCards(page);
    followNotes(page);
    emit(std::move(next));
    followMarkers(page);
    // The swiper's top card follows the page's set on top, also when a new
    // item or a changed set list keeps the same index.
    if (indexChanged || setsChanged) {
        lastIndex_ = page.currentSetIndex;
        stackDebugLine(QStringLiteral("state.currentSetIndex: ") + QString::number(page.currentSetIndex));
        controller_.setCardIndex(page.currentSetIndex);
    }
}

void SetCardStackCubit::followCards(const SetEntryPageState &page) {
    if (page.sequentialSets == cardSets_) return;
    cardSets_ = page.sequentialSets;
    for (auto it = cards_.begin(); it != cards_.end();) {
        const bool kept = std::ranges::any_of(cardSets_, [&](const auto &set) { return set.get() == it->first; });
        it = kept ? std::next(it) : cards_.erase(it);
    }
    ++cardsRevision_;
    Q_EMIT cardsRevisionChanged();
}

void SetCardStackCubit::followMarkers(const SetEntryPageState &page) {
    std::vector<SetMarker> rows;
    rows.reserve(page.sequentialSets.size());
    for (std::size_t i = 0; i < page.sequentialSets.size(); ++i) {
        rows.push_back(markerOf(*page.sequentialSets[i], int(i) == page.currentSetIndex));
    }
    markers_.setMarkers(std::move(rows));
}

void SetCardStackCubit::followNotes(const SetEntryPageState &page) {
    const WorkoutExercise *exercise = page.currentExercise.get();
    if (exercise != notesExercise_) {
        notesExercise_ = exercise;
        QPointer<SetCardStackCubit> self(this);
        auto open = [self](std::shared_ptr<WorkoutExercise> e) {
            if (!self || self->isClosed() || !self->services_.navigator || !e) return;
            runDetached(
                [self, e]() -> QCoro::Task<void> {
                    if (!self || !self->services_.navigator) co_return;
                    co_await self->services_.navigator->pushExerciseNotes(e);
                    if (self && !self->page_.isClosed()) self->page_.saveAndUpdate();
                },
                QStringLiteral("SetCardStack.notes"));
        };
        auto made = page.currentExercise ? std::make_unique<NotesDisplayContent>(
                                               page.currentExercise,
                                               NotesDisplayContent::setEntryOptions(page.isKeyboardOpen), open)
                                         : nullptr;
        if (made) QJSEngine::setObjectOwnership(made.get(), QJSEngine::CppOwnership);
        std::unique_ptr<NotesDisplayContent> old = std::exchange(notes_, std::move(made));
        Q_EMIT notesChanged();
        if (old) old.release()->deleteLater();
    } else if (notes_) {
        notes_->setHidden(page.isKeyboardOpen);
    }
}

SetCardCubit *SetCardStackCubit::cardAt(int index) {
    if (isClosed() || index < 0 || index >= int(cardSets_.size())) return nullptr;
    const ExerciseStandardSetPtr &set = cardSets_[std::size_t(index)];
    auto it = cards_.find(set.get());
    if (it == cards_.end()) {
        auto *card = new SetCardCubit(services_.fields, page_, set, services_.cardNavigator);
        QJSEngine::setObjectOwnership(card, QJSEngine::CppOwnership);
        if (services_.rowTapAction) card->setRowTapAction(services_.rowTapAction);
        ++cardsMade_;
        it = cards_.emplace(set.get(), std::unique_ptr<SetCardCubit, CardDeleter>(card)).first;
    }
    return it->second.get();
}

double SetCardStackCubit::cardAreaHeight(double screenHeight) const {
    return state().tallCardArea ? std::max(195.0, screenHeight / 3.5) : std::max(170.0, screenHeight / 4.0);
}

IconGlyph SetCardStackCubit::moreIcon() const { return IconFonts::icon(IconStyle::solid, kStackEllipsis, 20); }

IconGlyph SetCardStackCubit::placeholderIcon() const { return IconFonts::icon(IconStyle::material, kPlaceholderFitness, 64); }

IconGlyph SetCardStackCubit::markerIcon(const QString &content) const {
    if (content == QLatin1String("record")) return IconFonts::icon(IconStyle::solid, kMarkerTrophy, 12);
    if (content == QLatin1String("drop")) return IconFonts::icon(IconStyle::solid, kMarkerFilter, 12);
    if (content == QLatin1String("warmup")) return IconFonts::icon(IconStyle::solid, kMarkerFire, 12);
    return {};
}

QColor SetCardStackCubit::markerIconColor(const QString &content) const {
    return content == QLatin1String("warmup") ? kMarkerOrange : QColor(Qt::white);
}

void SetCardStackCubit::markerTapped(int index) {
    if (isClosed() || index < 0 || index >= state().numberOfCards) return;
    page_.setCurrentSetIndex(index);
    // The same index again after the last card went: its card comes back.
    if (controller_.isAttached() && controller_.index() != page_.state().currentSetIndex) {
        controller_.setCardIndex(page_.state().currentSetIndex);
    }
}

void SetCardStackCubit::markerShimmerDone(int index) {
    if (isClosed() || index < 0 || index >= int(cardSets_.size())) return;
    ExerciseStandardSet &set = *cardSets_[std::size_t(index)];
    if (!set.isNewSet) return;
    set.isNewSet = false;
    followMarkers(page_.state());
}

void SetCardStackCubit::openItemOptions() {
    if (isClosed() || !services_.cardNavigator) return;
    const SetEntryPageState &s = page_.state();
    SetCardStackNavigatorProtocol::ItemOptions options;
    if (s.isSuperSet) {
        options.workoutItem = s.workoutItem;
    } else if (s.currentExercise) {
        options.workoutItem = s.currentExercise;
    } else {
        options.workoutItem = s.workoutItem;
    }
    if (!options.workoutItem) return;
    options.workoutViewMode = s.workoutViewMode;
    options.workoutSessionItem = s.workoutSessionItem;
    QPointer<SetCardStackCubit> self(this);
    options.onDelete = [self] {
        if (!self || self->isClosed()) return;
        self->page_.saveAndUpdate();
        if (self->services_.cardNavigator) self->services_.cardNavigator->popTopRoute();
    };
    options.onShuffle = [self](std::shared_ptr<WorkoutExercise> replacement) {
        if (!self || self->isClosed()) return;
        if (replacement) self->page_.setCurrentExercise(replacement);
        self->page_.saveAndUpdate();
    };
    options.onSwap = [] {};
    services_.cardNavigator->pushWorkoutItemOptions(std::move(options));
}

QString SetCardStackCubit::swipeSide(const QString &kind, QPointF start, QPointF end) {
    if (kind == QLatin1String("unswipe")) return {};
    const QPointF d = kind == QLatin1String("cancelSwipe") ? start - end : end - start;
    if (std::abs(d.x()) >= std::abs(d.y())) return d.x() >= 0 ? QStringLiteral("right") : QStringLiteral("left");
    return d.y() >= 0 ? QStringLiteral("down") : QStringLiteral("up");
}

void SetCardStackCubit::swipeEnded(int previousIndex, int targetIndex, const QString &kind, QPointF start,
                                   QPointF end) {
    stackDebugLine(QStringLiteral("start: ") + QString::number(previousIndex) + QStringLiteral(", end: ") +
                   QString::number(targetIndex) + QStringLiteral(", activity: ") + kind);
    if (isClosed() || page_.isClosed()) return;
    if (previousIndex == targetIndex || kind == QLatin1String("unswipe")) return;
    const QString side = swipeSide(kind, start, end);
    const SetEntryPageState built = page_.state();
    if (built.currentSetIndex < 0 || built.currentSetIndex >= int(built.sequentialSets.size())) return;
    const ExerciseStandardSetPtr set = built.sequentialSets[std::size_t(built.currentSetIndex)];
    if (side == QLatin1String("right")) {
        const bool active = services_.isSessionActive && services_.isSessionActive();
        page_.logSetAction(set, true);
        // Outside a session, or where no set is logged (the summary modes),
        // the card comes back.
        if (!active || !set->setLogged) controller_.requestUnswipe();
    } else if (side == QLatin1String("left")) {
        deleteTopSet(set);
    }
}

void SetCardStackCubit::deleteTopSet(ExerciseStandardSetPtr set) {
    QPointer<SetCardStackCubit> self(this);
    QPointer<SetEntryPageCubit> page(&page_);
    runDetached(
        [self, page, set]() -> QCoro::Task<void> {
            if (!page) co_return;
            const bool confirmed = co_await page->deleteSet(set);
            if (!self || self->isClosed() || !page) co_return;
            if (confirmed) {
                // The set that moved into the deleted one's place is on top.
                self->controller_.setCardIndex(page->state().currentSetIndex);
            } else {
                self->controller_.requestUnswipe();
            }
        },
        QStringLiteral("SetCardStack.deleteSet"));
}

}  // namespace korvella
