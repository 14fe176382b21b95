# The default font is a pixel font drawn in backend/src/defaultfont.cpp: nothing is read at build
# or run time. The text tests load DejaVu Sans (Debian's fonts-dejavu-core) with LoadFontEx and
# read its metrics with stb_truetype; their target is made later, in tests/, hence the deferred call.
find_file(VELLIX_DEJAVU_SANS DejaVuSans.ttf
  HINTS /usr/share/fonts/truetype/dejavu
  PATHS /usr/local/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts/TTF
  DOC "DejaVuSans.ttf, an outline font for the text tests")

function(_vellix_font_tests)
  if(TARGET test_backend_text)
    if(NOT VELLIX_DEJAVU_SANS)
      message(FATAL_ERROR "The text tests load DejaVuSans.ttf, which was not found. Install the Debian "
                          "package fonts-dejavu-core, or set VELLIX_DEJAVU_SANS to the file.")
    endif()
    target_compile_definitions(test_backend_text PRIVATE VELLIX_TEST_DEJAVU="${VELLIX_DEJAVU_SANS}")
    target_include_directories(test_backend_text PRIVATE ${VELLIX_STB_INCLUDE_DIR})
    target_link_libraries(test_backend_text PRIVATE ${VELLIX_STB_LIBRARY})
  endif()
endfunction()
if(VELLIX_BUILD_TESTS)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _vellix_font_tests)
endif()
