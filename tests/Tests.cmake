file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC game GTest::gtest GTest::gmock)

file(GLOB_RECURSE unit_sources CONFIGURE_DEPENDS tests/*_test.cpp)
list(FILTER unit_sources EXCLUDE REGEX "/tests/play/")
add_executable(unit-tests ${unit_sources})
target_link_libraries(unit-tests PRIVATE test_support sound_baking GTest::gtest_main)

file(GLOB_RECURSE play_sources CONFIGURE_DEPENDS tests/play/*.cpp)
add_executable(playtests ${play_sources})
target_link_libraries(playtests PRIVATE test_support)

file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
add_executable(bench ${bench_sources})
target_link_libraries(bench PRIVATE test_support benchmark::benchmark_main)

# The benchmarks' pool of processes is tested with the rest.
target_sources(unit-tests PRIVATE bench/seeded_battles.cpp)
target_include_directories(unit-tests PRIVATE bench)
