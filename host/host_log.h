// What passed through the host, counted where it happens. Owner: host_log.cpp.
// HostActivity lives for the process; HostClearLog zeroes its counters.
#pragma once
#include "host/host.h"

extern HostLog HostActivity;
