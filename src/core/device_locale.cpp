#include "core/device_locale.h"

#include <atomic>

namespace korvella {

namespace {
std::atomic<DeviceLocaleSource> gDeviceLocaleSource{nullptr};
}  // namespace

QString deviceLocaleName() {
    const DeviceLocaleSource source = gDeviceLocaleSource.load(std::memory_order_acquire);
    return source ? source() : QStringLiteral("en_US");
}

void setDeviceLocaleSource(DeviceLocaleSource source) noexcept {
    gDeviceLocaleSource.store(source, std::memory_order_release);
}

}  // namespace korvella
