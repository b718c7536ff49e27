# The Debug variant of a Microsoft-ABI build (VORRSH_MSVC_DEBUG_VARIANT): the same sources built
# in <build>/debug-variant for the Debug configuration (/MDd, _ITERATOR_DEBUG_LEVEL 2), as a step
# of this tree's build, and installed with this tree into the same prefix and archive: both DLLs
# and the test kit under Debug names (VORRshItfd.dll, VORRuntimed.dll, VORRshTestingd.lib,
# gtestd.lib, ...) beside the release ones, and the CMake packages' Debug configuration, which a
# module's Debug configuration takes. Its suites run with `ctest --test-dir <build>/debug-variant`.
option(VORRSH_MSVC_DEBUG_VARIANT
  "Microsoft's ABI: build and install the Debug variant (/MDd) beside this tree's" OFF)
if(NOT MSVC OR NOT VORRSH_MSVC_DEBUG_VARIANT OR CMAKE_BUILD_TYPE STREQUAL "Debug")
  return()
endif()

include(ExternalProject)
set(VORRSH_MSVC_DEBUG_DIR ${PROJECT_BINARY_DIR}/debug-variant)
set(debug_arguments -DCMAKE_BUILD_TYPE=Debug -DCMAKE_MSVC_RUNTIME_LIBRARY=MultiThreadedDebugDLL
  -DVORRSH_BUILD_TESTS=${VORRSH_TESTS} -DVORRSH_BUILD_EXAMPLES=OFF -DVORRSH_MSVC_DEBUG_VARIANT=OFF)
foreach(setting CMAKE_TOOLCHAIN_FILE CMAKE_CXX_COMPILER CMAKE_MAKE_PROGRAM VORR_MSVC_SYSROOT
        VORR_WINE_PREFIX VORRSH_GOOGLETEST_FROM_SOURCE VORRSH_GOOGLETEST_SOURCE_DIR
        VORRSH_RUNTIME VORRSH_RUNTIME_TARGET VORRSH_RUNTIME_PACKAGE VORRSH_RUNTIME_BINDING
        VORRSH_KIT_BINDING CMAKE_PREFIX_PATH)
  if(DEFINED ${setting})
    string(REPLACE ";" "|" value "${${setting}}")
    list(APPEND debug_arguments "-D${setting}=${value}")
  endif()
endforeach()
ExternalProject_Add(vorrsh_debug_variant
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${VORRSH_MSVC_DEBUG_DIR}
  CMAKE_ARGS ${debug_arguments}
  LIST_SEPARATOR |
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)

# Installed with this tree, after it, as the Debug configuration.
install(CODE "
  set(_vorrsh_release_config \"\${CMAKE_INSTALL_CONFIG_NAME}\")
  set(CMAKE_INSTALL_CONFIG_NAME Debug)
  include(\"${VORRSH_MSVC_DEBUG_DIR}/cmake_install.cmake\")
  set(CMAKE_INSTALL_CONFIG_NAME \"\${_vorrsh_release_config}\")
" ALL_COMPONENTS)
