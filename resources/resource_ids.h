// Resource and command identifiers of the bar's context menu, and the version resource's string table.
#pragma once

#define IDR_BAR_MENU 101

#define ID_SIZE_SMALL 40301
#define ID_SIZE_NORMAL 40302
#define ID_SIZE_LARGE 40303
#define ID_TOGGLE_ALBUMART 40304
#define ID_TOGGLE_ALBUMART_APIC 40305
#define ID_TOGGLE_ALBUMART_ARCHIVE 40306
#define ID_TOGGLE_VOLUME 40307
#define ID_TOGGLE_SEEK 40308
#define ID_TOGGLE_MINIBAR 40309
#define ID_SIZE_GROW 40310
#define ID_SIZE_SHRINK 40311
#define ID_ABOUT 40312

// Japanese (0411) in Unicode (04B0); the .rc names its block with it, the about box reads it.
#define VERSION_STRING_TABLE "041104B0"
