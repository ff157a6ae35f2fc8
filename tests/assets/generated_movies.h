#pragma once
// The engine's movie player over the generated set's movies, with the memory manager
// started and errors reported rather than fatal.
#include "core/errors.h"
#include "core/memory.h"
#include "generated_set.h"
#include "graphics/flic_player.h"

namespace assets_test {

class GeneratedMovies : public GeneratedSet {
protected:
    static void SetUpTestSuite() {
        GeneratedSet::SetUpTestSuite();
        startMemoryManager();
        setErrorsFatal(0);
    }
    void TearDown() override { closeFlic(&player); }
    FlicPlayer player{};
};

}  // namespace assets_test
