#include "art/art_fit.h"

ArtPlacement FitPicture(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight)
{
    ArtPlacement placement;
    double viewRatio = static_cast<double>(viewWidth) / viewHeight;
    double pictureRatio = static_cast<double>(pictureWidth) / pictureHeight;
    // Here the height is the limit: a 400 × 200 picture in a 300 × 100 view has ratio 2 against 3,
    // so it becomes 200 × 100 at left 50, top 0.
    if (viewRatio > pictureRatio) {
        placement.height = viewHeight;
        placement.width = static_cast<int>(int64_t(pictureWidth) * viewHeight / pictureHeight);
    } else {
        placement.width = viewWidth;
        placement.height = static_cast<int>(int64_t(pictureHeight) * viewWidth / pictureWidth);
    }
    placement.left = (viewWidth - placement.width) / 2;
    placement.top = (viewHeight - placement.height) / 2;
    return placement;
}
