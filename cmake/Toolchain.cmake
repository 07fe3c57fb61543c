if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC below 13 miscompiles coroutines. Use clang 19: cmake --preset default")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Replays are exact only if every float operation is rounded as written, hence no contraction.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# LLVM's linker of the compiler's own release. Debian 12's mold (1.10) can begin the part that turns read-only after
# relocation in a page that no loadable segment maps, which the loader refuses, and whether it does moves with every
# change of the code; tests/tools/LinkedProgramsTest.cpp reads each program's layout.
add_link_options(-fuse-ld=lld)
# Sources are named by their path in the project (src/engine/...), in debug information, __FILE__ and coverage alike,
# so that a build does not depend on where the project was cloned. A debugger started at the top of the clone finds
# them as they stand; from elsewhere, tell it that folder (gdb: directory PATH).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-compilation-dir=.)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  # Debian 12's standard library trips this warning itself, in std::stable_sort.
  add_compile_options(-Wno-deprecated-declarations)
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER STREQUAL "ccache")
  # Without these ccache passes over everything that uses the precompiled header.
  list(PREPEND CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros)
endif()

if(SPROUT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # The undefined-behaviour checks take the name of their file as the compiler was given it, which the prefix map
  # above leaves alone: strip the folders down to the top of the clone, so that they too say src/engine/... (a header
  # of the system loses as many leading folders, or all but its name).
  string(REGEX MATCHALL "[^/]+" folders "${PROJECT_SOURCE_DIR}")
  list(LENGTH folders depth)
  math(EXPR depth "${depth} + 1")
  add_compile_options(-fsanitize-undefined-strip-path-components=${depth})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
if(SPROUT_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
