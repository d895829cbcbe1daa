#include "art/zip/zip_find.h"

#include <string.h>

#include "art/zip/unzip_api.h"

// Only '/' separates folders in entry names; a '"' would end the quoted name on the command line.
static bool IsRootPictureName(const char *name)
{
    return !strchr(name, '/') && !strchr(name, '"');
}

bool FindZipPicture(const char *archivePath, const char *pattern, INDIVIDUALINFO *info)
{
    HARC archive = UnzipOpenArchive(nullptr, archivePath, kUnzipOpenMode);
    if (!archive) return false;
    bool found = false;
    for (int result = UnzipFindFirst(archive, pattern, info); result != kUnzipNoMatch;
         result = UnzipFindNext(archive, info)) {
        // The library's text is read no further than its field.
        info->fileName[sizeof info->fileName - 1] = '\0';
        if (IsRootPictureName(info->fileName)) {
            found = true;
            break;
        }
    }
    UnzipCloseArchive(archive);
    return found;
}
