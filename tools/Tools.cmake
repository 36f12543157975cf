# The programs that the build and the content authors run.

include(tools/sound/Sound.cmake)
include(tools/intro/Intro.cmake)

add_executable(check-content tools/check_content.cpp)
target_link_libraries(check-content PRIVATE game)

add_executable(gallery tools/gallery/main.cpp tools/gallery/contact_sheet.cpp)
target_link_libraries(gallery PRIVATE platform)
