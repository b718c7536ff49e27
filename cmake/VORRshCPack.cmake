# Packages of the installed tree (`cpack` in a build tree; they land in <build>/packages):
#   a tree that installs elsewhere than /usr: a relocatable .tar.gz of everything ($ORIGIN
#     RUNPATH), or a .zip on Windows;
#   a tree configured for the system (CMAKE_INSTALL_PREFIX=/usr, the deb preset): one Debian
#     package per component, by Debian's rules (multiarch folder, no RUNPATH, stripped, the
#     shared libraries' dependencies read by dpkg-shlibdeps, the GDB views in GDB's auto-load
#     folder).
# The components:
#   Runtime             the framework's shared library            libvorrshitf<major>
#   Development         its headers, CMake package, .pc           libvorrshitf-dev
#   Testing             the test kit                              libvorrshitf-testing-dev
#   StandInRuntime      the stand-in runtime's shared library     libvorruntime<major>
#   StandInDevelopment  its headers and packages                  libvorruntime-dev
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "VORRshInterfaces")
set(CPACK_PACKAGE_CONTACT "VORRshInterfaces maintainers <maintainers@vorrshinterfaces.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
set(CPACK_VERBATIM_VARIABLES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
elseif(VORRSH_SYSTEM_INSTALL)
  set(CPACK_GENERATOR DEB)
else()
  set(CPACK_GENERATOR TGZ)
endif()
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)

# Debian packages, one per component.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# Dependencies of the shared libraries as dpkg-shlibdeps reads them (the C and C++ run-times,
# and libvorruntime through the shlibs file its own package ships); the packages of one build
# find one another's libraries in the build.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
  ${PROJECT_BINARY_DIR}/lib ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The development packages depend on their library exactly, the test kit on the development
# package and GoogleTest; the libraries' own dependencies come from dpkg-shlibdeps alone.
set(vorrsh_deb_version "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")

# vorrsh_deb_component(<component> <package name> <section> <summary> <long description>
#                      [DEPENDS <Debian dependencies...>])
macro(vorrsh_deb_component component package section summary long)
  cmake_parse_arguments(deb "" "" "DEPENDS" ${ARGN})
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${package})
  set(CPACK_DEBIAN_${upper}_PACKAGE_SECTION ${section})
  set(CPACK_DEBIAN_${upper}_PACKAGE_MULTIARCH same)
  set(CPACK_DEBIAN_${upper}_DESCRIPTION "${summary}\n${long}")
  if(deb_DEPENDS)
    list(JOIN deb_DEPENDS ", " CPACK_DEBIAN_${upper}_PACKAGE_DEPENDS)
  endif()
  set(CPACK_COMPONENT_${upper}_DESCRIPTION "${summary}")
endmacro()

set(vorrsh_about "VORRshInterfaces fixes the contracts through which a modelling host's modules \
talk about shaders and their parameters: COM-style interfaces with identifiers, descriptors and \
counted handles, notifications, publisher event names, typed parameter lists and parameter \
readers.")
set(vorrsh_runtime_package libvorruntime${PROJECT_VERSION_MAJOR})
set(vorrsh_library_package libvorrshitf${PROJECT_VERSION_MAJOR})
if(VORRSH_RUNTIME STREQUAL "StandIn")
  set(vorrsh_runtime_dev "libvorruntime-dev (= ${vorrsh_deb_version})")
endif()
vorrsh_deb_component(Runtime ${vorrsh_library_package} libs
  "interfaces library of the VORRshInterfaces shader framework"
  "${vorrsh_about}\nThis package holds the shared library VORRshItf and its GDB views.")
vorrsh_deb_component(Development libvorrshitf-dev libdevel
  "development files of the VORRshInterfaces shader framework"
  "${vorrsh_about}\nThis package holds the headers, the CMake package, the pkg-config file and the \
Visual Studio and GDB views."
  DEPENDS "${vorrsh_library_package} (= ${vorrsh_deb_version})" ${vorrsh_runtime_dev})
vorrsh_deb_component(Testing libvorrshitf-testing-dev libdevel
  "test kit of the VORRshInterfaces shader framework"
  "${vorrsh_about}\nThis package holds the test kit VORRshInterfaces::Testing: counted fake objects \
and a GoogleMock mock of every interface, for the tests of modules built on the framework."
  DEPENDS "libvorrshitf-dev (= ${vorrsh_deb_version})" libgtest-dev libgmock-dev)
vorrsh_deb_component(StandInRuntime ${vorrsh_runtime_package} libs
  "stand-in object-model runtime for VORRshInterfaces"
  "A small implementation of the host's object-model runtime (root class, handles, class \
descriptors, dictionary, notifications, raw collections and strings) on which the framework \
VORRshInterfaces builds and runs without its host.\nThis package holds the shared library.")
vorrsh_deb_component(StandInDevelopment libvorruntime-dev libdevel
  "development files of the stand-in object-model runtime"
  "A small implementation of the host's object-model runtime on which the framework \
VORRshInterfaces builds and runs without its host.\nThis package holds the headers, the CMake \
package and the pkg-config file."
  DEPENDS "${vorrsh_runtime_package} (= ${vorrsh_deb_version})")

include(CPack)
if(VORRSH_RUNTIME STREQUAL "StandIn")
  set(vorrsh_runtime_depends StandInRuntime)
  set(vorrsh_development_depends StandInDevelopment)
endif()
cpack_add_component(Runtime DISPLAY_NAME "VORRshItf shared library" DEPENDS ${vorrsh_runtime_depends})
cpack_add_component(Development DISPLAY_NAME "VORRshItf headers and packages"
  DEPENDS Runtime ${vorrsh_development_depends})
cpack_add_component(Testing DISPLAY_NAME "VORRshItf test kit" DEPENDS Development)
if(VORRSH_RUNTIME STREQUAL "StandIn")
  cpack_add_component(StandInRuntime DISPLAY_NAME "Stand-in object-model runtime")
  cpack_add_component(StandInDevelopment DISPLAY_NAME "Stand-in runtime headers and packages"
    DEPENDS StandInRuntime)
endif()
