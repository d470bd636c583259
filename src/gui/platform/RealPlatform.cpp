/*
 * Creates the real services and points every slot of platform() at them, so the returned object
 * must outlive every use of platform().
 */
#include "platform/RealPlatform.h"

namespace sw {

std::unique_ptr<RealPlatform> installRealPlatform(const QString &dataFolder)
{
    auto real = std::make_unique<RealPlatform>();
    real->instance = std::make_unique<LockFileGuard>(dataFolder);
    Platform &p = platform();
    p.messages = &real->messages;
    p.modal = &real->modal;
    p.printDialog = &real->printDialog;
    p.colorDialog = &real->colorDialog;
    p.printers = &real->printers;
    p.clock = &real->clock;
    p.sound = &real->sound;
    p.urls = &real->urls;
    // The guard is heap-owned by the struct; platform() only borrows its pointer.
    p.instance = real->instance.get();
    return real;
}

} // namespace sw
