/*
 * Keeps the shown texts in global pointers, with a table that pairs each pointer's identifier,
 * used as the lookup name, with its address. Mapping walks the table and gives each pointer its
 * own malloc'ed copy, which FreeTextTable later releases. Mapping again without freeing first
 * would lose the earlier copies.
 */
#include "text_table.h"

#include "text_format.h"

#include <cstdlib>

char* szDeleteQ;
char* szWarning;
char* szDeleted;
char* szDeleting;
char* szUninstallTitle;
char* szFilesInUse;
char* szFilesInUseOptions;
char* szUsage;
char* szSkip;
char* szSkipText;
char* szCancel;
char* szCancelText;
char* szUninstall;
char* szUninstallText;
char* szInvalidLogfile;
char* szRemaining;
char* szRemaining2;
char* szOK;
char* szRestartText;
char* szRestartNow;
char* szRestartLater;
char* szInformation;

// The # operator makes the lookup name from the identifier, so renaming a variable also changes
// the name sought in the strings file.
#define TEXT_SLOT(name) TextSlot{#name, &name}

const std::array<TextSlot, 22> TextTable = {
    TEXT_SLOT(szDeleteQ),        TEXT_SLOT(szWarning),       TEXT_SLOT(szDeleted),
    TEXT_SLOT(szDeleting),       TEXT_SLOT(szUninstallTitle), TEXT_SLOT(szFilesInUse),
    TEXT_SLOT(szFilesInUseOptions), TEXT_SLOT(szUsage),      TEXT_SLOT(szSkip),
    TEXT_SLOT(szSkipText),       TEXT_SLOT(szCancel),        TEXT_SLOT(szCancelText),
    TEXT_SLOT(szUninstall),      TEXT_SLOT(szUninstallText), TEXT_SLOT(szInvalidLogfile),
    TEXT_SLOT(szRemaining),      TEXT_SLOT(szRemaining2),    TEXT_SLOT(szOK),
    TEXT_SLOT(szRestartText),    TEXT_SLOT(szRestartNow),    TEXT_SLOT(szRestartLater),
    TEXT_SLOT(szInformation),
};

#undef TEXT_SLOT

void MapTextTable(CStringFile& strings)
{
    for (const TextSlot& slot : TextTable) {
        char* text = nullptr;
        if (strings.MapString(slot.name, &text) == 0) continue;
        if (IsBlankText(text)) {
            std::free(text);
            continue;
        }
        *slot.text = text;
    }
}

void FreeTextTable()
{
    for (const TextSlot& slot : TextTable) {
        // free accepts null, so this also works when nothing was mapped.
        std::free(*slot.text);
        *slot.text = nullptr;
    }
}
