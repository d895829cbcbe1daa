// Scaling a picture into the album-art view: aspect kept, centred, never cropped. Portable.
#pragma once
#include <stdint.h>

struct ArtPlacement {
    int left, top, width, height;
};

// viewWidth × viewHeight view, pictureWidth × pictureHeight picture (both sizes above 0).
ArtPlacement FitPicture(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight);
