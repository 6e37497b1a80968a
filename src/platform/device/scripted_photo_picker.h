#pragma once

// The photo picker stand-in for tests: each pick answers as scripted, with
// the re-encoded copy of a fixture picture (pickImage) or the fixture files
// themselves (pickOriginal, pickOriginals), a cancel or an error; a held pick
// answers only when the test releases it. Every request is recorded.

#include "core/completer.h"
#include "platform/device/photo_picker.h"

#include <deque>
#include <vector>

namespace korvella {

class ScriptedPhotoPicker : public PhotoPicker {
public:
    enum class Outcome { image, cancel, error };
    struct Answer {
        Outcome outcome = Outcome::cancel;
        QString fixture;  // the picture re-encoded for an image
        QString error = QStringLiteral("the photo library failed");
        bool held = false;  // waits for release()
        QStringList files = {};  // the originals picked; the fixture when empty
    };

    // The answer of each coming pick in turn; once they are used up, the
    // last one repeats (a cancel when none was given).
    void enqueue(Answer answer) { answers_.push_back(std::move(answer)); }
    void answerWithImage(const QString &fixture, bool held = false) { enqueue({Outcome::image, fixture, {}, held, {}}); }
    void answerWithCancel(bool held = false) { enqueue({Outcome::cancel, {}, {}, held, {}}); }
    void answerWithError(const QString &error, bool held = false) { enqueue({Outcome::error, {}, error, held, {}}); }
    void answerWithOriginals(const QStringList &files, bool held = false) {
        enqueue({Outcome::image, files.value(0), {}, held, files});
    }
    // Lets the oldest held pick answer.
    void release();
    int heldCount() const { return int(held_.size()); }

    QCoro::Task<std::optional<PickedPhoto>> pickImage(PhotoPickRequest request) override;
    QCoro::Task<std::optional<QString>> pickOriginal() override;
    QCoro::Task<QStringList> pickOriginals() override;
    // The picks of originals asked for: 1 for one, 2 for several.
    const std::vector<int> &originalRequests() const { return originalRequests_; }
    bool offersCamera() const override { return camera; }
    bool camera = true;

    const std::vector<PhotoPickRequest> &requests() const { return requests_; }

private:
    Answer next();
    // The next answer, once released when held; throws the scripted error.
    QCoro::Task<std::optional<Answer>> answerOriginals();
    std::vector<int> originalRequests_;
    std::deque<Answer> answers_;
    std::optional<Answer> last_;
    std::deque<Completer<bool>> held_;
    std::vector<PhotoPickRequest> requests_;
};

}  // namespace korvella
