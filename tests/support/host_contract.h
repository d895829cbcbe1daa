// The numbers of the contract between the host and the band, written out once
// for the tests and kept apart from the product's own headers, so that a
// product constant that drifts from the contract fails a test.
#pragma once
#include <windows.h>

const UINT kBandMenuItem = 60460;  // the band's item in the host's menu
const UINT_PTR kHostTimer = 200;   // the host's playback timer

// The commands of the band's context menu, 40301..40311.
const UINT kCommandSmall = 40301, kCommandNormal = 40302, kCommandLarge = 40303;
const UINT kCommandAlbumArt = 40304, kCommandEmbeddedArt = 40305, kCommandArchiveArt = 40306;
const UINT kCommandVolume = 40307, kCommandSeek = 40308, kCommandMiniBar = 40309;
const UINT kCommandGrow = 40310, kCommandShrink = 40311;
const UINT kFirstCommand = kCommandSmall;
const UINT kCommandCount = kCommandShrink - kFirstCommand + 1;
