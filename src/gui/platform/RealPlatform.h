#pragma once

#include "platform/PrinterFactory.h"
#include "platform/RealMessageService.h"
#include "platform/RealServices.h"
#include "platform/Services.h"

#include <memory>

namespace sw {

// The real services, installed into platform() for the life of this object.
struct RealPlatform {
    RealMessageService messages;
    RealModalRunner modal;
    RealPrintDialog printDialog;
    RealColorDialog colorDialog;
    RealPrinterFactory printers;
    SystemClock clock;
    RealSound sound;
    DesktopUrlOpener urls;
    std::unique_ptr<LockFileGuard> instance;

    ~RealPlatform() { platform() = Platform{}; }
};

std::unique_ptr<RealPlatform> installRealPlatform(const QString &dataFolder);

} // namespace sw
