#pragma once

// The questionnaire's header: whether it shows, the progress bar, the back
// button, and the language chip with its sheet of the app's 48 languages.
// Also the step switch: which transition a change of step plays.

#include "features/setup/cubit/setup_state.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace korvella {

class Haptics;
class SetupCubit;
class SetupUserProtocol;

// Shown unless the step is "analysisComplete", hides it, or names no step.
bool setupHeaderVisible(const SetupState &state);
// (p + 1) ÷ the sequence length, held to 0…1; 0 for an empty sequence or a
// step outside it.
double setupHeaderProgress(const SetupState &state);

// The switch from one step to the next: a blurred 600 ms fade when either
// is "calculating" or "analysisComplete", else the 420 ms turn.
struct SetupTransition {
    bool special = false;
    int durationMs = 420;
    bool operator==(const SetupTransition &) const = default;
};
SetupTransition setupTransitionBetween(const std::optional<QString> &previousId, const QString &nextId);
// The turn of an ordinary switch at t (0 shown edge-on, 1 in place): about
// the vertical axis through the centre of a `width` wide item by
// (1 − t) × π/14, with the perspective entry (row 3, column 2) 0.001.
QMatrix4x4 setupTurnMatrix(double t, double width, double height, bool rightToLeft);

class SetupHeaderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page")
    Q_PROPERTY(bool visible READ visible NOTIFY headerChanged)
    Q_PROPERTY(double progress READ progress NOTIFY headerChanged)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(QColor backColor READ backColor CONSTANT)
    Q_PROPERTY(QColor trackColor READ trackColor CONSTANT)
    Q_PROPERTY(QColor fillColor READ fillColor CONSTANT)
    Q_PROPERTY(QColor chipColor READ chipColor CONSTANT)
    Q_PROPERTY(QColor chipBorder READ chipBorder CONSTANT)
    Q_PROPERTY(QColor sheetColor READ sheetColor CONSTANT)
    // One map per language: "tag", "name", "selected", "background",
    // "checkColor"; filled when the sheet opens.
    Q_PROPERTY(QVariantList languageRows READ languageRows NOTIFY languageRowsChanged)
    Q_PROPERTY(int currentRow READ currentRow NOTIFY languageRowsChanged)
    Q_PROPERTY(double scrollOffset READ scrollOffset NOTIFY languageRowsChanged)
    Q_PROPERTY(int rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(korvella::IconGlyph backIcon READ backIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph languageIcon READ languageIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph globeIcon READ globeIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph checkIcon READ checkIcon CONSTANT)

    Q_PROPERTY(QColor textColor READ textColor CONSTANT)

public:
    static QColor textColor() { return QColor(Qt::white); }
    static constexpr int kRowHeight = 56;

    struct Inputs {
        SetupCubit *cubit = nullptr;
        SetupUserProtocol *users = nullptr;
        Haptics *haptics = nullptr;
        // The page's pop controller: leaves the questionnaire; none: the
        // header asks `popRequest` instead.
        std::function<void()> pop = nullptr;
        std::function<void()> popRequest = nullptr;
    };
    explicit SetupHeaderModel(Inputs inputs, QObject *parent = nullptr);

    bool visible() const;
    double progress() const;
    QString languageCode() const;
    QColor backColor() const;
    QColor trackColor() const;
    QColor fillColor() const;
    QColor chipColor() const;
    QColor chipBorder() const;
    QColor sheetColor() const;
    QVariantList languageRows() const { return rows_; }
    int currentRow() const { return currentRow_; }
    double scrollOffset() const { return currentRow_ < 0 ? 0.0 : double(currentRow_) * kRowHeight; }
    int rowHeight() const { return kRowHeight; }
    static IconGlyph backIcon() { return IconFonts::icon(IconStyle::material, 0xE5C4, 24); }
    static IconGlyph languageIcon() { return IconFonts::icon(IconStyle::material, 0xE894, 16); }
    static IconGlyph globeIcon() { return IconFonts::icon(IconStyle::material, 0xE80B, 22); }
    static IconGlyph checkIcon() { return IconFonts::icon(IconStyle::material, 0xE5CA, 22); }
    // The stored language, else the locale's language code.
    QString currentLanguage() const;

    // A selection click; then back a step, or out of the questionnaire on
    // the first one.
    Q_INVOKABLE void back();
    // A selection click; the rows with the current language marked.
    Q_INVOKABLE void openLanguageSheet();
    // Sets and saves the chosen language (again when it is the current one);
    // failures are ignored.
    Q_INVOKABLE void chooseLanguage(const QString &tag);
    // The app's language changed: the chip follows.
    void localeChanged() { Q_EMIT languageChanged(); }

Q_SIGNALS:
    void headerChanged();
    void languageChanged();
    void languageRowsChanged();

private:
    Inputs in_;
    QPointer<SetupCubit> cubit_;
    QVariantList rows_;
    int currentRow_ = -1;
};

}  // namespace korvella
