/*
 * Returns the single process-wide Platform, constructed on the first call.
 */
#include "platform/Services.h"

namespace sw {

Platform &platform()
{
    static Platform instance;
    return instance;
}

} // namespace sw
