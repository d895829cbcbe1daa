// The first entry in a zip archive's root whose name matches a pattern and can
// travel inside the double quotes of the extraction's command line.
#pragma once
#include "interface/unzip_interface.h"

// True when such an entry was found; info then describes it. The archive is
// opened and closed within the call.
bool FindZipPicture(const char *archivePath, const char *pattern, INDIVIDUALINFO *info);
