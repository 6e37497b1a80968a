#pragma once

// The models of the questionnaire's step views: a question (one or several
// choices), the name input, the yes/no priming statement, a display step
// around the content it names, the analysis-complete step, and the continue
// button and info box they share. Each computes every text, colour and
// enabled state its view shows; the view lays them out and reports taps.
// Recording an answer follows one convention: the step's action writes into
// the holder's answers, then `updateAnswers`, then `next`.

#include "features/setup/domain/setup_models.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class Haptics;
class ScheduledTask;
class Scheduler;
class SetupCubit;

// Writes one answer through `action`, then updateAnswers and next.
void applySetupAnswer(SetupCubit &cubit, const std::function<void(SetupAnswers &)> &action);

enum class InfoBoxType { problem, solution, info };

// What an info box of a type looks like: its tint, its 1-pixel border and
// the emoji it shows when none is given.
struct InfoBoxStyle {
    QColor background;
    QColor border;
    QString emoji;
};
InfoBoxStyle infoBoxStyle(InfoBoxType type);
// One info box as its view reads it: "title", "description", "emoji",
// "background", "border".
QVariantMap infoBoxData(const QString &title, const QString &description, InfoBoxType type,
                        const std::optional<QString> &emoji = std::nullopt);

// The multiple-choice set of an equipment question after a tap on `tapped`:
// "bodyweight only" stands alone, any other choice removes it.
std::vector<int> equipmentSelectionTransform(const std::vector<Choice> &choices, const std::vector<int> &selected,
                                             int tapped);

// The question's title: the intention question greets the answered first
// name, the commitment question asks about nutrition, others their own.
QString resolveSetupQuestionTitle(const QuestionStep &step, const SetupAnswers &answers);

class SetupQuestionStepModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page")
    Q_PROPERTY(QString questionNumberText READ questionNumberText CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool multiSelect READ multiSelect CONSTANT)
    Q_PROPERTY(QString continueLabel READ continueLabel CONSTANT)
    // One map per choice: "label", "subtitle", "hasSubtitle", "number",
    // "selected", "borderColor", "borderWidth", "glowColor", "scale",
    // "circleColor", "showsCheck".
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY cardsChanged)
    Q_PROPERTY(QColor continueBackground READ continueBackground NOTIFY cardsChanged)
    Q_PROPERTY(QColor cardColor READ cardColor CONSTANT)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor CONSTANT)
    Q_PROPERTY(QColor titleColor READ titleColor CONSTANT)
    Q_PROPERTY(korvella::IconGlyph checkIcon READ checkIcon CONSTANT)

    Q_PROPERTY(QColor textColor READ textColor CONSTANT)

public:
    static QColor textColor() { return QColor(Qt::white); }
    static constexpr int kAnswerDelayMs = 120;
    static IconGlyph checkIcon() { return IconFonts::icon(IconStyle::material, 0xE5CA, 20); }

    struct Inputs {
        SetupCubit *cubit = nullptr;
        std::shared_ptr<const QuestionStep> step = nullptr;
        Haptics *haptics = nullptr;
        Scheduler *scheduler = nullptr;  // appScheduler() when null
    };
    explicit SetupQuestionStepModel(Inputs inputs, QObject *parent = nullptr);
    ~SetupQuestionStepModel() override;

    QString questionNumberText() const { return number_; }
    QString title() const { return title_; }
    bool multiSelect() const { return in_.step->multiSelect; }
    QString continueLabel() const;
    QVariantList cards() const;
    bool canContinue() const { return multiSelect() && !selected_.empty(); }
    QColor continueBackground() const;
    QColor cardColor() const;
    QColor subtitleColor() const;
    QColor titleColor() const;
    // The selected indexes: for single choice the tapped one, for multiple
    // choice in the order they were chosen.
    const std::vector<int> &selected() const { return selected_; }
    bool answerPending() const { return pending_ != nullptr; }

    // A tap on a card: a selection click; single choice selects it and
    // answers 120 ms later (further taps until then are ignored); multiple
    // choice toggles it (or applies the equipment rule).
    Q_INVOKABLE void tap(int index);
    // The continue button of a multiple-choice question.
    Q_INVOKABLE void continueTapped();

Q_SIGNALS:
    void cardsChanged();

private:
    Inputs in_;
    QPointer<SetupCubit> cubit_;
    QString number_;
    QString title_;
    std::vector<int> selected_;
    std::unique_ptr<ScheduledTask> pending_;
};

class SetupTextInputModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page")
    Q_PROPERTY(QString questionNumberText READ questionNumberText CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(QString nextLabel READ nextLabel CONSTANT)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)
    Q_PROPERTY(QColor nextBackground READ nextBackground NOTIFY canSubmitChanged)
    Q_PROPERTY(QColor hintColor READ hintColor CONSTANT)
    Q_PROPERTY(QColor cardColor READ cardColor CONSTANT)
    Q_PROPERTY(QColor titleColor READ titleColor CONSTANT)

    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor borderColor READ borderColor CONSTANT)

public:
    static QColor textColor() { return QColor(Qt::white); }
    static QColor borderColor() { return QColor::fromRgbF(1, 1, 1, 0.1f); }
    explicit SetupTextInputModel(SetupCubit *cubit, std::shared_ptr<const TextInputStep> step,
                                 QObject *parent = nullptr);

    QString questionNumberText() const { return number_; }
    QString title() const { return step_->title; }
    QString hint() const { return step_->hint; }
    QString nextLabel() const;
    bool canSubmit() const { return !text_.trimmed().isEmpty(); }
    QColor nextBackground() const;
    QColor hintColor() const;
    QColor cardColor() const;
    QColor titleColor() const;
    // Each word's first character upper-cased, the rest kept; the words
    // joined by single spaces.
    static QString capitalizeWords(const QString &text);

    Q_INVOKABLE void setText(const QString &text);
    // Next or the keyboard's done: a blank text does nothing; otherwise the
    // trimmed, capitalised text is the answer.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void canSubmitChanged();

