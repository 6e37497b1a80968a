#pragma once

// The detail page's content holder: the exercise looked up again by id and a
// new ExerciseDetailCubit for it on every rebuild (the page rebuilds on every
// app state, so a language change redraws it, and when the catalogue
// notifies, which brings the new language's texts). The cubit before is
// closed and goes once the view has let go of it.

#include "features/exercises/cubit/exercise_detail/exercise_description_model.h"
#include "features/exercises/cubit/exercise_detail/exercise_detail_cubit.h"
#include "features/exercises/cubit/exercise_detail/exercise_video_source.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {



class ExerciseDetailHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the detail page's builder")
    Q_PROPERTY(korvella::ExerciseDetailCubit *detail READ detail NOTIFY detailChanged)
    // The sheet's content: the same exercise, without the video.
    Q_PROPERTY(korvella::ExerciseDescriptionModel *description READ description NOTIFY detailChanged)
    // Where the page's video player comes from; null: the video's place stays empty.
    Q_PROPERTY(korvella::ExerciseVideoSource *videos READ videos CONSTANT)

public:
    // `videos` (may be null) is not owned and outlives the host.
    ExerciseDetailHost(std::shared_ptr<const ExerciseItem> given, const ExerciseServiceProtocol &catalogue,
                       ExerciseVideoSource *videos = nullptr, QObject *parent = nullptr);
    ~ExerciseDetailHost() override;

    ExerciseDetailCubit *detail() const { return detail_; }
    ExerciseDescriptionModel *description() const { return description_; }
    ExerciseVideoSource *videos() const { return videos_; }
    // How many holders were made so far.
    int builds() const { return builds_; }

    void rebuild();

Q_SIGNALS:
    void detailChanged();

private:
    std::shared_ptr<const ExerciseItem> given_;
    const ExerciseServiceProtocol &catalogue_;
    QPointer<ExerciseVideoSource> videos_;
    QPointer<ExerciseDetailCubit> detail_;
    QPointer<ExerciseDescriptionModel> description_;
    int builds_ = 0;
};

}  // namespace korvella
