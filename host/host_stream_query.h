// The table of functions through which a plug-in looks up a track's place in
// the host's channel. Static, valid for the process.
#pragma once

#include "interface/host_interface.h"

const HostStreamQueryTable *HostStreamQueries();
