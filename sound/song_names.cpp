// Song files are looked for in the installed Music folder (prefix 20) first and then on
// the disc (prefix 21).
#include <cstring>

#include "files/file_access.h"
#include "sound/music.h"
#include "sound/song_numbers.h"

char* songFileName(uint32_t n, char* name) {
    static_assert(SongFileNameSize == 3 + sizeof(SongFileName::text));
    std::memcpy(name, "20:", 3);
    std::memcpy(name + 3, songFile(n).text, sizeof(SongFileName::text));
    if (!fileExists(name)) name[1] = '1';
    return name;
}
