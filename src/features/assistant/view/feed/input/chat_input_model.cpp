#include "features/assistant/view/feed/input/chat_input_model.h"

#include "core/korvella_logger.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/view/feed/answer/answer_sheets.h"
#include "l10n/translations.h"
#include "platform/device/photo_picker.h"
#include "ui/engine_devices.h"

#include <QFile>
#include <QVariantMap>

namespace korvella {

// The re-encoded copy the picker wrote: the thumbnail's file, removed when
// the thumbnail goes (the coach has read its bytes by then).
class TemporaryPhoto {
public:
    explicit TemporaryPhoto(QString path) : path(std::move(path)) {}
    ~TemporaryPhoto() { QFile::remove(path); }
    TemporaryPhoto(const TemporaryPhoto &) = delete;
    TemporaryPhoto &operator=(const TemporaryPhoto &) = delete;
    const QString path;
};

namespace {

constexpr int kGallery = 0;
constexpr int kCamera = 1;

IconGlyph cameraGlyph(int size) {
    constexpr char32_t cameraAlt = 0xE3B0;  // Material
    return IconFonts::icon(IconStyle::material, cameraAlt, size);
}

void chatInputLog(const QString &message, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::info) {
    KorvellaLogger::log(QStringLiteral("ChatInputModel: ") + message, level);
}

}  // namespace

ChatInputModel::ChatInputModel(QObject *parent) : Cubit<ChatInputState>(ChatInputState{}, parent) {}

ChatInputModel::~ChatInputModel() = default;

void ChatInputModel::setCoach(AssistantCubit *coach) {
    if (coach == coach_) return;
    disconnect(listening_);
    disconnect(chipsListening_);
    coach_ = coach;
    if (coach) {
        listening_ = coach->listen(this, [this](const AssistantState &) { refresh(); });
        chipsListening_ = connect(coach, &AssistantCubit::suggestedChipsChanged, this, &ChatInputModel::refresh);
    }
    refresh();
    Q_EMIT coachChanged();
}

void ChatInputModel::setItemKey(const QString &key) {
    if (key == key_) return;
    key_ = key;
    refresh();
    Q_EMIT itemKeyChanged();
}

void ChatInputModel::setSheets(AnswerSheets *sheets) {
    if (sheets == sheets_) return;
    sheets_ = sheets;
    refresh();
    Q_EMIT sheetsChanged();
}

void ChatInputModel::setPicker(PhotoPicker *picker) {
    picker_ = picker;
    refresh();
}

PhotoPicker &ChatInputModel::picker() {
    if (!picker_) picker_ = &EngineDevices::of(this).photoPicker();
    return *picker_;
}

void ChatInputModel::refresh() {
    if (isClosed()) return;
    ChatInputState next;
    next.key = key_;
    next.photo = state().photo;
    next.busy = state().busy;
    next.canShowSupportedActions = sheets_ && sheets_->canShowSupportedActions();
    next.cameraOffered = picker().offersCamera();
    std::shared_ptr<const AssistantStreamChatInput> item;
    if (coach_) {
        for (const auto &input : coach_->state().inputStream) {
            if (input->key != key_) continue;
            item = std::dynamic_pointer_cast<const AssistantStreamChatInput>(input);
            break;
        }
    }
    if (item) {
        next.found = true;
        next.chatMode = item->type == AssistantInput::chat;
        next.message = item->message;
        next.placeholder = item->placeholder;
        next.hintTexts = item->examples;
        next.autofillHints = item->autofillHints;
        next.allowVoiceInput = item->allowVoiceInput;
        next.isLastIndex = item->isLastIndex;
        if (next.chatMode) next.chips = coach_->suggestedChips();
    }
    emit(std::move(next));
}

QVariantList ChatInputModel::chipsFor(const ChatInputState &s) {
    QVariantList out;
    if (!s.found || !s.chatMode) return out;
    for (const QString &chip : s.chips) {
        QVariantMap entry{{QStringLiteral("text"), chip}, {QStringLiteral("enabled"), true}};
        if (isSnapChip(chip)) entry.insert(QStringLiteral("icon"), QVariant::fromValue(cameraGlyph(14)));
        out.push_back(entry);
    }
    constexpr char32_t helpOutline = 0xE8FD;  // Material
    out.push_back(QVariantMap{{QStringLiteral("text"), QString()},
                              {QStringLiteral("kind"), QStringLiteral("supportedActions")},
                              {QStringLiteral("enabled"), s.canShowSupportedActions},
                              {QStringLiteral("icon"), QVariant::fromValue(IconFonts::icon(IconStyle::material, helpOutline, 16))},
                              {QStringLiteral("iconColor"), QColor::fromRgbF(1, 1, 1, 0.7)}});
    return out;
}

bool ChatInputModel::isSnapChip(const QString &text) {
    const AppLocalizations &l = Translations();
    return text == l.snap_meal_chip() || text == l.snap_another_chip();
}

IconGlyph ChatInputModel::attachIcon() const {
    constexpr char32_t attachFile = 0xE226;  // Material
    return IconFonts::icon(IconStyle::material, attachFile, 20);
}

IconGlyph ChatInputModel::removeIcon() const {
    constexpr char32_t close = 0xE5CD;  // Material
    return IconFonts::icon(IconStyle::material, close, 16);
}

IconGlyph ChatInputModel::photoLibraryIcon() const {
    constexpr char32_t photoLibrary = 0xE413;  // Material
    return IconFonts::icon(IconStyle::material, photoLibrary, 20);
}

IconGlyph ChatInputModel::takePhotoIcon() const { return cameraGlyph(20); }

bool ChatInputModel::submit(const QString &text, bool isAudio) {
    if (isClosed() || !coach_ || text.isEmpty()) return false;
    if (!coach_->answerText(key_, text, isAudio)) return false;
    // The coach may have closed this view meanwhile (its input stream empties).
    if (isClosed()) return true;
    setPhoto(nullptr);
    return true;
}

bool ChatInputModel::tapChip(const QString &text) {
    if (isClosed() || !coach_ || !state().found || !state().chatMode) return false;
    if (isSnapChip(text)) {
        coach_->snapMealFromChat();
        return true;
    }
    return submit(text, false);
}

void ChatInputModel::pickFromLibrary() { pick(kGallery); }

void ChatInputModel::takePhoto() { pick(kCamera); }

void ChatInputModel::pick(int source) {
    if (isClosed() || !shown_ || state().busy || !state().found || !state().chatMode) return;
    if (source == kCamera && !state().cameraOffered) return;
    setBusy(true);
    runGuarded(this, QStringLiteral("ChatInputModel.pickImage"), &ChatInputModel::runPick, source);
}

GuardedTask ChatInputModel::runPick(int source) {
    std::optional<PickedPhoto> picked;
    try {
        PhotoPicker *picker = &this->picker();
        PhotoPickRequest request;
        request.source = source == kCamera ? PhotoSource::camera : PhotoSource::gallery;
        request.maxWidth = kMaxPhotoSide;
        request.maxHeight = kMaxPhotoSide;
        request.quality = kPhotoQuality;
        picked = co_await picker->pickImage(request);
    } catch (...) {
        // Nothing is shown: the view stays as it was.
        chatInputLog(QStringLiteral("the photo pick failed: ") + describeCurrentException(),
                     EKorvellaLoggerLevels::warning);
    }
    setBusy(false);
    if (!picked) co_return;
    auto photo = std::make_unique<TemporaryPhoto>(picked->path);
    if (!shown_ || isClosed() || !coach_) {
        chatInputLog(QStringLiteral("a photo picked after the chat bar closed was dropped"));
        co_return;
    }
    if (!coach_->setPendingChatPhoto(photo->path)) co_return;
    setPhoto(std::move(photo));
}

void ChatInputModel::removePhoto() {
    if (isClosed()) return;
    if (coach_) coach_->clearPendingChatPhoto();
    setPhoto(nullptr);
}

void ChatInputModel::showSupportedActions() {
    if (isClosed() || !shown_ || !sheets_ || !state().found || !state().chatMode) return;
    runGuarded(this, QStringLiteral("ChatInputModel.showSupportedActions"), &ChatInputModel::runSupportedActions);
}

GuardedTask ChatInputModel::runSupportedActions() {
    AnswerSheets *sheets = sheets_;
    if (!sheets) co_return;
    const std::optional<QString> chosen = co_await sheets->chooseSupportedAction();
    if (!chosen || chosen->isEmpty() || !shown_ || isClosed()) co_return;
    submit(*chosen, false);
}

void ChatInputModel::viewClosed() {
    shown_ = false;
    photo_.reset();
}

void ChatInputModel::onClose() {
    shown_ = false;
    photo_.reset();
}

void ChatInputModel::setPhoto(std::unique_ptr<TemporaryPhoto> photo) {
    photo_ = std::move(photo);
    ChatInputState next = state();
    next.photo = photo_ ? photo_->path : QString();
    emit(std::move(next));
}

void ChatInputModel::setBusy(bool busy) {
    ChatInputState next = state();
    next.busy = busy;
    safeEmit(std::move(next));
}

}  // namespace korvella
