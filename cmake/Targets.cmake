# One precompiled header serves every target: the standard library, fmt, the maths types, and the engine's headers
# that most sources include, whose templates are then instantiated once instead of in each source.
set(engine_headers
  engine/core/Callback.h engine/core/Log.h engine/core/Math.h engine/core/Object.h engine/fields/Fields.h
  engine/flow/Routine.h engine/flow/Task.h engine/scene/Component.h engine/scene/Node.h engine/render/Camera.h
  engine/render/Sprite.h engine/render/Texture.h engine/text/Label.h engine/ui/controls/Button.h
  engine/ui/graphics/Graphic.h engine/ui/graphics/Image.h)
list(TRANSFORM engine_headers REPLACE "(.+)" "#include \"\\1\"\n" OUTPUT_VARIABLE includes)
string(JOIN "" includes ${includes})

# The compiler takes what the precompiled header holds for system headers, and so keeps quiet about them. This source
# includes the engine's headers without it, so that their warnings still stop the build.
set(check ${CMAKE_BINARY_DIR}/PrecompiledWarnings.cpp)
file(CONFIGURE OUTPUT ${check} CONTENT "${includes}")

# The tests add their own to these.
list(TRANSFORM engine_headers REPLACE "(.+)" "\"\\1\"")
set(precompiled_headers
  <algorithm> <any> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
  <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/mat4x4.hpp>
  ${engine_headers})

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp ${check})
set_source_files_properties(${check} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
target_include_directories(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(precompiled PRIVATE fmt::fmt)
# Some libraries add this flag, and the header must be compiled as all its users are.
target_compile_options(precompiled PRIVATE -pthread)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

function(sprout_use_precompiled_header target)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_compile_options(${target} PRIVATE -pthread)
    target_precompile_headers(${target} REUSE_FROM precompiled)
  endif()
endfunction()

# Adds every sub-folder that has a source list, so that a new folder touches no other file.
function(sprout_add_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
