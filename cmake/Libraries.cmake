find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(tsl-ordered-map REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 theoraenc theoradec ogg vorbisfile libenet yaml-cpp)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)

# Recast and Detour ship no package description.
foreach(name Recast Detour DetourTileCache)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    list(APPEND navigation_libraries ${${name}_LIBRARY})
endforeach()

set(platform_libraries PkgConfig::Media PkgConfig::Bullet ${navigation_libraries} Threads::Threads)
