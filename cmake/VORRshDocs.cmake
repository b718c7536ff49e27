# The API reference: target `docs` (not part of `all`) runs Doxygen over the public headers and
# writes HTML to <build>/reference/html. Any Doxygen warning (an undocumented class, function,
# macro or type, or a malformed doc comment) fails the target after every warning is printed.
#
# Included when VORRSH_BUILD_DOCS is on; needs Doxygen, and no Graphviz.

find_package(Doxygen)
if(NOT DOXYGEN_FOUND)
  message(FATAL_ERROR "VORRSH_BUILD_DOCS needs Doxygen (Debian: apt-get install doxygen)")
endif()

set(VORRSH_DOCS_SOURCE_DIR ${PROJECT_SOURCE_DIR}/VORRshInterfaces)
set(VORRSH_DOCS_MAINPAGE ${PROJECT_SOURCE_DIR}/docs/mainpage.md)
set(VORRSH_DOCS_OUTPUT_DIR ${PROJECT_BINARY_DIR}/reference)
# The test kit's generated headers (its mocks and the operations by name), made here as the kit's
# own build makes them, so that the reference covers the kit without building the tests.
include(${PROJECT_SOURCE_DIR}/VORRshInterfaces/testing/GenerateMocks.cmake)
set(VORRSH_DOCS_KIT_GENERATED_DIR ${PROJECT_BINARY_DIR}/kit-include)
vorrsh_generate_mocks(${VORRSH_DOCS_KIT_GENERATED_DIR}/VORTestKitMocks.h
  ${VORRSH_SOURCE_DIR}/VORRshInterfaceTable.h ${VORRSH_DOCS_SOURCE_DIR}/include)
configure_file(${PROJECT_SOURCE_DIR}/cmake/Doxyfile.in ${PROJECT_BINARY_DIR}/Doxyfile @ONLY)

file(GLOB VORRSH_DOCS_HEADERS CONFIGURE_DEPENDS
  ${VORRSH_DOCS_SOURCE_DIR}/include/*.h
  ${VORRSH_DOCS_SOURCE_DIR}/include/internal/*.h
  ${VORRSH_DOCS_SOURCE_DIR}/platform/include/*.h
  ${VORRSH_DOCS_SOURCE_DIR}/testing/include/*.h
  ${VORRSH_GENERATED_INCLUDE_DIR}/*.h)

# The stamp is written only when Doxygen succeeds, so a build that failed on warnings runs again
# next time instead of leaving stale pages looking up to date.
set(VORRSH_DOCS_STAMP ${VORRSH_DOCS_OUTPUT_DIR}/doxygen.stamp)
add_custom_command(OUTPUT ${VORRSH_DOCS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${VORRSH_DOCS_OUTPUT_DIR}/html
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VORRSH_DOCS_OUTPUT_DIR}
  COMMAND Doxygen::doxygen ${PROJECT_BINARY_DIR}/Doxyfile
  COMMAND ${CMAKE_COMMAND} -E touch ${VORRSH_DOCS_STAMP}
  DEPENDS ${VORRSH_DOCS_HEADERS} ${VORRSH_DOCS_MAINPAGE} ${PROJECT_BINARY_DIR}/Doxyfile
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "API reference (Doxygen): ${VORRSH_DOCS_OUTPUT_DIR}/html/index.html"
  VERBATIM)
add_custom_target(docs DEPENDS ${VORRSH_DOCS_STAMP})
