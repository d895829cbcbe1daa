// The player's playlist file: UTF-8 text, one track a line,
// "path|title|artist|album|seconds"; fields after the path may be left out.
#pragma once
#include "host/host.h"

bool ReadPlaylistFile(const wchar_t *path, std::vector<HostTrack> &tracks);
