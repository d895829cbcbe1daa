// Which picture sources the album-art search tries, and the picture names it
// tries for the archive and the folder (kPictureNames masks). A value, made from
// the settings on the player's thread.
#pragma once

struct ArtSearch {
    int embedded, archive, folder;
    int archiveNames, folderNames;
};
