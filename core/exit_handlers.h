// The process ends only through exitProgram (or std::exit); registered handlers then run
// last-registered first.
#pragma once

using ExitHandler = void (*)();

void addExitHandler(ExitHandler handler);
[[noreturn]] void exitProgram(int status);
