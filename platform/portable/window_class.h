// The procedure of the window's class, kept alike by both backends.
#pragma once
#include "platform/platform.h"

namespace platform {

void setClassProcedure(WindowProcedure procedure);

}  // namespace platform
