#include "art/archive_picture.h"

#include "art/art_stream.h"
#include "art/picture_names.h"
#include "art/zip/zip_extract.h"
#include "art/zip/zip_find.h"

bool LoadZipPicture(const wchar_t *archive, int flags)
{
    char ansiArchive[kAnsiPathCapacity];
    if (!AnsiArchivePath(archive, ansiArchive)) return false;
    for (const PictureName &picture : kPictureNames) {
        if (!(flags & picture.mask)) continue;
        INDIVIDUALINFO info;
        // A stream that cannot be filled still ends the search: the extraction has succeeded.
        if (FindZipPicture(ansiArchive, picture.archivePattern, &info))
            return ExtractZipEntry(ansiArchive, info, FillArtStream);
    }
    return false;
}
