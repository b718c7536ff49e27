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

# Whether this tree installs as the system's (prefix /usr, as Debian packages do): libraries then
# go to the multiarch folder (GNUInstallDirs does so for /usr), carry no RUNPATH, and the GDB
# views go where GDB loads them for system libraries.
if(NOT WIN32 AND CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(VORRSH_SYSTEM_INSTALL ON)
else()
  set(VORRSH_SYSTEM_INSTALL OFF)
endif()

# vorrsh_set_install_rpath(<target> [<imported library target>...])
# The installed shared object finds what it links beside itself ($ORIGIN) and in the folders of
# the given imported libraries that lie outside the install tree (an external runtime installed
# in a prefix of its own); none in a system install or on Windows (the DLLs share bin/).
function(vorrsh_set_install_rpath target)
  if(WIN32 OR APPLE OR VORRSH_SYSTEM_INSTALL)
    return()
  endif()
  set(rpath "$ORIGIN")
  get_filename_component(own_libdir "${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}" ABSOLUTE)
  foreach(library IN LISTS ARGN)
    if(NOT TARGET ${library})
      continue()
    endif()
    get_target_property(imported ${library} IMPORTED)
    if(NOT imported)
      continue()
    endif()
    # The location of the build's configuration, else of the first one the package has.
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    get_target_property(location ${library} IMPORTED_LOCATION_${config})
    if(NOT location)
      get_target_property(configs ${library} IMPORTED_CONFIGURATIONS)
      if(configs)
        list(GET configs 0 config)
        get_target_property(location ${library} IMPORTED_LOCATION_${config})
      endif()
    endif()
    if(NOT location)
      get_target_property(location ${library} IMPORTED_LOCATION)
    endif()
    if(location)
      get_filename_component(folder "${location}" DIRECTORY)
      get_filename_component(folder "${folder}" REALPATH)
      if(NOT folder STREQUAL own_libdir AND NOT folder IN_LIST rpath
         AND NOT folder IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
        list(APPEND rpath "${folder}")
      endif()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "${rpath}")
endfunction()
