# Resolves raylib, in this order:
#   1. an installed raylib 5.x: its CMake package, then pkg-config;
#   2. with -DVELLIX_FETCH_RAYLIB=ON, raylib 5.5 fetched from upstream with FetchContent;
#   3. otherwise the offline backend in backend/ (raylib's API on SDL2 and stb).
# -DVELLIX_BACKEND=auto|raylib|offline forces a choice. Sets vellix_raylib_target and
# VELLIX_USING_OFFLINE, and says in one configure line which it took.

set(VELLIX_BACKEND auto CACHE STRING "Which raylib to build on: auto, raylib or offline")
set_property(CACHE VELLIX_BACKEND PROPERTY STRINGS auto raylib offline)
option(VELLIX_FETCH_RAYLIB "Fetch raylib 5.5 from its upstream repository when none is installed" OFF)

if(NOT VELLIX_BACKEND MATCHES "^(auto|raylib|offline)$")
  message(FATAL_ERROR "VELLIX_BACKEND must be auto, raylib or offline, not '${VELLIX_BACKEND}'")
endif()

set(vellix_raylib_target "")
set(VELLIX_USING_OFFLINE OFF)
set(_vx_how "")

if(NOT VELLIX_BACKEND STREQUAL "offline")
  find_package(raylib 5.0 QUIET CONFIG)
  if(raylib_FOUND AND TARGET raylib)
    set(vellix_raylib_target raylib)
    set(_vx_how "installed raylib ${raylib_VERSION} (CMake package)")
  else()
    find_package(PkgConfig QUIET)
    if(PKG_CONFIG_FOUND)
      pkg_check_modules(VXRAYLIB QUIET IMPORTED_TARGET GLOBAL "raylib>=5.0")
    endif()
    if(VXRAYLIB_FOUND)
      set(vellix_raylib_target PkgConfig::VXRAYLIB)
      set(_vx_how "installed raylib ${VXRAYLIB_VERSION} (pkg-config)")
    elseif(VELLIX_FETCH_RAYLIB)
      include(FetchContent)
      set(BUILD_EXAMPLES OFF CACHE BOOL "" FORCE)
      set(BUILD_GAMES OFF CACHE BOOL "" FORCE)
      FetchContent_Declare(raylib
        GIT_REPOSITORY https://github.com/raysan5/raylib.git
        GIT_TAG 5.5
        GIT_SHALLOW TRUE)
      FetchContent_MakeAvailable(raylib)
      set(vellix_raylib_target raylib)
      set(_vx_how "raylib 5.5 fetched from upstream")
    elseif(VELLIX_BACKEND STREQUAL "raylib")
      message(FATAL_ERROR
        "VELLIX_BACKEND=raylib, but no raylib 5.x was found: neither a CMake package "
        "(set raylib_DIR or CMAKE_PREFIX_PATH) nor pkg-config 'raylib'. Install raylib 5.x, "
        "add -DVELLIX_FETCH_RAYLIB=ON to fetch raylib 5.5, or use -DVELLIX_BACKEND=offline.")
    endif()
  endif()
endif()

if(vellix_raylib_target STREQUAL "")
  add_subdirectory(${PROJECT_SOURCE_DIR}/backend ${PROJECT_BINARY_DIR}/backend)
  set(vellix_raylib_target vellix::backend)
  set(VELLIX_USING_OFFLINE ON)
  # The backend is C++ behind a C API. A program of language C links it with the C driver,
  # which leaves out the C++ runtime, so the link interface names that runtime for C links
  # (what the C++ driver adds beyond the C one); C++ links get nothing extra.
  set(_vx_cxxrt ${CMAKE_CXX_IMPLICIT_LINK_LIBRARIES})
  if(_vx_cxxrt AND CMAKE_C_IMPLICIT_LINK_LIBRARIES)
    list(REMOVE_ITEM _vx_cxxrt ${CMAKE_C_IMPLICIT_LINK_LIBRARIES})
  endif()
  list(REMOVE_DUPLICATES _vx_cxxrt)
  set(VELLIX_CXX_RUNTIME ${_vx_cxxrt})
  list(TRANSFORM _vx_cxxrt REPLACE "(.+)" "$<$<LINK_LANGUAGE:C>:\\1>")
  target_link_libraries(vellix_backend INTERFACE ${_vx_cxxrt})
  unset(_vx_cxxrt)
  set(_vx_how "offline backend (raylib API on SDL2 and stb)")
endif()

message(STATUS "vellix: raylib: ${_vx_how}")
