// Deletion at restart on Windows 95/98: a "NUL=" line in the [Rename] section of wininit.ini.
#pragma once

// Adds the deletion of the file (given by its short path) to wininit.ini in the Windows
// folder. Dropped quietly when the file stays locked by others.
void AddRenameDeletion(const char* shortPath);
