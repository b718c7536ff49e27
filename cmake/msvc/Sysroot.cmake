# The sysroot of this project's Microsoft-ABI build trees (toolchain-clang-cl-msvc-x86_64.cmake):
# included before project(), it does nothing for another toolchain, nor when the project is
# vendored into another. Unless VORR_MSVC_SYSROOT names a sysroot made apart, the tree makes its
# own from cmake/msvc in <build>/msvc-sysroot, before the compilers are tried, and keeps it up to
# date as the first step of every build, so that an edit to the runtime's sources or headers
# rebuilds and relinks what depends on them. Every program and DLL relinks when a library of the
# sysroot changes.
if(NOT CMAKE_TOOLCHAIN_FILE MATCHES "toolchain-clang-cl-msvc-x86_64[.]cmake$"
   OR NOT CMAKE_CURRENT_SOURCE_DIR STREQUAL CMAKE_SOURCE_DIR)
  return()
endif()

if(NOT VORR_MSVC_SYSROOT AND NOT DEFINED ENV{VORR_MSVC_SYSROOT})
  set(VORR_MSVC_SYSROOT_BUILD "${CMAKE_BINARY_DIR}/msvc-sysroot" CACHE INTERNAL
    "The build of the sysroot this tree makes")
  set(VORR_MSVC_SYSROOT "${VORR_MSVC_SYSROOT_BUILD}/sysroot" CACHE PATH
    "The sysroot of the Microsoft-ABI build (made by cmake/msvc): the Visual C++ runtime's headers and libraries")
endif()

if(VORR_MSVC_SYSROOT_BUILD)
  include("${CMAKE_CURRENT_LIST_DIR}/Tools.cmake")
  if(NOT EXISTS "${VORR_MSVC_SYSROOT_BUILD}/build.ninja")
    find_program(VORR_NINJA NAMES ninja ninja-build DOC "Ninja, which builds the sysroot")
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${VORR_MSVC_SYSROOT_BUILD}" -G Ninja
              "-DCMAKE_MAKE_PROGRAM=${VORR_NINJA}" "-DVORR_MSVC_SYSROOT=${VORR_MSVC_SYSROOT}"
              "-DVORR_MSVC_STL_DIR=${VORR_MSVC_STL_DIR}" "-DVORR_WINE_INCLUDE_DIR=${VORR_WINE_INCLUDE_DIR}"
              "-DVORR_WINE_DLL_DIR=${VORR_WINE_DLL_DIR}"
      OUTPUT_VARIABLE _vorr_output ERROR_VARIABLE _vorr_output RESULT_VARIABLE _vorr_result)
    if(NOT _vorr_result EQUAL 0)
      file(REMOVE "${VORR_MSVC_SYSROOT_BUILD}/build.ninja")
      message(FATAL_ERROR "Configuring the sysroot of the Microsoft-ABI build failed:\n${_vorr_output}")
    endif()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${VORR_MSVC_SYSROOT_BUILD}"
    OUTPUT_VARIABLE _vorr_output ERROR_VARIABLE _vorr_output RESULT_VARIABLE _vorr_result)
  if(NOT _vorr_result EQUAL 0)
    message(FATAL_ERROR "Building the sysroot of the Microsoft-ABI build failed:\n${_vorr_output}")
  endif()
  unset(_vorr_output)
  unset(_vorr_result)
endif()

# The targets of every folder of the project, into <variable>.
function(_vorr_msvc_targets directory variable)
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _vorr_msvc_targets("${subdirectory}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${variable} ${targets} PARENT_SCOPE)
endfunction()

# Run when the project's folders have all been read: the sysroot's build step, and every target
# after it (the builds of other trees on the sysroot too), every program and DLL relinking when a
# library of the sysroot changes.
function(_vorr_msvc_sysroot_dependencies)
  file(GLOB libraries "${VORR_MSVC_SYSROOT}/lib/*.lib")
  if(VORR_MSVC_SYSROOT_BUILD)
    file(GLOB_RECURSE products "${VORR_MSVC_SYSROOT}/include/*" "${VORR_MSVC_SYSROOT}/bin/*")
    add_custom_target(msvc_sysroot
      COMMAND "${CMAKE_COMMAND}" --build "${VORR_MSVC_SYSROOT_BUILD}"
      BYPRODUCTS ${libraries} ${products}
      COMMENT "The sysroot of the Microsoft-ABI build")
  endif()
  _vorr_msvc_targets("${CMAKE_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${libraries})
    endif()
    if(VORR_MSVC_SYSROOT_BUILD AND NOT target STREQUAL "msvc_sysroot"
       AND type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY|UTILITY)$")
      add_dependencies(${target} msvc_sysroot)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _vorr_msvc_sysroot_dependencies)
