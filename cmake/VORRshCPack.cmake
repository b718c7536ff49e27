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
# The project's address, and who maintains the packages a packager builds (by default the
# project): the Debian packages' Maintainer field and their changelog's signature. The copyright
# file's upstream contact stays the project's.
set(vorrsh_upstream_contact "VORRshInterfaces maintainers <maintainers@vorrshinterfaces.org>")
set(VORRSH_PACKAGE_MAINTAINER "${vorrsh_upstream_contact}"
  CACHE STRING "Maintainer of the packages (name <address>), as Debian's Maintainer field wants it")
set(CPACK_PACKAGE_CONTACT "${VORRSH_PACKAGE_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# No package-wide summary of our own: each Debian package has its own, and CPack would put one
# set here before it (it leaves its own default out).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/packages)
set(CPACK_VERBATIM_VARIABLES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  # The archive names the C++ ABI its DLLs have: a module can only use the one of its compiler.
  if(MSVC)
    set(CPACK_SYSTEM_NAME win64-msvc)
  else()
    set(CPACK_SYSTEM_NAME win64-mingw)
  endif()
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
# Every package is "Multi-Arch: same" (written into them after CPack made them).
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/VORRshDebMultiArch.cmake)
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
  set(CPACK_DEBIAN_${upper}_DESCRIPTION "${summary}\n${long}")
  if(deb_DEPENDS)
    list(JOIN deb_DEPENDS ", " CPACK_DEBIAN_${upper}_PACKAGE_DEPENDS)
  endif()
  set(CPACK_COMPONENT_${upper}_DESCRIPTION "${summary}")
endmacro()

# The long descriptions' common paragraph (Debian wraps nothing: lines of at most 80 columns).
set(vorrsh_about [[VORRshInterfaces fixes the contracts through which the modules of a
modelling host talk about shaders and their parameters: COM-style
interfaces with identifiers, descriptors and counted handles,
notifications, publisher event names, typed parameter lists, and readers
that turn a shader's parameters into tables by name or by tag.]])
set(vorrsh_standin_about [[A small implementation of the host's object-model runtime (root class,
handles, class descriptors, dictionary, notifications, raw collections
and strings) on which VORRshInterfaces builds and runs without its host.]])
set(vorrsh_runtime_package libvorruntime${PROJECT_VERSION_MAJOR})
set(vorrsh_library_package libvorrshitf${PROJECT_VERSION_MAJOR})
if(VORRSH_RUNTIME STREQUAL "StandIn")
  # dpkg-shlibdeps cannot read the dependency on a library of the same build from a package not
  # yet installed: named here, with the shlibs file's rule.
  set(vorrsh_runtime_lib "${vorrsh_runtime_package} (>= ${PROJECT_VERSION})")
  set(vorrsh_runtime_dev "libvorruntime-dev (= ${vorrsh_deb_version})")
endif()
vorrsh_deb_component(Runtime ${vorrsh_library_package} libs
  "interfaces library of the VORRshInterfaces shader framework"
  "${vorrsh_about}\n.\nThis package holds the shared library VORRshItf and its GDB views."
  DEPENDS ${vorrsh_runtime_lib})
vorrsh_deb_component(Development libvorrshitf-dev libdevel
  "development files of the VORRshInterfaces shader framework"
  "${vorrsh_about}\n.\nThis package holds the headers, the CMake package, the pkg-config file\nand the Visual Studio and GDB views."
  DEPENDS "${vorrsh_library_package} (= ${vorrsh_deb_version})" ${vorrsh_runtime_dev})
vorrsh_deb_component(Testing libvorrshitf-testing-dev libdevel
  "test kit of the VORRshInterfaces shader framework"
  "${vorrsh_about}\n.\nThis package holds the test kit VORRshInterfaces::Testing: counted fake\nobjects and a GoogleMock mock of every interface, for the tests of\nmodules built on the framework."
  DEPENDS "libvorrshitf-dev (= ${vorrsh_deb_version})" libgtest-dev libgmock-dev)
vorrsh_deb_component(StandInRuntime ${vorrsh_runtime_package} libs
  "stand-in object-model runtime for VORRshInterfaces"
  "${vorrsh_standin_about}\n.\nThis package holds the shared library VORRuntime.")
vorrsh_deb_component(StandInDevelopment libvorruntime-dev libdevel
  "development files of the stand-in object-model runtime"
  "${vorrsh_standin_about}\n.\nThis package holds the headers, the CMake package and the pkg-config file."
  DEPENDS "${vorrsh_runtime_package} (= ${vorrsh_deb_version})")

# What Debian asks of every package besides its files: a copyright file and a Debian changelog
# in /usr/share/doc/<package>, and, for a shared library, the ldconfig trigger.
if(VORRSH_SYSTEM_INSTALL)
  # This version's date, from its heading in CHANGELOG.md ("## 2.0.0 - 2026-12-24"), in the
  # changelog's form ("Thu, 24 Dec 2026 00:00:00 +0000").
  file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md heading REGEX "^## ${PROJECT_VERSION} - ")
  if(NOT heading MATCHES " - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "CHANGELOG.md has no heading \"## ${PROJECT_VERSION} - <yyyy-mm-dd>\" for this version")
  endif()
  set(year ${CMAKE_MATCH_1})
  set(day_text ${CMAKE_MATCH_3})
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR day "1${CMAKE_MATCH_3} - 100")
  # Zeller's congruence (0 = Saturday), January and February counted as months 13 and 14.
  set(zyear ${year})
  set(zmonth ${month})
  if(month LESS 3)
    math(EXPR zmonth "${month} + 12")
    math(EXPR zyear "${year} - 1")
  endif()
  math(EXPR weekday "(${day} + (13 * (${zmonth} + 1)) / 5 + ${zyear} % 100 + (${zyear} % 100) / 4 + (${zyear} / 100) / 4 + 5 * (${zyear} / 100)) % 7")
  set(weekdays "Sat;Sun;Mon;Tue;Wed;Thu;Fri")
  list(GET weekdays ${weekday} weekday)
  math(EXPR month_index "${month} - 1")
  set(months "Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec")
  list(GET months ${month_index} month_name)
  set(vorrsh_deb_date "${weekday}, ${day_text} ${month_name} ${year} 00:00:00 +0000")

  set(debian_dir ${PROJECT_BINARY_DIR}/debian)
  # The copyright file in Debian's machine-readable format: the licence's text from LICENSE, from
  # its permission notice on, each line indented by one space and an empty one written " .".
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
  string(FIND "${licence}" "Permission is hereby granted" notice_start)
  string(SUBSTRING "${licence}" ${notice_start} -1 notice)
  string(STRIP "${notice}" notice)
  string(REPLACE "\n\n" "\n.\n" notice "${notice}")
  string(REPLACE "\n" "\n " notice "${notice}")
  file(WRITE ${debian_dir}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: VORRshInterfaces
Upstream-Contact: ${vorrsh_upstream_contact}

Files: *
Copyright: 2026 the VORRshInterfaces developers
License: Expat
 ${notice}
")
  file(WRITE ${debian_dir}/triggers "activate-noawait ldconfig\n")
  foreach(component Runtime Development Testing StandInRuntime StandInDevelopment)
    string(TOUPPER ${component} upper)
    set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
    file(WRITE ${debian_dir}/${package}/changelog.Debian
"vorrshinterfaces (${vorrsh_deb_version}) unstable; urgency=medium

  * Version ${PROJECT_VERSION}: see CHANGELOG.md of VORRshInterfaces.

 -- ${CPACK_PACKAGE_CONTACT}  ${vorrsh_deb_date}
")
    # Compressed as Debian wants it: at the highest level, with no time stamp.
    execute_process(COMMAND gzip -9nf ${debian_dir}/${package}/changelog.Debian
      RESULT_VARIABLE gzip_result)
    if(NOT gzip_result EQUAL 0)
      message(FATAL_ERROR "gzip could not compress the Debian changelog of ${package}")
    endif()
    install(FILES ${debian_dir}/copyright ${debian_dir}/${package}/changelog.Debian.gz
      DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  endforeach()
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${debian_dir}/triggers)
  set(CPACK_DEBIAN_STANDINRUNTIME_PACKAGE_CONTROL_EXTRA ${debian_dir}/triggers)
endif()

# The licence, beside the files of an archive (a Debian package carries it in its copyright file).
if(NOT VORRSH_SYSTEM_INSTALL)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/VORRshInterfaces
    COMPONENT Runtime)
endif()

# The conformance suites check a host's own build against its runtime; they are not packaged.
get_cmake_property(CPACK_COMPONENTS_ALL COMPONENTS)
list(REMOVE_ITEM CPACK_COMPONENTS_ALL Conformance)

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
