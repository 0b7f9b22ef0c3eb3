#include "platform/host/host.h"

Host& CurrentHost()
{
    static Host host;
    return host;
}
