# The fuzz targets' sources and settings, written once. fuzz/CMakeLists.txt builds them as
# libFuzzer programs; the test suites link them to fuzz/ReplayMain.cpp, which replays each
# target's seed corpus (fuzz/corpus/<corpus>) as an ordinary test with any compiler.

# vorrsh_fuzz_program(<target> <List|Collection|Text>): gives an executable target a fuzz
# target's sources, include folders, definitions and libraries.
function(vorrsh_fuzz_program target fuzzer)
  set(fuzz ${PROJECT_SOURCE_DIR}/fuzz)
  if(fuzzer STREQUAL "List")
    # The handle lists against a model, with the list mechanics and the counting allocator
    # built in.
    target_sources(${target} PRIVATE ${fuzz}/ListFuzzer.cpp
      ${PROJECT_SOURCE_DIR}/tests/lists/memory/ListMemoryControl.cpp
      ${PROJECT_SOURCE_DIR}/VORRshInterfaces/testing/src/VORTestKit.cpp
      ${VORRSH_LIST_SOURCES})
    target_include_directories(${target} PRIVATE ${VORRSH_SOURCE_DIR}
      $<TARGET_PROPERTY:VORRshTesting,INTERFACE_INCLUDE_DIRECTORIES> ${PROJECT_SOURCE_DIR}/tests/lists
      ${PROJECT_SOURCE_DIR}/tests/lists/memory
      $<TARGET_PROPERTY:VORRshItf,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE VORRSHITF_BUILDING)
    target_link_libraries(${target} PRIVATE VORStandInInspection)
  elseif(fuzzer STREQUAL "Collection")
    # The pointer lists and the int collection against a model, with the stand-in's collections
    # built in.
    target_sources(${target} PRIVATE ${fuzz}/CollectionFuzzer.cpp
      ${PROJECT_SOURCE_DIR}/VORRshInterfaces/platform/standin/VORCollections.cpp
      ${PROJECT_SOURCE_DIR}/VORRshInterfaces/platform/standin/VORFatalError.cpp
      ${VORRSH_SOURCE_DIR}/VORRshPointerLists.cpp)
    target_include_directories(${target} PRIVATE
      ${PROJECT_SOURCE_DIR}/VORRshInterfaces/platform/include
      $<TARGET_PROPERTY:VORRshItf,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE VORRSHITF_BUILDING VOR_RUNTIME_BUILDING)
    if(MSVC)
      # Under Microsoft's ABI an exported class's inline members are all emitted where it is
      # defined, and with them what they call: the interfaces' data comes built in, their code
      # from the library and the runtime (whose collections the program's own copy still takes
      # the place of).
      target_sources(${target} PRIVATE ${VORRSH_SOURCE_DIR}/VORRshInterfaces.cpp)
      target_link_libraries(${target} PRIVATE VORRshItf ${VORRSH_RUNTIME_LINK})
    endif()
  elseif(fuzzer STREQUAL "Text")
    # The stand-in's text conversions against utfcpp, with the conversions built in.
    target_sources(${target} PRIVATE ${fuzz}/TextFuzzer.cpp
      ${PROJECT_SOURCE_DIR}/VORRshInterfaces/platform/standin/VORString.cpp)
    target_include_directories(${target} PRIVATE
      ${PROJECT_SOURCE_DIR}/VORRshInterfaces/platform/include)
    target_compile_definitions(${target} PRIVATE VOR_RUNTIME_BUILDING)
  else()
    message(FATAL_ERROR "vorrsh_fuzz_program: no fuzz target ${fuzzer}")
  endif()
endfunction()

# vorrsh_add_corpus_replays(): each fuzz target linked to the replay driver, and a test
# FuzzReplay.<corpus> that runs it on every file of its seed corpus. The targets need clang's
# header FuzzedDataProvider.h (found with any clang installed, and copied alone into the build
# tree, away from clang's other headers); the text target also needs utfcpp. What is missing is
# said at configure time, and its replay left out.
function(vorrsh_add_corpus_replays)
  file(GLOB providers
    /usr/lib/llvm-*/lib/clang/*/include/fuzzer/FuzzedDataProvider.h
    /usr/lib/clang/*/include/fuzzer/FuzzedDataProvider.h
    /usr/local/lib/clang/*/include/fuzzer/FuzzedDataProvider.h)
  set(VORRSH_FUZZED_DATA_PROVIDER "" CACHE FILEPATH "clang's fuzzer/FuzzedDataProvider.h, for the corpus replays")
  if(NOT VORRSH_FUZZED_DATA_PROVIDER AND providers)
    list(SORT providers COMPARE NATURAL)
    list(GET providers -1 provider)
    set(VORRSH_FUZZED_DATA_PROVIDER ${provider} CACHE FILEPATH "" FORCE)
  endif()
  if(NOT EXISTS "${VORRSH_FUZZED_DATA_PROVIDER}")
    message(NOTICE "clang's fuzzer/FuzzedDataProvider.h not found (Debian: libclang-rt-dev, or set "
      "VORRSH_FUZZED_DATA_PROVIDER): the fuzz corpora are not replayed")
    return()
  endif()
  set(include ${CMAKE_CURRENT_BINARY_DIR}/replay-include)
  configure_file(${VORRSH_FUZZED_DATA_PROVIDER} ${include}/fuzzer/FuzzedDataProvider.h COPYONLY)

  set(replays List:lists Collection:collections)
  find_file(VORRSH_UTFCPP_HEADER utf8cpp/utf8.h NO_CMAKE_FIND_ROOT_PATH
    DOC "utfcpp's header, for the text corpus replay")
  if(VORRSH_UTFCPP_HEADER)
    list(APPEND replays Text:text)
  else()
    message(NOTICE "utfcpp not found (Debian: libutfcpp-dev): the text fuzz corpus is not replayed")
  endif()

  foreach(replay IN LISTS replays)
    string(REPLACE ":" ";" replay ${replay})
    list(GET replay 0 fuzzer)
    list(GET replay 1 corpus)
    set(target VORRsh${fuzzer}Replay)
    add_executable(${target} ${PROJECT_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    vorrsh_fuzz_program(${target} ${fuzzer})
    target_include_directories(${target} SYSTEM PRIVATE ${include})
    # clang's FuzzedDataProvider.h calls std::numeric_limits<T>::max() unparenthesised, which the
    # Windows SDK's min and max macros break; the framework's own code needs no such setting.
    if(WIN32)
      target_compile_definitions(${target} PRIVATE NOMINMAX)
    endif()
    if(fuzzer STREQUAL "Text")
      get_filename_component(utfcpp ${VORRSH_UTFCPP_HEADER} DIRECTORY)
      target_include_directories(${target} SYSTEM PRIVATE ${utfcpp})
    endif()
    add_test(NAME FuzzReplay.${corpus} COMMAND ${target} ${PROJECT_SOURCE_DIR}/fuzz/corpus/${corpus})
    set_tests_properties(FuzzReplay.${corpus} PROPERTIES TIMEOUT 300)
  endforeach()
endfunction()
