// Reader of the uninstaller's strings file: named texts, optionally scrambled with a
// 400-byte key table. Exported from uninstall.exe so that other tools can read the same file.
#pragma once

#include <cstdint>

#if defined(_WIN32) && defined(UNINSTALL_BUILDING_PROGRAM)
#define UNINSTALL_EXPORT __declspec(dllexport)
#elif defined(_WIN32) && defined(UNINSTALL_USING_PROGRAM)
#define UNINSTALL_EXPORT __declspec(dllimport)
#else
#define UNINSTALL_EXPORT
#endif

class UNINSTALL_EXPORT CStringFile {
public:
    // Loads and parses the file; the outcome is read through GetError. A non-zero showEach shows
    // every parsed pair. A null key leaves the file's bytes as they are.
    CStringFile(const char* path, int showEach, const unsigned char* key);
    ~CStringFile();
    // Shallow copy: afterwards both objects share the text and the arrays, so only one of them
    // may be destroyed.
    CStringFile& operator=(const CStringFile& other);
    CStringFile(const CStringFile&) = delete;

    // Null when the last operation succeeded, else the text of its error.
    const char* GetError() const;
    // Stores a malloc'ed copy of the named value through result (the caller frees it) and
    // returns 1; returns 0 and leaves result alone when the name is unknown.
    int MapString(const char* name, char** result);

    static const unsigned KeySize = 400;
    static const unsigned MessageSize = 1200;

private:
    static char* FindNextLine(char* text);
    static int IsName(const char* line);
    static int IsCommented(const char* line);
    static void TerminateName(char* name);
    static void TerminateString(char* value);

    void Load(const char* path, const unsigned char* key);
    void Parse();
    void SetError(const char* format, ...);

    uint32_t fileSize;
    uint32_t count;
    char* buffer;
    char messageBuffer[MessageSize];
    char* error;
    char** names;
    char** values;
};
