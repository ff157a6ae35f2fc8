// The program's own path syntax and its conversion to and from platform paths: components
// separated by ':', numbered prefixes ("9:Target.Rez"), shorthand characters ('$' system
// folder, '*' its device, '@' the Windows folder), device names (".D2:" is drive C) and
// volume names (":Label:"). Every result is a pointer block the caller frees with
// freePointer; failures give null.
#pragma once
#include <cstdint>

// Platform paths are built in a buffer of this size and refused when they do not fit.
constexpr uint32_t PlatformPathBuffer = 2048;

char* expandPath(const char* path);
char* nativePath(const char* path);
char* internalPath(const char* platformPath);
