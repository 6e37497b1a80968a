#pragma once

// The persuasive screens between the questions: the answer to the
// previous-attempts question, the answer to the inaction-cost question and
// the equipment-flexibility screen. Each picks, from the answers, a title,
// its boxes (a problem and a solution, or one default box) and a proof line
// with its emoji; an unset answer shows nothing.

#include "features/setup/domain/setup_models.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class SetupResponseModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page")
    Q_PROPERTY(bool showsContent READ showsContent CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    // One map per box, as infoBoxData gives it.
    Q_PROPERTY(QVariantList boxes READ boxes CONSTANT)
    Q_PROPERTY(bool showsProof READ showsProof CONSTANT)
    Q_PROPERTY(QString proofEmoji READ proofEmoji CONSTANT)
    Q_PROPERTY(QString proofText READ proofText CONSTANT)
    Q_PROPERTY(QColor proofBackground READ proofBackground CONSTANT)
    Q_PROPERTY(QColor proofBorder READ proofBorder CONSTANT)
    Q_PROPERTY(QColor titleColor READ titleColor CONSTANT)
    Q_PROPERTY(int verticalPadding READ verticalPadding CONSTANT)

public:
    enum class Kind { prevAttempts, inactionCost, equipmentFlexibility };

    SetupResponseModel(Kind kind, const SetupAnswers &answers, QObject *parent = nullptr);

    // The key of the title for the answer (the default title's for an
    // unknown one).
    QString titleKey() const { return titleKey_; }
    bool showsContent() const { return shows_; }
    QString title() const { return title_; }
    QVariantList boxes() const { return boxes_; }
    bool showsProof() const { return !proofText_.isEmpty(); }
    QString proofEmoji() const { return proofEmoji_; }
    QString proofText() const { return proofText_; }
    QColor proofBackground() const;
    QColor proofBorder() const;
    QColor titleColor() const;
    int verticalPadding() const { return kind_ == Kind::prevAttempts ? 15 : 30; }

private:
    void buildPrevAttempts(const QString &answer);
    void buildInactionCost(const QString &answer);
    void buildEquipmentFlexibility();

    Kind kind_;
    bool shows_ = false;
    QString titleKey_;
    QString title_;
    QVariantList boxes_;
    QString proofEmoji_;
    QString proofText_;
};

}  // namespace korvella
