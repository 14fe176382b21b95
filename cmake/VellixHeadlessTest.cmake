# vellix_add_headless_test(NAME SOURCE... [GOLDEN_DIR DIR])
#
# A GoogleTest executable NAME of the application's own, on the offline backend's headless
# harness (<vellix/harness.hpp>): it links vellix::vellix, vellix::backend and GoogleTest's main,
# and each of its tests becomes a ctest test named NAME.TEST. Relative paths given to matchgolden start from
# DIR (default: the directory of the CMakeLists.txt that calls this), so that golden images
# recorded with VELLIX_GOLDEN_UPDATE=1 live beside the sources and survive a clean build.
# When vellix was built on a real raylib there is no harness: the call says so and adds nothing.
# Provided by find_package(vellix) and by add_subdirectory(vellix) alike.
function(vellix_add_headless_test name)
  cmake_parse_arguments(PARSE_ARGV 1 _vx "" "GOLDEN_DIR" "")
  if(NOT _vx_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vellix_add_headless_test(${name}): no source files")
  endif()
  if(NOT TARGET vellix::backend)
    message(STATUS "vellix: ${name} skipped: the headless harness comes with vellix's offline "
                   "backend only, and this vellix was built on a real raylib")
    return()
  endif()
  if(NOT _vx_GOLDEN_DIR)
    set(_vx_GOLDEN_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  get_filename_component(_vx_GOLDEN_DIR "${_vx_GOLDEN_DIR}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})

  if(NOT TARGET GTest::gtest_main)
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
  add_executable(${name} ${_vx_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE vellix::vellix vellix::backend GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VELLIX_GOLDEN_DIR="${_vx_GOLDEN_DIR}")
  # Headless for every test, whether or not it calls setheadless.
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VELLIX_HEADLESS=1")
endfunction()
