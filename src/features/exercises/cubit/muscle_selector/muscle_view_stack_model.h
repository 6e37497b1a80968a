#pragma once

// What the interactive figure shows, as data: the button column of the side
// shown (one row per group, top to bottom, with its edge, its gap in scaled
// width units and its selected look), the figure's fixed colours and sizes,
// and where a button press goes. The rows keep their identity across a
// selection change (only their data changes) and are replaced when the side
// changes, so a view plays the entrance for new buttons only.

#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class MuscleViewStackModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::MuscleSelectorCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    // Set by the view when its owner gave a press action.
    Q_PROPERTY(bool hasPressAction READ hasPressAction WRITE setHasPressAction NOTIFY hasPressActionChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor CONSTANT)
    Q_PROPERTY(QColor figureColor READ figureColor CONSTANT)
    Q_PROPERTY(QColor figureStrokeColor READ figureStrokeColor CONSTANT)
    Q_PROPERTY(double figureStrokeWidth READ figureStrokeWidth CONSTANT)
    // The figure's box height, in logical pixels (not scaled).
    Q_PROPERTY(double figureHeight READ figureHeight CONSTANT)
    // Left and right padding of the column, in scaled width units.
    Q_PROPERTY(double columnPadding READ columnPadding CONSTANT)
    Q_PROPERTY(double perspectiveButtonSize READ perspectiveButtonSize CONSTANT)
    // Above the bottom of the stack, in scaled height units.
    Q_PROPERTY(double perspectiveButtonBottom READ perspectiveButtonBottom CONSTANT)
    Q_PROPERTY(int fadeDuration READ fadeDuration CONSTANT)
public:
    enum Role {
        GroupRole = Qt::UserRole + 1,
        LabelRole,
        TrailingRole,   // pushed to the trailing edge (else the leading one)
        GapRole,        // blank gap between the button and its edge, scaled width units
        SelectedRole,
        LeftPaddingRole,
        BackgroundRole,
        ButtonScaleRole,
    };
    Q_ENUM(Role)

    struct Row {
        SplitCategory group;
        bool trailing;
        double gap;
    };
    // The columns, top to bottom.
    static const std::vector<Row> &frontColumn();
    static const std::vector<Row> &backColumn();

    static constexpr QRgb kSelectedBlue = 0xFF007AFF;
    static constexpr QRgb kNavy = 0xFF1E213E;

    explicit MuscleViewStackModel(QObject *parent = nullptr);

    MuscleSelectorCubit *cubit() const { return cubit_; }
    void setCubit(MuscleSelectorCubit *cubit);
    bool hasPressAction() const { return hasPressAction_; }
    void setHasPressAction(bool v);

    QColor highlightColor() const { return QColor::fromRgba(muscle_colors::orange700); }
    QColor figureColor() const { return QColor::fromRgba(kNavy); }
    QColor figureStrokeColor() const { return QColor::fromRgba(muscle_colors::white); }
    double figureStrokeWidth() const { return 1.75; }
    double figureHeight() const { return 500; }
    double columnPadding() const { return 40; }
    double perspectiveButtonSize() const { return 60; }
    double perspectiveButtonBottom() const { return 40; }
    int fadeDuration() const { return 300; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A muscle button was pressed: to the press action when there is one
    // (pressActionRequested), else the holder's toggleMuscle.
    Q_INVOKABLE void press(const QString &group);
    Q_INVOKABLE void pressPerspective();

Q_SIGNALS:
    void cubitChanged();
    void hasPressActionChanged();
    void pressActionRequested(const QString &group);

private:
    void sync();
    bool isSelected(SplitCategory group) const;

    QPointer<MuscleSelectorCubit> cubit_;
    bool hasPressAction_ = false;
    MuscleViewPerspective side_ = MuscleViewPerspective::front;
    std::vector<Row> rows_;
    std::vector<bool> selected_;
    QMetaObject::Connection connection_;
};

}  // namespace korvella
