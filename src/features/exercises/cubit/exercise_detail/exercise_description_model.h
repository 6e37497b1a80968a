#pragma once

// What the description content shows of one exercise: the instructions as
// numbered steps, whether the video shows, the muscle groups of the figures
// and the chips with their labels and colours.

#include "features/exercises/cubit/exercise_detail/exercise_video_source.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class ExerciseItem;

class ExerciseDescriptionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the description's and the detail page's builders")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString exerciseId READ exerciseId CONSTANT)
    Q_PROPERTY(QString instructions READ instructions CONSTANT)
    Q_PROPERTY(bool showsVideo READ showsVideo CONSTANT)
    // Where the video's player comes from; null: the video's place stays empty.
    Q_PROPERTY(korvella::ExerciseVideoSource *videos READ videos CONSTANT)
    // SplitCategory names in the exercise's order, for the figures.
    Q_PROPERTY(QStringList primaryGroups READ primaryGroups CONSTANT)
    Q_PROPERTY(QStringList secondaryGroups READ secondaryGroups CONSTANT)
    // The chips' labels, in the same order.
    Q_PROPERTY(QStringList primaryLabels READ primaryLabels CONSTANT)
    Q_PROPERTY(QStringList secondaryLabels READ secondaryLabels CONSTANT)
    // Orange and yellow at half opacity, lightened by a tenth.
    Q_PROPERTY(QColor primaryChipColor READ primaryChipColor CONSTANT)
    Q_PROPERTY(QColor secondaryChipColor READ secondaryChipColor CONSTANT)

public:
    // `showVideo`: the video is asked for above the instructions.
    ExerciseDescriptionModel(std::shared_ptr<const ExerciseItem> exercise, bool showVideo, QObject *parent = nullptr);

    QString name() const;
    QString exerciseId() const;
    QString instructions() const;
    bool showsVideo() const { return showsVideo_; }
    ExerciseVideoSource *videos() const { return videos_; }
    // Set before the view reads it; not owned.
    void setVideos(ExerciseVideoSource *videos) { videos_ = videos; }
    QStringList primaryGroups() const { return primary_; }
    QStringList secondaryGroups() const { return secondary_; }
    QStringList primaryLabels() const;
    QStringList secondaryLabels() const;
    static QColor primaryChipColor();
    static QColor secondaryChipColor();

    // What pop() does: the description sheet's route closes.
    void setCloseAction(std::function<void()> close) { close_ = std::move(close); }
    // The sheet dragged to its minimum.
    Q_INVOKABLE void pop() {
        if (close_) close_();
    }

private:
    std::function<void()> close_;
    std::shared_ptr<const ExerciseItem> exercise_;
    bool showsVideo_;
    QPointer<ExerciseVideoSource> videos_;
    QStringList primary_;
    QStringList secondary_;
};

}  // namespace korvella
