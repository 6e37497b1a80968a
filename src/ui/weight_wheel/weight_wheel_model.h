#pragma once

// The ruler of the weight wheel: one tick per 0.1 between a minimum and a
// maximum, with the selected, initial and reference ticks, and per tick how
// it is drawn (kind, label and its size, bar height, width and colour, and
// the tint of the stretch between reference and selection). The QML
// AnimatedWeightPicker is a snapping wheel bound to this model and reports
// the tick under its centre through select().

#include "platform/apple/haptics.h"

#include <QAbstractListModel>
#include <QColor>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace korvella {

namespace Ex {
// The number written with `digits` decimals and read back.
double toPrecision(double value, int digits);
}  // namespace Ex

enum class INTERVAL_TYPE { MAJOR, SUB, MINOR, NONE };

// One tick: its value (one decimal) and its kind.
struct WheelModel {
    double value = 0;
    INTERVAL_TYPE type = INTERVAL_TYPE::MINOR;
    bool operator==(const WheelModel &) const = default;
};

// The ticks from `minValue` to `maxValue` (inclusive) in steps of 0.1,
// largest first in a left-to-right layout.
std::vector<WheelModel> buildWheelTicks(double minValue, double maxValue, bool rightToLeft);
// The first tick equal to `value` rounded to one decimal, or -1.
int findTick(const std::vector<WheelModel> &ticks, double value);

struct WeightWheelConfig {
    double minValue = 30;
    double maxValue = 250;
    double initialValue = 70;
    std::optional<double> referenceValue = std::nullopt;
    bool rightToLeft = false;
    bool showDifference = false;
    QString unitLabel = QString();
};

class WeightWheelModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue NOTIFY minValueChanged)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged)
    Q_PROPERTY(double initialValue READ initialValue WRITE setInitialValue NOTIFY initialValueChanged)
    // NaN for none.
    Q_PROPERTY(double referenceValue READ referenceValue WRITE setReferenceValue NOTIFY referenceValueChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY rightToLeftChanged)
    Q_PROPERTY(bool showDifference READ showDifference WRITE setShowDifference NOTIFY showDifferenceChanged)
    Q_PROPERTY(QString unitLabel READ unitLabel WRITE setUnitLabel NOTIFY unitLabelChanged)
    Q_PROPERTY(QColor selectedTickColor READ selectedTickColor WRITE setSelectedTickColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor majorTickColor READ majorTickColor WRITE setMajorTickColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor subTickColor READ subTickColor WRITE setSubTickColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor minorTickColor READ minorTickColor WRITE setMinorTickColor NOTIFY colorsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int initialIndex READ initialIndex NOTIFY initialIndexChanged)
    Q_PROPERTY(int referenceIndex READ referenceIndex NOTIFY referenceIndexChanged)
    Q_PROPERTY(double selectedValue READ selectedValue NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString selectedValueText READ selectedValueText NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString differenceText READ differenceText NOTIFY differenceTextChanged)
    // Bumped on every rebuild of the ruler: the wheel then jumps to initialIndex.
    Q_PROPERTY(int generation READ generation NOTIFY generationChanged)

public:
    enum Role {
        ValueRole = Qt::UserRole + 1,
        KindRole,        // "major", "sub", "minor": the tick's own kind
        DrawKindRole,    // "selected", "major", "sub", "minor"
        LabelRole,       // empty when the tick shows none
        LabelSizeRole,
        BarHeightRole,
        BarWidthRole,
        BarColorRole,
        TintRole,
    };
    Q_ENUM(Role)

    // Made by QML: the ruler is built once every property is set.
    explicit WeightWheelModel(QObject *parent = nullptr);
    // Built at once from `config`.
    explicit WeightWheelModel(const WeightWheelConfig &config, QObject *parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    double minValue() const { return min_; }
    double maxValue() const { return max_; }
    double initialValue() const { return initial_; }
    double referenceValue() const { return reference_; }
    bool rightToLeft() const { return rtl_; }
    bool showDifference() const { return showDifference_; }
    QString unitLabel() const { return unit_; }
    QColor selectedTickColor() const { return selectedColor_; }
    QColor majorTickColor() const { return majorColor_; }
    QColor subTickColor() const { return subColor_; }
    QColor minorTickColor() const { return minorColor_; }
    void setMinValue(double v);
    void setMaxValue(double v);
    void setInitialValue(double v);
    void setReferenceValue(double v);
    void setRightToLeft(bool on);
    void setShowDifference(bool on);
    void setUnitLabel(const QString &unit);
    void setSelectedTickColor(const QColor &c);
    void setMajorTickColor(const QColor &c);
    void setSubTickColor(const QColor &c);
    void setMinorTickColor(const QColor &c);
    // The haptics of a model made in C++; one made by QML takes its engine's
    // (EngineDevices) at its first selection.
    void setHaptics(Haptics *haptics) { haptics_ = haptics; }

    int count() const { return int(ticks_.size()); }
    const std::vector<WheelModel> &ticks() const { return ticks_; }
    int selectedIndex() const { return selected_; }
    int initialIndex() const { return initialIndex_; }
    int referenceIndex() const { return referenceIndex_; }
    double selectedValue() const;
    QString selectedValueText() const;
    QString differenceText() const;
    int generation() const { return generation_; }

    // The tick under the wheel's centre changed. Then valueSelected, and a
    // light haptic impact when something listens to valueSelected.
    Q_INVOKABLE void select(int index);
    // The tick a mouse wheel turned by `notches` (positive away from the
    // person: a larger value) reaches from the selected one, within the wheel.
    Q_INVOKABLE int indexAfterNotches(int notches) const;

    // How a tick is drawn, for tests and data().
    QString drawKind(int i) const;
    QString label(int i) const;
    double labelSize(int i) const;
    double barHeight(int i) const;
    double barWidth(int i) const;
    QColor barColor(int i) const;
    QColor tint(int i) const;

Q_SIGNALS:
    void minValueChanged();
    void maxValueChanged();
    void initialValueChanged();
    void referenceValueChanged();
    void rightToLeftChanged();
    void showDifferenceChanged();
    void unitLabelChanged();
    void colorsChanged();
    void countChanged();
    void selectedIndexChanged();
    void initialIndexChanged();
    void referenceIndexChanged();
    void differenceTextChanged();
    void generationChanged();
    // The owner's onChanged: every new selection, with the tick's value.
    void valueSelected(double value);

private:
    void rebuild();
    void refreshRows(int from, int to);
    void refreshAll();

    double min_ = 30;
    double max_ = 250;
    double initial_ = 70;
    double reference_ = qQNaN();
    bool rtl_ = false;
    bool showDifference_ = false;
    QString unit_;
    QColor selectedColor_ = QColor(0x00, 0x00, 0x00);
    QColor majorColor_ = QColor(0x55, 0x55, 0x55);
    QColor subColor_ = QColor(0x88, 0x88, 0x88);
    QColor minorColor_ = QColor(0xbb, 0xbb, 0xbb);
    std::vector<WheelModel> ticks_;
    int selected_ = 0;
    int initialIndex_ = 0;
    int referenceIndex_ = -1;
    bool referenceFixed_ = false;
    int generation_ = 0;
    bool built_ = false;
    Haptics *haptics_ = nullptr;
};

}  // namespace korvella
