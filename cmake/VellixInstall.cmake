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
  string(APPEND _vx_deps
    "find_dependency(PkgConfig)\n"
    "if(NOT TARGET PkgConfig::VXRAYLIB)\n"
    "  pkg_check_modules(VXRAYLIB REQUIRED QUIET IMPORTED_TARGET GLOBAL \"raylib>=5.0\")\n"
    "endif()\n")
elseif(TARGET raylib)
  get_target_property(_vx_raylib_imported raylib IMPORTED)
  if(_vx_raylib_imported)
    string(APPEND _vx_deps "find_dependency(raylib 5.0 CONFIG)\n")
  else()
    # raylib was fetched and built here; its own install rules put it into the same prefix with
    # its package config. The installed vellix links it through vellix::raylib, which the
    # package config defines once it has found that raylib.
    get_target_property(_vx_links vellix INTERFACE_LINK_LIBRARIES)
    list(TRANSFORM _vx_links REPLACE "^raylib$" "$<BUILD_INTERFACE:raylib>;$<INSTALL_INTERFACE:vellix::raylib>")
    set_property(TARGET vellix PROPERTY INTERFACE_LINK_LIBRARIES "${_vx_links}")
    string(APPEND _vx_deps
      "find_dependency(raylib 5.0 CONFIG)\n"
      "if(NOT TARGET vellix::raylib)\n"
      "  add_library(vellix::raylib INTERFACE IMPORTED)\n"
      "  if(TARGET raylib)\n"
      "    set_target_properties(vellix::raylib PROPERTIES INTERFACE_LINK_LIBRARIES raylib)\n"
      "  else()\n"
      "    set_target_properties(vellix::raylib PROPERTIES INTERFACE_LINK_LIBRARIES \"\${raylib_LIBRARIES}\"\n"
      "      INTERFACE_INCLUDE_DIRECTORIES \"\${raylib_INCLUDE_DIRS}\")\n"
      "  endif()\n"
      "endif()\n")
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
        DESTINATION ${VELLIX_INSTALL_CMAKEDIR})

unset(_vx_targets)
unset(_vx_deps)
