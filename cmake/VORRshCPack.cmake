# Packages of the installed tree (`cpack` in a build tree; they land in <build>/packages):
# a .tar.gz of everything and one .deb per component on Linux, a .zip on Windows.
#   Runtime             the framework's shared library
#   Development         its headers, import library, CMake package and pkg-config file
#   StandInRuntime      the stand-in object-model runtime's shared library
#   StandInDevelopment  the stand-in's headers, import library and packages
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "VORRshInterfaces")
set(CPACK_PACKAGE_CONTACT "VORRshInterfaces maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
set(CPACK_VERBATIM_VARIABLES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ DEB)
endif()
# Archives hold every component; Debian packages are one per component, depending on each other
# as the components do.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libvorrshitf${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libvorrshitf-dev)
set(CPACK_DEBIAN_STANDINRUNTIME_PACKAGE_NAME libvorruntime${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_STANDINDEVELOPMENT_PACKAGE_NAME libvorruntime-dev)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_STANDINRUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_STANDINDEVELOPMENT_PACKAGE_SECTION libdevel)

include(CPack)
if(VORRSH_RUNTIME STREQUAL "StandIn")
  set(vorrsh_runtime_depends StandInRuntime)
  set(vorrsh_development_depends StandInDevelopment)
endif()
cpack_add_component(Runtime DISPLAY_NAME "VORRshItf shared library" DEPENDS ${vorrsh_runtime_depends})
cpack_add_component(Development DISPLAY_NAME "VORRshItf headers and packages"
  DEPENDS Runtime ${vorrsh_development_depends})
if(VORRSH_RUNTIME STREQUAL "StandIn")
  cpack_add_component(StandInRuntime DISPLAY_NAME "Stand-in object-model runtime")
  cpack_add_component(StandInDevelopment DISPLAY_NAME "Stand-in runtime headers and packages"
    DEPENDS StandInRuntime)
endif()
