# Bakes data/audio into baked/audio. The game depends on the target `sounds`.
string(COMPARE EQUAL "${CMAKE_BUILD_TYPE}" Release optimised)
option(BAKE_MUSIC "Bake the music along with the game; otherwise only the target `music` does" ${optimised})

pkg_check_modules(Baking REQUIRED IMPORTED_TARGET fluidsynth sndfile)
find_file(SOUND_FONT FluidR3_GM.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)

file(GLOB baker_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(FILTER baker_sources EXCLUDE REGEX "/bake_sound\\.cpp$")
add_library(sound_baking STATIC ${baker_sources})
target_include_directories(sound_baking INTERFACE tools)
target_link_libraries(sound_baking PUBLIC platform PRIVATE PkgConfig::Baking)

add_executable(bake-sound tools/sound/bake_sound.cpp)
target_link_libraries(bake-sound PRIVATE sound_baking)

# A clip depends on the code that shapes it and not on the baker, which is linked anew after any change to the
# engine.
function(bake_clips folder)
    cmake_parse_arguments(PARSE_ARGV 1 bake "" "" "ARGUMENTS;DEPENDS")
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/audio/${folder}/*.yaml)
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        set(output ${PROJECT_BINARY_DIR}/baked/audio/${folder}/${name}.ogg)
        add_custom_command(
            OUTPUT ${output}
            COMMAND bake-sound ${output} ${source} ${bake_ARGUMENTS}
            DEPENDS ${source} tools/sound/recording.cpp ${bake_DEPENDS}
            COMMENT "Baking ${folder}/${name}"
            VERBATIM)
        list(APPEND outputs ${output})
    endforeach()
    add_custom_target(${folder} DEPENDS ${outputs})
endfunction()

bake_clips(effects DEPENDS tools/sound/effect_synthesis.cpp src/platform/audio/effect_recipe.cpp)
bake_clips(music ARGUMENTS ${SOUND_FONT} DEPENDS
    data/audio/ensemble.yaml tools/sound/performance.cpp src/platform/audio/score.cpp src/platform/audio/phrase.cpp)

add_custom_target(sounds)
add_dependencies(sounds effects)
if(BAKE_MUSIC)
    add_dependencies(sounds music)
endif()
