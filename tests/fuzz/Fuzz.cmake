# libFuzzer programs, built by the `fuzz` preset. Each compiles only the few sources that it exercises.
function(add_fuzzer name)
    add_executable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE src)
    target_link_libraries(${name} PRIVATE fmt::fmt tsl::ordered_map)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})
endfunction()

add_custom_target(fuzzers)

file(GLOB nrbf_sources CONFIGURE_DEPENDS src/platform/storage/nrbf/*.cpp)
add_fuzzer(save-fuzz tests/fuzz/save_fuzz.cpp ${nrbf_sources}
    src/core/save/inventory_data.cpp
    src/core/save/save_data.cpp
    src/core/save/save_format.cpp
    src/core/save/save_map.cpp
    src/platform/base/text.cpp
    src/platform/storage/app_version.cpp
    src/platform/storage/date_time.cpp)

add_fuzzer(packet-fuzz tests/fuzz/packet_fuzz.cpp
    src/platform/math/quaternion.cpp
    src/platform/math/vector.cpp
    src/platform/net/packets.cpp)

file(GLOB loader_sources CONFIGURE_DEPENDS
    src/platform/base/*.cpp src/platform/math/*.cpp src/platform/resource/*.cpp src/platform/scene/*.cpp)
add_fuzzer(content-fuzz tests/fuzz/content_fuzz.cpp ${loader_sources})
target_link_libraries(content-fuzz PRIVATE yaml-cpp)
