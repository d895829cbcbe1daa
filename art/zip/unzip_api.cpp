#include "art/zip/unzip_api.h"

bool UnzipAvailable;

// No archive reader is bound yet: the archive source stays off.
void LoadUnzip32()
{
    UnzipAvailable = false;
}
