# Every library comes from Debian; tools/packages.txt names the packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Gives the target PkgConfig::<name>.
function(sprout_find name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

sprout_find(Sdl sdl2 SDL2_image)
sprout_find(Gles glesv2)
sprout_find(ImGui imgui)
sprout_find(FreeType freetype2)
sprout_find(Unibreak libunibreak)
sprout_find(OpenAl openal)
sprout_find(Vorbis vorbisfile)
sprout_find(Xml pugixml)
sprout_find(Curl libcurl)
sprout_find(Crypto libcrypto)
sprout_find(Svg librsvg-2.0)
sprout_find(HttpServer cpp-httplib)
