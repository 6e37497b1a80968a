#pragma once

// The chat input bar of one chat input item: the coach's greeting, the text
// box, the attached photo and the suggestion chips. The item is found by its
// key in the coach's input stream; what the box sends goes to the coach's
// typed answer call under that key, as {"text", "isAudio"}. A picked photo
// becomes the coach's pending chat image at once (the coach keeps the bytes
// until its turn takes them) and shows as the thumbnail until it is removed
// or a message is sent. One pick at a time: a request while the picker is
// open is ignored, and the busy flag clears however the pick ends. A pick
// that ends after the view closed is dropped. The first-name step has no
// attach control, no chips and no microphone.

#include "core/async.h"
#include "core/cubit.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class AnswerSheets;
class AssistantCubit;
class PhotoPicker;
class TemporaryPhoto;

struct ChatInputState {
    QString key;
    bool found = false;  // the key names a chat input of the coach's input stream
    bool chatMode = true;
    QString message;
    QString placeholder;
    QStringList hintTexts;
    QStringList autofillHints;
    bool allowVoiceInput = true;
    bool isLastIndex = true;
    QStringList chips;
    QString photo;  // the thumbnail's file; empty: none attached
    bool busy = false;
    bool canShowSupportedActions = false;
    bool cameraOffered = false;

    bool operator==(const ChatInputState &) const = default;
};

class ChatInputModel : public Cubit<ChatInputState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::AssistantCubit *coach READ coach WRITE setCoach NOTIFY coachChanged)
    Q_PROPERTY(QString itemKey READ itemKey WRITE setItemKey NOTIFY itemKeyChanged)
    Q_PROPERTY(korvella::AnswerSheets *sheets READ sheets WRITE setSheets NOTIFY sheetsChanged)
    KORVELLA_STATE_PROPERTY(bool, found, s.found)
    KORVELLA_STATE_PROPERTY(QString, message, s.message)
    KORVELLA_STATE_PROPERTY(QString, placeholder, s.placeholder)
    KORVELLA_STATE_PROPERTY(QStringList, hintTexts, s.hintTexts)
    KORVELLA_STATE_PROPERTY(QStringList, autofillHints, s.autofillHints)
    KORVELLA_STATE_PROPERTY(bool, allowVoiceInput, s.allowVoiceInput)
    KORVELLA_STATE_PROPERTY(bool, isLastIndex, s.isLastIndex)
    // Chat mode only: the paper clip in the box and the chip row.
    KORVELLA_STATE_PROPERTY(bool, showAttach, s.found && s.chatMode)
    KORVELLA_STATE_PROPERTY(bool, showChips, s.found && s.chatMode)
    // [{text, enabled, icon}] per suggestion chip, in the coach's order (only
    // a snap chip has an icon, the camera, and it opens the food camera);
    // then the supported-actions button, {kind: "supportedActions", enabled,
    // icon, iconColor}, enabled with a sheet host to open it on.
    KORVELLA_STATE_PROPERTY(QVariantList, chips, chipsFor(s))
    KORVELLA_STATE_PROPERTY(bool, hasPhoto, !s.photo.isEmpty())
    KORVELLA_STATE_PROPERTY(QUrl, photoUrl, s.photo.isEmpty() ? QUrl() : QUrl::fromLocalFile(s.photo))
    KORVELLA_STATE_PROPERTY(bool, busy, s.busy)
    // White, or the accent blue while a photo is attached.
    KORVELLA_STATE_PROPERTY(QColor, attachColor, s.photo.isEmpty() ? QColor(Qt::white) : QColor(0x00, 0x7A, 0xFF))
    KORVELLA_STATE_PROPERTY(bool, canShowSupportedActions, s.canShowSupportedActions)
    // The picker can take a photo with a camera here.
    KORVELLA_STATE_PROPERTY(bool, cameraOffered, s.cameraOffered)
    Q_PROPERTY(korvella::IconGlyph attachIcon READ attachIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph removeIcon READ removeIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph photoLibraryIcon READ photoLibraryIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph takePhotoIcon READ takePhotoIcon CONSTANT)

public:
    // What the picker is asked for: a JPEG of at most 1024 × 1024 at quality 85.
    static constexpr int kMaxPhotoSide = 1024;
    static constexpr int kPhotoQuality = 85;

    explicit ChatInputModel(QObject *parent = nullptr);
    ~ChatInputModel() override;

    AssistantCubit *coach() const { return coach_; }
    void setCoach(AssistantCubit *coach);
    QString itemKey() const { return key_; }
    void setItemKey(const QString &key);
    AnswerSheets *sheets() const { return sheets_; }
    void setSheets(AnswerSheets *sheets);
    // The picker of a model made in C++; one made by QML takes its engine's
    // (EngineDevices) when it first needs one.
    void setPicker(PhotoPicker *picker);

    IconGlyph attachIcon() const;
    IconGlyph removeIcon() const;
    IconGlyph photoLibraryIcon() const;
    IconGlyph takePhotoIcon() const;

    // The box sent `text` (a recording's path with `isAudio`): it goes to the
    // coach under the item's key; once taken, the thumbnail goes (the coach
    // keeps the photo for its turn). False when the coach refused it.
    Q_INVOKABLE bool submit(const QString &text, bool isAudio);
    // A snap chip opens the food camera; any other chip is sent as typed.
    Q_INVOKABLE bool tapChip(const QString &text);
    // The action sheet's two choices. Ignored while a pick runs, and outside
    // chat mode.
    Q_INVOKABLE void pickFromLibrary();
    Q_INVOKABLE void takePhoto();
    // The thumbnail's remove control: the coach's pending photo goes too.
    Q_INVOKABLE void removePhoto();
    // Opens the supported-actions sheet; a chosen example is sent like a
    // chip if the view is still shown by then.
    Q_INVOKABLE void showSupportedActions();
    // The view is gone: what is still running is dropped when it ends.
    Q_INVOKABLE void viewClosed();
    bool isShown() const { return shown_; }

    // Reads the item again (the coach changed).
    void refresh();

Q_SIGNALS:
    void coachChanged();
    void itemKeyChanged();
    void sheetsChanged();

protected:
    void onClose() override;

private:
    static QVariantList chipsFor(const ChatInputState &s);
    static bool isSnapChip(const QString &text);
    void pick(int source);
    GuardedTask runPick(int source);
    GuardedTask runSupportedActions();
    void setPhoto(std::unique_ptr<TemporaryPhoto> photo);
    void setBusy(bool busy);
    PhotoPicker &picker();

    QPointer<AssistantCubit> coach_;
    QPointer<AnswerSheets> sheets_;
    PhotoPicker *picker_ = nullptr;
    QString key_;
    bool shown_ = true;
    std::unique_ptr<TemporaryPhoto> photo_;
    QMetaObject::Connection listening_;
    QMetaObject::Connection chipsListening_;
};

}  // namespace korvella
