#include "host/host_log.h"

HostLog HostActivity = {};

const HostLog &HostGetLog()
{
    return HostActivity;
}

void HostClearLog()
{
    // Records still handed out stay counted: the count is a state, not a tally.
    int outstanding = HostActivity.recordsOutstanding;
    HostActivity = HostLog{};
    HostActivity.recordsOutstanding = outstanding;
}
