// The window property the band's album-art view holds while a rendering of its
// picture is on its way from the art worker, so that a program driving the band
// (the tests, the demo, the benchmarks) can wait until the picture is shown.
#pragma once

const wchar_t kArtPendingProperty[] = L"VarnuArtPending";
