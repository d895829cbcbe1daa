#include "art/archive_picture.h"

#include "art/picture_header.h"
#include "art/picture_names.h"
#include "art/zip/ansi_archive_path.h"
#include "art/zip/unzip_api.h"
#include "art/zip/zip_extract.h"
#include "art/zip/zip_find.h"

bool LoadZipPicture(const wchar_t *archive, int flags, int firstName, const TrackNames<char> &names, int *found,
                    OwnedStream *stream)
{
    if (!AnyPictureNameFrom(flags, firstName)) return false;
    char ansiArchive[kAnsiPathCapacity];
    if (!AnsiArchivePath(archive, ansiArchive)) return false;
    // Every name is matched in one walk of the archive: each further open and walk costs as much again.
    PictureNameMatches<UnzipRecord> matches = {};
    WalkZipRoot(Unzip32Seam(), ansiArchive, GetACP(), [&](const UnzipRecord &record) {
        return MatchPictureNames(&matches, flags, firstName, names, record.Name(), record);
    });
    int name = FirstPictureName(flags, firstName, [&](int index) { return matches.matched[index]; });
    if (name == kPictureNameCount) return false;
    *found = name;
    // A stream that cannot be filled still ends the search with the archive's picture: it was extracted.
    return ExtractZipEntry(Unzip32Seam(), ansiArchive, matches.entries[name], GetACP(),
                           [&](const void *bytes, uint32_t count) {
                               if (!IsDrawablePicture(bytes, count)) return false;
                               *stream = CopyIntoStream(bytes, count);
                               return true;
                           });
}
