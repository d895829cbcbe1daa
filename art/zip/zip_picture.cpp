#include "art/zip/zip_picture.h"

bool LoadZipPicture(const wchar_t *, int)
{
    return false;
}
