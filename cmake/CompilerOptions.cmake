set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

include_directories("${PROJECT_SOURCE_DIR}")
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
# Every flavour builds warning-free, so a warning fails the build, here as in CI;
# configuring with `cmake --compile-no-warning-as-error` lets one build anyway.
set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
# Effect lifetimes hang on single-precision rounding, which fused multiply-adds would change.
add_compile_options(-ffp-contract=off)

if(NOT KESTAVAR_FLAVOUR STREQUAL "game")
  add_compile_options(-O1 -g1 -fno-omit-frame-pointer
                      -fsanitize=address,undefined -fno-sanitize-recover=all)
  # The instrumentation makes GCC see uninitialised values inside Boost that are not there.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
if(KESTAVAR_FLAVOUR STREQUAL "fuzz")
  add_compile_options(-fsanitize=fuzzer-no-link
                      "-fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/coverage_ignorelist.txt")
endif()

# GCC 12 raises these falsely inside std::string and std::vector when optimising (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict -Wno-stringop-overread)
endif()
