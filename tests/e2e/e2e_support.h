// What the end-to-end cases share: one stand-in host window for the whole
// process, the real tb_varnu.dll loaded into it case by case, its settings
// file, and reading what a user would see (windows, band, pixels).
#pragma once
#include "tests/e2e/plugin_case.h"
#include "tests/support/band_windows.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixtures.h"
#include "tests/support/host_contract.h"
#include "tests/support/host_world.h"
#include "tests/support/menus.h"
#include "tests/support/pictures.h"
#include "tests/support/pump.h"
#include "tests/support/screen.h"
#include "tests/support/settings_file.h"
#include "tests/support/text_pixels.h"
