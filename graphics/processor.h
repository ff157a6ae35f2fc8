// What the processor offers beyond the instructions every machine of its kind has, for the
// drawing loops that have a faster form for it. Every form gives the same pixels.
#pragma once

#if defined(__x86_64__) || defined(__i386__)
#define RANZER_X86_FORMS 1
bool processorHasSsse3();
bool processorHasAvx2();
#endif
