# Compile options shared by every target of the project.
add_library(ranzer_compile_options INTERFACE)
target_compile_options(ranzer_compile_options INTERFACE
  $<$<COMPILE_LANGUAGE:CXX,C>:-Wall -Wextra>
  $<$<BOOL:${RANZER_WERROR}>:-Werror>)

if(RANZER_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(RANZER_FUZZ)
  # Everything is instrumented for coverage and checked; only the fuzz targets link the
  # fuzzing engine itself.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(RANZER_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
