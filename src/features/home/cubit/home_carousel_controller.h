#pragma once

// Page requests for the home carousel that may come at any time, even
// before a carousel exists: the latest request waits until a carousel is
// attached and ready, and is carried out once, after the next frame, against
// the carousel attached at that moment. A generation counter makes the
// callbacks of an earlier binding harmless.

#include "features/home/cubit/carousel_adapter.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace korvella {

class FrameScheduler;

class HomeCarouselController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the home state holder")
public:
    enum class RequestKind { jump, animate };
    struct Request {
        RequestKind kind = RequestKind::jump;
        int page = 0;
        std::chrono::milliseconds duration{0};  // animate only
        CarouselCurve curve;                    // animate only
        bool operator==(const Request &) const = default;
    };

    // `frames` (appFrameScheduler-like; a QtFrameScheduler when null) runs
    // the post-frame callbacks; it outlives the controller.
    explicit HomeCarouselController(FrameScheduler *frames = nullptr, QObject *parent = nullptr);
    ~HomeCarouselController() override;

    void jumpToPage(int page);
    void animateToPage(int page, std::chrono::milliseconds duration);

    // A carousel view binds (`carousel` outlives the binding) or unbinds.
    void attach(CarouselAdapter *carousel);
    void detach();
    // Final: every later call does nothing.
    void dispose();

    bool isAttached() const { return attached_; }
    bool isDisposed() const { return disposed_; }
    bool isScheduled() const { return scheduled_; }
    int generation() const { return generation_; }
    const std::optional<Request> &pendingRequest() const { return pending_; }

    // The developer log line of an ignored request, and its log name.
    static QString staleRequestMessage();
    static QString logName();

private:
    void queue(Request request);
    void schedulePendingRequest();
    void executePendingRequest(int generation);
    void logControllerError(const QString &error) const;

    FrameScheduler *frames_;
    std::unique_ptr<FrameScheduler> ownFrames_;
    CarouselAdapter *carousel_ = nullptr;
    std::optional<Request> pending_;
    bool attached_ = false;
    bool disposed_ = false;
    bool scheduled_ = false;
    int generation_ = 0;
};

}  // namespace korvella
