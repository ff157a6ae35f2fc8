// The texts the uninstaller shows, each looked up once in the strings file; null when absent.
#pragma once

#include "string_file.h"

#include <array>

extern char* szDeleteQ;
extern char* szWarning;
extern char* szDeleted;
extern char* szDeleting;
extern char* szUninstallTitle;
extern char* szFilesInUse;
extern char* szFilesInUseOptions;
extern char* szUsage;
extern char* szSkip;
extern char* szSkipText;
extern char* szCancel;
extern char* szCancelText;
extern char* szUninstall;
extern char* szUninstallText;
extern char* szInvalidLogfile;
extern char* szRemaining;
extern char* szRemaining2;
extern char* szOK;
extern char* szRestartText;
extern char* szRestartNow;
extern char* szRestartLater;
extern char* szInformation;

struct TextSlot {
    const char* name;
    char** text;
};

extern const std::array<TextSlot, 22> TextTable;

// Maps every name of the table; a missing value, or one blank up to its first line break,
// leaves its text null.
void MapTextTable(CStringFile& strings);
void FreeTextTable();
