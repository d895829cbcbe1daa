#include "art/archive_picture.h"

#include "art/art_stream.h"
#include "art/picture_header.h"
#include "art/picture_names.h"
#include "art/zip/ansi_archive_path.h"
#include "art/zip/unzip_api.h"
#include "art/zip/zip_extract.h"
#include "art/zip/zip_find.h"

// Bytes no decoder can draw are refused, and the archive source ends. A stream that
// cannot be filled still ends the search with the archive's picture: it was extracted.
static bool KeepZipPicture(const void *bytes, uint32_t count)
{
    if (!IsDrawablePicture(bytes, count)) return false;
    FillArtStream(bytes, count);
    return true;
}

bool LoadZipPicture(const wchar_t *archive, int flags, int firstName, int *found)
{
    char ansiArchive[kAnsiPathCapacity];
    if (!AnsiArchivePath(archive, ansiArchive)) return false;
    for (int i = firstName; i < kPictureNameCount; ++i) {
        const PictureName &picture = kPictureNames[i];
        if (!(flags & picture.mask)) continue;
        UnzipRecord record;
        if (!FindZipPicture(Unzip32Seam(), ansiArchive, picture.archivePattern, GetACP(), &record)) continue;
        *found = i;
        return ExtractZipEntry(Unzip32Seam(), ansiArchive, record, KeepZipPicture);
    }
    return false;
}
