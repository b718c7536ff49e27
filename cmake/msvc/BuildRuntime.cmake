# Makes the Visual C++ runtime stand-in of a Microsoft-ABI build tree (cmake/msvc/CMakeLists.txt)
# in VORR_MSVC_RUNTIME_DIR when the tree is configured: a build of its own with the same toolchain,
# which is up to date after the first time and then costs a fraction of a second.
set(_vorr_runtime_build "${VORR_MSVC_RUNTIME_DIR}/build")
if(NOT EXISTS "${_vorr_runtime_build}/build.ninja")
  find_program(_vorr_ninja NAMES ninja ninja-build)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_LIST_DIR}" -B "${_vorr_runtime_build}" -G Ninja
            "-DCMAKE_MAKE_PROGRAM=${_vorr_ninja}"
            "-DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_LIST_DIR}/../toolchain-clang-cl-msvc-x86_64.cmake"
            -DCMAKE_BUILD_TYPE=Release -DVORR_MSVC_BOOTSTRAP=ON
            "-DVORR_MSVC_RUNTIME_DIR=${VORR_MSVC_RUNTIME_DIR}" "-DVORR_MSVC_STL_DIR=${VORR_MSVC_STL_DIR}"
            "-DVORR_WINE_INCLUDE_DIR=${VORR_WINE_INCLUDE_DIR}" "-DVORR_WINE_DLL_DIR=${VORR_WINE_DLL_DIR}"
    OUTPUT_VARIABLE _vorr_output ERROR_VARIABLE _vorr_output RESULT_VARIABLE _vorr_result)
  if(NOT _vorr_result EQUAL 0)
    file(REMOVE "${_vorr_runtime_build}/build.ninja")
    message(FATAL_ERROR "Configuring the Visual C++ runtime stand-in failed:\n${_vorr_output}")
  endif()
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${_vorr_runtime_build}"
  OUTPUT_VARIABLE _vorr_output ERROR_VARIABLE _vorr_output RESULT_VARIABLE _vorr_result)
if(NOT _vorr_result EQUAL 0)
  message(FATAL_ERROR "Building the Visual C++ runtime stand-in failed:\n${_vorr_output}")
endif()
unset(_vorr_runtime_build)
unset(_vorr_output)
unset(_vorr_result)
