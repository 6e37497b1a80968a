#pragma once

// The set card stack of the set entry page: what its media area, title row,
// notes, set markers and card area show, computed from the page holder's
// states; the card swiper's controller, kept on the page's set on top; the
// swipe ends (right logs the set, left deletes it after asking); and one
// SetCardCubit per set, kept while the set stays on the page.

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "core/cubit.h"
#include "features/set_entry/cubit/exercise_video_player_cubit.h"
#include "features/set_entry/cubit/set_entry_page_state.h"
#include "features/set_entry/cubit/set_field_cubit.h"
#include "ui/icons/icon_fonts.h"
#include "ui/swiper/card_swiper_controller.h"
#include "ui/swiper/card_swiper_stack.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace korvella {

class NotesDisplayContent;
class SetCardCubit;
class SetCardStackNavigatorProtocol;
class SetEntryNavigatorProtocol;
class SetEntryPageCubit;

// What the media area above the title shows.
enum class SetEntryMedia { history, instructions, video, placeholder };

// One set marker: the bar's segment of one set of the page, in order.
struct SetMarker {
    const ExerciseStandardSet *set = nullptr;  // identity only
    QColor fill;
    // "record", "logged", "drop", "warmup" or "number".
    QString content;
    QString number;
    bool isTop = false;
    bool shimmer = false;  // the set is newly added
    bool operator==(const SetMarker &) const = default;
};

class SetMarkerModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the set card stack")
public:
    enum Role { FillRole = Qt::UserRole + 1, ContentRole, NumberRole, IsTopRole, ShimmerRole };
    Q_ENUM(Role)
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<SetMarker> &markers() const { return rows_; }
    // Same sets in the same order: the changed rows are updated in place;
    // otherwise the rows are replaced.
    void setMarkers(std::vector<SetMarker> markers);

private:
    std::vector<SetMarker> rows_;
};

struct SetCardStackState {
    int numberOfCards = 0;
    int currentSetIndex = 0;
    bool topSetLogged = false;
    bool keyboardOpen = false;
    SetEntryMedia media = SetEntryMedia::placeholder;
    QString videoId;
    QString instructionsText;
    bool isSuperSet = false;
    bool isCustom = false;
    QString exerciseName;
    bool hasNotes = false;
    bool tallCardArea = false;
    bool showNextExercise = false;
    QString nextExerciseName;
    bool operator==(const SetCardStackState &) const = default;
};

class SetCardStackCubit : public Cubit<SetCardStackState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with the set entry page")
    KORVELLA_STATE_PROPERTY(int, numberOfCards, s.numberOfCards)
    KORVELLA_STATE_PROPERTY(bool, hasSets, s.numberOfCards > 0)
    KORVELLA_STATE_PROPERTY(int, currentSetIndex, s.currentSetIndex)
    KORVELLA_STATE_PROPERTY(int, backgroundDepth, std::max(s.numberOfCards - 1, 0))
    // A logged set on top goes left (to be deleted), never right.
    KORVELLA_STATE_PROPERTY(bool, allowRight, !s.topSetLogged)
    KORVELLA_STATE_PROPERTY(bool, keyboardOpen, s.keyboardOpen)
    // Up by this fraction of the stack's height while the keyboard is open.
    KORVELLA_STATE_PROPERTY(double, liftFraction, s.keyboardOpen ? 0.3 : 0.0)
    // "history", "instructions", "video" or "placeholder".
    KORVELLA_STATE_PROPERTY(QString, mediaKind, mediaName(s.media))
    // The history and instruction cards hide while the keyboard is open.
    KORVELLA_STATE_PROPERTY(bool, mediaCardHidden, s.keyboardOpen && (s.media == SetEntryMedia::history ||
                                                                      s.media == SetEntryMedia::instructions))
    KORVELLA_STATE_PROPERTY(QString, videoId, s.videoId)
    KORVELLA_STATE_PROPERTY(QString, instructionsText, s.instructionsText)
    KORVELLA_STATE_PROPERTY(bool, showSuperSetLabel, s.isSuperSet)
    KORVELLA_STATE_PROPERTY(bool, showCustomLabel, s.isCustom)
    KORVELLA_STATE_PROPERTY(QString, exerciseName, s.exerciseName)
    KORVELLA_STATE_PROPERTY(bool, titleHidden, s.keyboardOpen)
    KORVELLA_STATE_PROPERTY(bool, showNotes, s.hasNotes)
    KORVELLA_STATE_PROPERTY(bool, showMarkers, s.numberOfCards >= 2)
    KORVELLA_STATE_PROPERTY(bool, markersHidden, s.keyboardOpen)
    KORVELLA_STATE_PROPERTY(bool, tallCardArea, s.tallCardArea)
    KORVELLA_STATE_PROPERTY(bool, showNextExercise, s.showNextExercise)
    KORVELLA_STATE_PROPERTY(QString, nextExerciseName, s.nextExerciseName)
    Q_PROPERTY(korvella::CardSwiperController *controller READ controller CONSTANT)
    Q_PROPERTY(korvella::SetMarkerModel *markers READ markers CONSTANT)
    Q_PROPERTY(korvella::NotesDisplayContent *notes READ notes NOTIFY notesChanged)
    // Raised whenever the cards' sets change: card lookups read again.
    Q_PROPERTY(int cardsRevision READ cardsRevision NOTIFY cardsRevisionChanged)
    Q_PROPERTY(korvella::IconGlyph moreIcon READ moreIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph placeholderIcon READ placeholderIcon CONSTANT)
    Q_PROPERTY(QColor nextExerciseColor READ nextExerciseColor CONSTANT)
    // The swiper's motion: 200 ms, at most 15 degrees, a 50 px threshold,
    // the background cards at 0.9.
    Q_PROPERTY(int swipeDurationMs READ swipeDurationMs CONSTANT)
    Q_PROPERTY(double maxCardAngle READ maxCardAngle CONSTANT)
    Q_PROPERTY(double swipeThreshold READ swipeThreshold CONSTANT)
    Q_PROPERTY(double backgroundScale READ backgroundScale CONSTANT)