private:
    QPointer<SetupCubit> cubit_;
    std::shared_ptr<const TextInputStep> step_;
    QString number_;
    QString text_;
};

class SetupPrimingModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString statement READ statement CONSTANT)
    Q_PROPERTY(QString yesLabel READ yesLabel CONSTANT)
    Q_PROPERTY(QString noLabel READ noLabel CONSTANT)
    Q_PROPERTY(QColor yesColor READ yesColor CONSTANT)
    Q_PROPERTY(QColor noColor READ noColor CONSTANT)
    Q_PROPERTY(QColor cardColor READ cardColor CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)

    Q_PROPERTY(QColor textColor READ textColor CONSTANT)

public:
    static QColor textColor() { return QColor(Qt::white); }
    SetupPrimingModel(SetupCubit *cubit, QVariantMap parameters, Haptics *haptics, QObject *parent = nullptr);
    QString title() const { return parameters_.value(QStringLiteral("title")).toString(); }
    QString statement() const { return parameters_.value(QStringLiteral("statement")).toString(); }
    QString yesLabel() const;
    QString noLabel() const;
    QColor yesColor() const;
    QColor noColor() const;
    QColor cardColor() const;
    QColor cardBorder() const;
    // Both move on without recording anything: "No" with a selection click,
    // "Yes" with a medium impact.
    Q_INVOKABLE void yes();
    Q_INVOKABLE void no();

private:
    QPointer<SetupCubit> cubit_;
    QVariantMap parameters_;
    Haptics *haptics_;
};

// What a display step shows: the view its description names and that
// view's model, made by the page.
struct SetupDisplayContent {
    QUrl source;
    QObject *model = nullptr;  // owned by the display model
};

class SetupDisplayStepModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page")
    Q_PROPERTY(QUrl contentSource READ contentSource CONSTANT)
    Q_PROPERTY(bool hasContent READ hasContent CONSTANT)
    Q_PROPERTY(QObject *contentModel READ contentModel CONSTANT)
    Q_PROPERTY(bool showContinue READ showContinue CONSTANT)
    Q_PROPERTY(int sidePadding READ sidePadding CONSTANT)
    Q_PROPERTY(int buttonPadding READ buttonPadding CONSTANT)
    Q_PROPERTY(QString continueLabel READ continueLabel CONSTANT)
    Q_PROPERTY(QColor continueBackground READ continueBackground CONSTANT)
    Q_PROPERTY(bool continuing READ continuing NOTIFY continuingChanged)

    Q_PROPERTY(QColor textColor READ textColor CONSTANT)

public:
    static QColor textColor() { return QColor(Qt::white); }
    SetupDisplayStepModel(SetupCubit *cubit, std::shared_ptr<const DisplayStep> step, SetupDisplayContent content,
                          Haptics *haptics, QObject *parent = nullptr);

    QUrl contentSource() const { return content_.source; }
    bool hasContent() const { return !content_.source.isEmpty(); }
    QObject *contentModel() const { return content_.model; }
    bool showContinue() const { return step_->showContinue; }
    int sidePadding() const { return step_->fullBleed ? 0 : 24; }
    int buttonPadding() const { return step_->fullBleed ? 24 : 0; }
    QString continueLabel() const;
    QColor continueBackground() const;
    bool continuing() const { return continuing_; }

    // A medium impact; the step's continue action is awaited (a failure of
    // it ignored), then next. A press while one runs does nothing.
    Q_INVOKABLE void continueTapped();

Q_SIGNALS:
    void continuingChanged();

private:
    QPointer<SetupCubit> cubit_;
    std::shared_ptr<const DisplayStep> step_;
    SetupDisplayContent content_;
    Haptics *haptics_;
    bool continuing_ = false;
};

class SetupAnalysisCompleteModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page")
    Q_PROPERTY(QString buttonLabel READ buttonLabel CONSTANT)
    Q_PROPERTY(QColor buttonBackground READ buttonBackground CONSTANT)
    // The welcome view and its model; empty while the app offers none, when
    // the step shows its own title.
    Q_PROPERTY(QUrl welcomeSource READ welcomeSource CONSTANT)
    Q_PROPERTY(QObject *welcomeModel READ welcomeModel CONSTANT)
    Q_PROPERTY(bool showsWelcome READ showsWelcome CONSTANT)
    Q_PROPERTY(QString fallbackTitle READ fallbackTitle CONSTANT)

    Q_PROPERTY(QColor textColor READ textColor CONSTANT)

public:
    static QColor textColor() { return QColor(Qt::white); }
    SetupAnalysisCompleteModel(SetupCubit *cubit, SetupDisplayContent welcome, Haptics *haptics,
                               QObject *parent = nullptr);
    QString buttonLabel() const;
    QColor buttonBackground() const;
    QUrl welcomeSource() const { return welcome_.source; }
    QObject *welcomeModel() const { return welcome_.model; }
    bool showsWelcome() const { return !welcome_.source.isEmpty(); }
    QString fallbackTitle() const;
    Q_INVOKABLE void getMyPlan();

private:
    QPointer<SetupCubit> cubit_;
    SetupDisplayContent welcome_;
    Haptics *haptics_;
};

}  // namespace korvella
