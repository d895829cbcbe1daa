// The archive library that reads zip files for the archive picture source.
// Owner: unzip_api.cpp. UnzipAvailable is set once while the bar is created.
#pragma once

extern bool UnzipAvailable;

void LoadUnzip32();
