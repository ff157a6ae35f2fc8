// The search for the largest super chunk the OS grants when the configured size is refused.
#pragma once
#include <cstdint>

// Halves its way from size towards the largest size that canReserve accepts, to 1 KB
// steps; 0 when nothing is accepted.
uint64_t searchReservableSize(uint64_t size, bool (*canReserve)(uint64_t bytes));
