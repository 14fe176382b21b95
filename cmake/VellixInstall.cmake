# Install rules and the CMake package, so that another project can do
#   find_package(vellix)
#   target_link_libraries(app PRIVATE vellix::vellix)
# Installs the library, the staged headers (vellix/..., murmel/...) and, when the offline backend
# is in use, that backend with its raylib.h and raymath.h under include/vellix/backend/, where it cannot shadow
# a real raylib.h. The package config finds again whatever the chosen backend links against.

option(VELLIX_INSTALL "Generate vellix's install rules" ${VELLIX_TOPLEVEL})
if(NOT VELLIX_INSTALL)
  return()
endif()

include(CMakePackageConfigHelpers)

set(VELLIX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/vellix
    CACHE STRING "Where the vellix CMake package goes, relative to the prefix")
mark_as_advanced(VELLIX_INSTALL_CMAKEDIR)

set(_vx_targets vellix)
set(_vx_deps "")

if(VELLIX_USING_OFFLINE)
  list(APPEND _vx_targets vellix_backend)
  # A static backend passes SDL2 on to whoever links it; a shared one keeps it to itself, but
  # finding SDL2 again costs nothing there.
  string(APPEND _vx_deps "find_dependency(SDL2 CONFIG)\n")
  # stb is compiled into the backend: nothing of it to find again.
  install(FILES ${PROJECT_SOURCE_DIR}/backend/include/raylib.h ${PROJECT_SOURCE_DIR}/backend/include/raymath.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vellix/backend)
  install(FILES ${PROJECT_SOURCE_DIR}/backend/include/vellix/harness.hpp
                ${PROJECT_SOURCE_DIR}/backend/include/vellix/virtualclock.hpp
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vellix/backend/vellix)
elseif(vellix_raylib_target STREQUAL "PkgConfig::VXRAYLIB")
  # Found through pkg-config: the consumer's pkg-config must find the same raylib.
  set(_vx_raylib_from "raylib ${VXRAYLIB_VERSION} from pkg-config (prefix ${VXRAYLIB_PREFIX})")
  set(_vx_raylib_add "its prefix to CMAKE_PREFIX_PATH beside vellix's, -DCMAKE_PREFIX_PATH='<vellix prefix>;${VXRAYLIB_PREFIX}', or ${VXRAYLIB_LIBDIR}/pkgconfig to PKG_CONFIG_PATH")
  string(CONFIGURE [=[
find_dependency(PkgConfig)
if(NOT TARGET PkgConfig::VXRAYLIB)
  pkg_check_modules(VXRAYLIB QUIET IMPORTED_TARGET GLOBAL "raylib>=5.0")
  if(NOT VXRAYLIB_FOUND)
    set(vellix_FOUND FALSE)
    set(vellix_NOT_FOUND_MESSAGE "vellix was built on @_vx_raylib_from@, and pkg-config finds no raylib 5.x here. Add @_vx_raylib_add@.")
    return()
  endif()
endif()
]=] _vx_deps @ONLY)
elseif(TARGET raylib)
  get_target_property(_vx_raylib_imported raylib IMPORTED)
  if(_vx_raylib_imported)
    # raylib_DIR is PREFIX/lib/cmake/raylib (or share/cmake/raylib) for an installed raylib.
    string(REGEX REPLACE "/(lib[^/]*|share)/cmake/raylib$" "" _vx_raylib_prefix "${raylib_DIR}")
    set(_vx_raylib_from "raylib ${raylib_VERSION} (its CMake package in ${raylib_DIR})")
    set(_vx_raylib_add "raylib's prefix to CMAKE_PREFIX_PATH beside vellix's, -DCMAKE_PREFIX_PATH='<vellix prefix>;${_vx_raylib_prefix}', or set -Draylib_DIR=${raylib_DIR}")
  else()
    # raylib was fetched and built here; its own install rules put it into the same prefix with
    # its package config. The installed vellix links it through vellix::raylib, which the
    # package config defines once it has found that raylib.
    get_target_property(_vx_links vellix INTERFACE_LINK_LIBRARIES)
    list(TRANSFORM _vx_links REPLACE "^raylib$" "$<BUILD_INTERFACE:raylib>;$<INSTALL_INTERFACE:vellix::raylib>")
    set_property(TARGET vellix PROPERTY INTERFACE_LINK_LIBRARIES "${_vx_links}")
    set(_vx_raylib_from "raylib 5.5, fetched and installed with vellix into vellix's prefix")
    set(_vx_raylib_add "the prefix that raylib was installed to, or install vellix's build again")
  endif()
  string(CONFIGURE [=[
find_package(raylib 5.0 QUIET CONFIG)
if(NOT raylib_FOUND)
  set(vellix_FOUND FALSE)
  set(vellix_NOT_FOUND_MESSAGE "vellix was built on @_vx_raylib_from@, which this project does not find. Add @_vx_raylib_add@.")
  return()
endif()
]=] _vx_deps @ONLY)
  if(NOT _vx_raylib_imported)
    string(APPEND _vx_deps [=[
if(NOT TARGET vellix::raylib)
  add_library(vellix::raylib INTERFACE IMPORTED)
  if(TARGET raylib)
    set_target_properties(vellix::raylib PROPERTIES INTERFACE_LINK_LIBRARIES raylib)
  else()
    set_target_properties(vellix::raylib PROPERTIES INTERFACE_LINK_LIBRARIES "${raylib_LIBRARIES}"
      INTERFACE_INCLUDE_DIRECTORIES "${raylib_INCLUDE_DIRS}")
  endif()
endif()
]=])
  endif()
endif()

