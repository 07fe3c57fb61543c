# One precompiled header serves every target: the standard library, fmt, the maths types, and the engine's headers
# that most sources include, whose templates are then instantiated once instead of in each source. The layers above
# the engine also get the header of saved records, which the engine must not see.
set(engine_headers
  engine/core/Callback.h engine/core/Log.h engine/core/Math.h engine/core/Object.h engine/fields/Fields.h
  engine/flow/Routine.h engine/flow/Task.h engine/scene/Component.h engine/scene/Node.h engine/render/Camera.h
  engine/render/Sprite.h engine/render/Texture.h engine/text/Label.h engine/ui/controls/Button.h
  engine/ui/graphics/Graphic.h engine/ui/graphics/Image.h)
set(framework_headers framework/json/SavedRecord.h)
list(TRANSFORM engine_headers REPLACE "(.+)" "#include \"\\1\"\n" OUTPUT_VARIABLE includes)
list(TRANSFORM framework_headers REPLACE "(.+)" "#include \"\\1\"\n" OUTPUT_VARIABLE framework_includes)
string(JOIN "" includes ${includes} ${framework_includes})

# The compiler takes what the precompiled header holds for system headers, and so keeps quiet about them. This source
# includes the project's headers without it, so that their warnings still stop the build.
set(check ${CMAKE_BINARY_DIR}/PrecompiledWarnings.cpp)
file(CONFIGURE OUTPUT ${check} CONTENT "${includes}")
set_source_files_properties(${check} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)

list(TRANSFORM engine_headers REPLACE "(.+)" "\"\\1\"")
list(TRANSFORM framework_headers REPLACE "(.+)" "\"\\1\"")
set(precompiled_headers
  <algorithm> <any> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
  <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/mat4x4.hpp>
  ${engine_headers})

# A target that only compiles the header, for others to reuse.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "")
function(sprout_add_precompiled_header name)
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  # Some libraries add this flag, and the header must be compiled as all its users are.
  target_compile_options(${name} PRIVATE -pthread)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
sprout_add_precompiled_header(precompiled_engine ${precompiled_headers})
# The tests add their own to these.
list(APPEND precompiled_headers ${framework_headers})
sprout_add_precompiled_header(precompiled ${precompiled_headers})
target_sources(precompiled PRIVATE ${check})

function(sprout_use_precompiled_header target)
  if(NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_compile_options(${target} PRIVATE -pthread)
    if(target STREQUAL engine)
      target_precompile_headers(${target} REUSE_FROM precompiled_engine)
    else()
      target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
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

# Writes the path of every program that the build links, one a line, to FILE, for the test that reads their layout.
function(sprout_write_linked_programs file)
  set(programs "")
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        string(APPEND programs "$<TARGET_FILE:${target}>\n")
      endif()
    endforeach()
  endwhile()
  file(GENERATE OUTPUT ${file} CONTENT "${programs}")
endfunction()
