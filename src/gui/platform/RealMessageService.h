#pragma once

#include "platform/MessageService.h"

namespace sw {

// A QMessageBox with the original's buttons; their captions come from Qt's Dutch catalogue.
class RealMessageService : public MessageService
{
public:
    int show(const MsgBoxRequest &request) override;
};

} // namespace sw