public:
    struct Services {
        // What each card's fields are made with (the page is filled in).
        SetFieldCubit::Services fields;
        // Whether a workout session runs; none runs when empty.
        std::function<bool()> isSessionActive;
        SetCardStackNavigatorProtocol *cardNavigator = nullptr;  // may be null: the sheets open nothing
        SetEntryNavigatorProtocol *navigator = nullptr;          // may be null: the notes open nothing
        // The instruction steps as one numbered text.
        std::function<QString(const QStringList &)> formatSteps;
        // What the exercise videos are played with; empty: every stage fails.
        ExerciseVideoPlayerCubit::Services video;
        // What a tap of a card's log button does; empty: the page logs the set.
        std::function<void(const ExerciseStandardSetPtr &)> rowTapAction;
    };

    SetCardStackCubit(Services services, SetEntryPageCubit &page, QObject *parent = nullptr);
    ~SetCardStackCubit() override;

    CardSwiperController *controller() { return &controller_; }
    SetMarkerModel *markers() { return &markers_; }
    NotesDisplayContent *notes() const { return notes_.get(); }
    int cardsRevision() const { return cardsRevision_; }
    IconGlyph moreIcon() const;
    IconGlyph placeholderIcon() const;
    QColor nextExerciseColor() const { return QColor(0x90, 0xCA, 0xF9); }  // light blue
    int cardsMade() const { return cardsMade_; }
    int swipeDurationMs() const { return 200; }
    double maxCardAngle() const { return 15; }
    double swipeThreshold() const { return 50; }
    double backgroundScale() const { return 0.9; }

    // The card of the set at `index` of the page's sets; null past the end.
    Q_INVOKABLE korvella::SetCardCubit *cardAt(int index);
    // A new player for the video `videoId`; the former one goes.
    Q_INVOKABLE korvella::ExerciseVideoPlayerCubit *videoPlayerFor(const QString &videoId);
    ExerciseVideoPlayerCubit *videoPlayer() const { return video_.get(); }
    // The card area's greatest height for a screen of `screenHeight`.
    Q_INVOKABLE double cardAreaHeight(double screenHeight) const;
    // A marker's icon for its content kind (empty for "number" and "logged").
    Q_INVOKABLE korvella::IconGlyph markerIcon(const QString &content) const;
    Q_INVOKABLE QColor markerIconColor(const QString &content) const;
    // A tap on a marker: its set on top.
    Q_INVOKABLE void markerTapped(int index);
    // The marker's shimmer has run: the set's newly-added mark is cleared.
    Q_INVOKABLE void markerShimmerDone(int index);
    // The title row's more button: the item options sheet.
    Q_INVOKABLE void openItemOptions();
    // The swiper's report of a finished move of the top card.
    Q_INVOKABLE void swipeEnded(int previousIndex, int targetIndex, const QString &kind, QPointF start, QPointF end);

    // Which side a finished move went: "right", "left", "up", "down" or ""
    // (an unswipe, or no move).
    static QString swipeSide(const QString &kind, QPointF start, QPointF end);
    static QString mediaName(SetEntryMedia media);

Q_SIGNALS:
    void notesChanged();
    void cardsRevisionChanged();

protected:
    void onClose() override;

private:
    void follow(const SetEntryPageState &page);
    void followCards(const SetEntryPageState &page);
    void followMarkers(const SetEntryPageState &page);
    void followNotes(const SetEntryPageState &page);
    void deleteTopSet(ExerciseStandardSetPtr set);

    Services services_;
    SetEntryPageCubit &page_;
    CardSwiperController controller_;
    SetMarkerModel markers_;
    std::unique_ptr<NotesDisplayContent> notes_;
    const WorkoutExercise *notesExercise_ = nullptr;
    bool notesHidden_ = false;
    // Closes a card and lets it go once the view has dropped it.
    struct CardDeleter {
        void operator()(SetCardCubit *card) const;
    };
    struct CardDeleterBase {
        void operator()(CubitBase *holder) const;
    };
    std::map<const ExerciseStandardSet *, std::unique_ptr<SetCardCubit, CardDeleter>> cards_;
    std::vector<ExerciseStandardSetPtr> cardSets_;
    std::unique_ptr<ExerciseVideoPlayerCubit, CardDeleterBase> video_;
    int cardsRevision_ = 0;
    int cardsMade_ = 0;
    int lastIndex_ = -1;
    QMetaObject::Connection pageSubscription_;
};

}  // namespace korvella
