// Song files are looked for in the installed Music folder (prefix 20) first and then on
// the disc (prefix 21).
#include <cstring>

#include "core/errors.h"
#include "files/paths.h"
#include "sound/music.h"

char* songFileName(uint32_t n, char* name) {
    std::memcpy(name, "20:Song00.Aif", SongFileNameSize);
    formatDecimal(n, name + 7, 2 | ZeroPad | NoTerminator);
    if (!fileExists(name)) name[1] = '1';
    return name;
}
