# Films data/intro.yaml into baked/video. The target `intro` does it in any build, and the optimised game depends on it.
string(COMPARE EQUAL "${CMAKE_BUILD_TYPE}" Release optimised)
option(BAKE_INTRO "Film the intro along with the game; otherwise only the target `intro` does" ${optimised})

add_executable(bake-intro tools/intro/bake_intro.cpp)
target_link_libraries(bake-intro PRIVATE game)

# The film depends on its script and set, and not on the baker, which is linked anew after any change to the game.
# The stamp stands in for it, since a machine without OpenGL makes none.
set(intro_folder ${PROJECT_BINARY_DIR}/baked/video)
add_custom_command(
    OUTPUT ${intro_folder}/intro.stamp
    COMMAND bake-intro ${intro_folder}/intro.ogv
    COMMAND ${CMAKE_COMMAND} -E touch ${intro_folder}/intro.stamp
    DEPENDS tools/intro/bake_intro.cpp data/intro.yaml data/templates/front/intro_set.yaml
            data/templates/front/town.yaml data/ui/front/title.yaml
    COMMENT "Filming the intro"
    VERBATIM)
add_custom_target(intro DEPENDS ${intro_folder}/intro.stamp)
if(BAKE_INTRO)
    add_dependencies(marrowvale intro)
endif()
