#pragma once

// The presenters of the progress photo cards: the photo statistics and the
// visual analysis. The analysis presenter checks each recorded photo path
// once, when it is made: a photo shows only when the documents folder's
// photo check accepts its path.

#include "features/assistant/domain/tools/rich_card_data/photo_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

namespace korvella {

class DocumentsFolder;

class PhotoAnalysisCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(bool hasPhotos MEMBER hasPhotos CONSTANT)
    Q_PROPERTY(korvella::IconGlyph emptyIcon MEMBER emptyIcon CONSTANT)
    Q_PROPERTY(QString emptyTitle MEMBER emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyMessage MEMBER emptyMessage CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon MEMBER headerIcon CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString pillText MEMBER pillText CONSTANT)
    // {label, value} per statistic shown, in order.
    Q_PROPERTY(QVariantList stats MEMBER stats CONSTANT)
    Q_PROPERTY(bool showPoses MEMBER showPoses CONSTANT)
    Q_PROPERTY(QStringList poseChips MEMBER poseChips CONSTANT)
public:
    explicit PhotoAnalysisCardPresenter(const PhotoAnalysisCardData &d, QObject *parent = nullptr);

    bool hasPhotos = false;
    IconGlyph emptyIcon;
    QString emptyTitle, emptyMessage;
    IconGlyph headerIcon;
    QString title, pillText;
    QVariantList stats;
    bool showPoses = false;
    QStringList poseChips;
};

class PhotoVisualAnalysisCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(bool hasPhotos MEMBER hasPhotos CONSTANT)
    Q_PROPERTY(korvella::IconGlyph emptyIcon MEMBER emptyIcon CONSTANT)
    Q_PROPERTY(QString emptyTitle MEMBER emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyMessage MEMBER emptyMessage CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon MEMBER headerIcon CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool showPose MEMBER showPose CONSTANT)
    Q_PROPERTY(QString poseText MEMBER poseText CONSTANT)
    Q_PROPERTY(QString dateLine MEMBER dateLine CONSTANT)
    Q_PROPERTY(bool compare MEMBER compare CONSTANT)
    Q_PROPERTY(bool showBefore MEMBER showBefore CONSTANT)
    Q_PROPERTY(QUrl beforeSource MEMBER beforeSource CONSTANT)
    Q_PROPERTY(QString beforeCaption MEMBER beforeCaption CONSTANT)
    Q_PROPERTY(bool showAfter MEMBER showAfter CONSTANT)
    Q_PROPERTY(QUrl afterSource MEMBER afterSource CONSTANT)
    Q_PROPERTY(QString afterCaption MEMBER afterCaption CONSTANT)
    // How many photos of the pair show (each takes that share of the row).
    Q_PROPERTY(int comparePhotoCount MEMBER comparePhotoCount CONSTANT)
    Q_PROPERTY(bool showPhoto MEMBER showPhoto CONSTANT)
    Q_PROPERTY(QUrl photoSource MEMBER photoSource CONSTANT)
    Q_PROPERTY(QString analysisText MEMBER analysisText CONSTANT)
public:
    // `documents` null: no photo shows.
    PhotoVisualAnalysisCardPresenter(const PhotoVisualAnalysisCardData &d, const DocumentsFolder *documents,
                                     QObject *parent = nullptr);

    bool hasPhotos = true;
    IconGlyph emptyIcon;
    QString emptyTitle, emptyMessage;
    QColor accent;
    IconGlyph headerIcon;
    QString title;
    bool showPose = false;
    QString poseText, dateLine;
    bool compare = false;
    bool showBefore = false;
    QUrl beforeSource;
    QString beforeCaption;
    bool showAfter = false;
    QUrl afterSource;
    QString afterCaption;
    int comparePhotoCount = 0;
    bool showPhoto = false;
    QUrl photoSource;
    QString analysisText;
};

}  // namespace korvella
