# Install helpers shared by the framework and the stand-in runtime.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# vorrsh_install_pkgconfig(<name> COMPONENT <component> DESCRIPTION <text>
#                          INCLUDE_SUBDIR <dir> LIBS <flags...> [REQUIRES <packages...>])
# Installs <libdir>/pkgconfig/<name>.pc, whose paths are relative to the file (${pcfiledir}), so
# the installed tree can move.
function(vorrsh_install_pkgconfig pc_name)
  cmake_parse_arguments(ARG "" "COMPONENT;DESCRIPTION;INCLUDE_SUBDIR" "LIBS;REQUIRES" ${ARGN})
  file(RELATIVE_PATH pc_relative_prefix "/root/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/root")
  string(REGEX REPLACE "/$" "" pc_relative_prefix "${pc_relative_prefix}")
  set(pc_description "${ARG_DESCRIPTION}")
  set(pc_include_subdir "${ARG_INCLUDE_SUBDIR}")
  list(JOIN ARG_LIBS " " pc_libs)
  set(pc_requires_line "")
  if(ARG_REQUIRES)
    list(JOIN ARG_REQUIRES " " pc_requires)
    set(pc_requires_line "Requires: ${pc_requires}\n")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/pkgconfig.pc.in
    ${CMAKE_CURRENT_BINARY_DIR}/${pc_name}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${pc_name}.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT ${ARG_COMPONENT})
endfunction()