install(TARGETS ${_vx_targets} EXPORT vellixTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The staged include root holds exactly the public headers, laid out as applications include them.
install(DIRECTORY ${VELLIX_STAGED_INCLUDE}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.hpp" PATTERN "*.h")

install(EXPORT vellixTargets NAMESPACE vellix:: FILE vellixTargets.cmake
        DESTINATION ${VELLIX_INSTALL_CMAKEDIR})

set(VELLIX_CONFIG_DEPENDENCIES "${_vx_deps}")
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/vellixConfig.cmake.in
  ${PROJECT_BINARY_DIR}/vellixConfig.cmake
  INSTALL_DESTINATION ${VELLIX_INSTALL_CMAKEDIR})
# 0.x: a new minor version may break the API.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vellixConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/vellixConfig.cmake ${PROJECT_BINARY_DIR}/vellixConfigVersion.cmake
              ${CMAKE_CURRENT_LIST_DIR}/VellixHeadlessTest.cmake
        DESTINATION ${VELLIX_INSTALL_CMAKEDIR})

# pkg-config files, as raylib ships raylib.pc: vellix.pc for the engine (C++20), and for the
# offline backend vellix-backend.pc, which a C program uses as it would use raylib.pc. Their
# prefix is found from where the file lies, so the installed tree can move. A static library
# has its dependencies in Requires and Libs, so that plain --libs gives a working link line.
set(VELLIX_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig
    CACHE STRING "Where vellix's pkg-config files go, relative to the prefix")
mark_as_advanced(VELLIX_INSTALL_PKGCONFIGDIR)
file(RELATIVE_PATH VELLIX_PC_TOPREFIX /prefix/${VELLIX_INSTALL_PKGCONFIGDIR} /prefix)
string(REGEX REPLACE "/$" "" VELLIX_PC_TOPREFIX "${VELLIX_PC_TOPREFIX}")

# Writes NAME.pc for TARGET (its library LIB), whose own dependencies are REQUIRES (pkg-config
# modules) and LIBS (flags); they are public for a static library, private for a shared one.
function(_vellix_pkgconfig name target description cflags requires libs)
  get_target_property(_type ${target} TYPE)
  get_target_property(_lib ${target} OUTPUT_NAME)
  if(NOT _lib)
    set(_lib ${target})
  endif()
  list(JOIN requires ", " _requires)
  list(JOIN libs " " _libs)
  set(_pc "prefix=\${pcfiledir}/${VELLIX_PC_TOPREFIX}\n"
          "libdir=\${prefix}/${CMAKE_INSTALL_LIBDIR}\n"
          "includedir=\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}\n\n"
          "Name: ${name}\n"
          "Description: ${description}\n"
          "Version: ${PROJECT_VERSION}\n")
  if(_type STREQUAL "STATIC_LIBRARY")
    string(STRIP "-L\${libdir} -l${_lib} ${_libs}" _all)
    list(APPEND _pc "Requires: ${_requires}\n" "Libs: ${_all}\n")
  else()
    list(APPEND _pc "Requires.private: ${_requires}\n" "Libs: -L\${libdir} -l${_lib}\n"
                    "Libs.private: ${_libs}\n")
  endif()
  list(APPEND _pc "Cflags: ${cflags}\n")
  string(REPLACE ";" "" _pc "${_pc}")
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc CONTENT "${_pc}")
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc DESTINATION ${VELLIX_INSTALL_PKGCONFIGDIR})
endfunction()

if(VELLIX_USING_OFFLINE)
  # The backend's own dependencies, by their pkg-config names where they have one.
  set(_vx_pcreq "")
  set(_vx_pclibs "")
  get_target_property(_vx_blinks vellix_backend LINK_LIBRARIES)
  if(NOT _vx_blinks)
    set(_vx_blinks "")
  endif()
  foreach(l IN LISTS _vx_blinks)
    if(l STREQUAL "SDL2::SDL2")
      list(APPEND _vx_pcreq sdl2)
    elseif(l STREQUAL "ZLIB::ZLIB")
      list(APPEND _vx_pcreq zlib)
    elseif(l MATCHES "^[A-Za-z0-9_+.-]+$")
      list(APPEND _vx_pclibs -l${l})
    else()
      message(WARNING "vellix-backend.pc: no pkg-config name for ${l}; it is left out")
    endif()
  endforeach()
  foreach(l IN LISTS VELLIX_CXX_RUNTIME)
    list(APPEND _vx_pclibs -l${l})
  endforeach()
  list(REMOVE_DUPLICATES _vx_pclibs)
  # The definitions that the backend passes on to whatever includes its headers.
  set(_vx_pccflags "-I\${includedir}/vellix/backend")
  get_target_property(_vx_bdefs vellix_backend INTERFACE_COMPILE_DEFINITIONS)
  if(NOT _vx_bdefs)
    set(_vx_bdefs "")
  endif()
  foreach(d IN LISTS _vx_bdefs)
    string(APPEND _vx_pccflags " -D${d}")
  endforeach()
  _vellix_pkgconfig(vellix-backend vellix_backend
    "raylib's API on SDL2 and stb with a headless test harness: vellix's offline raylib backend"
    "${_vx_pccflags}" "${_vx_pcreq}" "${_vx_pclibs}")
  set(_vx_pcraylib vellix-backend)
else()
  set(_vx_pcraylib "raylib >= 5.0")
endif()
_vellix_pkgconfig(vellix vellix "${PROJECT_DESCRIPTION} (C++20)" "-I\${includedir}" "${_vx_pcraylib}" "")

unset(_vx_targets)
unset(_vx_deps)
