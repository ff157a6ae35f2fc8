/*
 * Queries the compiler's runtime for CPU features, initialising its processor record before each
 * query.
 */
#include "graphics/processor.h"

#if defined(RANZER_X86_FORMS)
bool processorHasSsse3() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3");
}

bool processorHasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
#endif
