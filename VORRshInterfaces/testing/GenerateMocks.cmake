# vorrsh_generate_mocks(<output> <table> <include-dir>)
#
# Writes the GoogleMock mocks of the framework's interfaces into <output>: one specialisation of
# vortest::Mock per interface named in the table of interfaces (<table>, its X(...) rows), with
# one MOCK_METHOD per abstract operation of the interface's public header in <include-dir>. The
# operations are read from the headers, so a mock follows its interface when the interface
# changes; a header the reader cannot follow fails the configuration, and a mock that misses an
# operation fails to compile (it stays abstract).
#
# Beside it, in VORTestKitOperations.h, the same operations by name: one specialisation of
# vortest::Operations per interface, which names each own operation given its member pointer, and
# the list of them all, vortest::kEveryOperation.
function(vorrsh_generate_mocks output table include_dir)
  file(READ ${table} table_text)
  string(REGEX MATCHALL "X\\((VORIRsh[A-Za-z]+)" rows "${table_text}")
  set(interfaces)
  foreach(row IN LISTS rows)
    string(SUBSTRING "${row}" 2 -1 name)
    list(APPEND interfaces ${name})
  endforeach()
  list(REMOVE_DUPLICATES interfaces)
  list(LENGTH interfaces count)
  if(count EQUAL 0)
    message(FATAL_ERROR "No interface found in ${table}")
  endif()

  set(body)
  set(names_body)
  set(all_names)
  set(depends ${table})
  foreach(itf IN LISTS interfaces)
    set(header ${include_dir}/${itf}.h)
    list(APPEND depends ${header})
    file(READ ${header} text)
    # Comments out, then every run of white space as one space.
    string(REGEX REPLACE "//[^\n]*" "" text "${text}")
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    string(REGEX MATCHALL "virtual [^;]*= 0" operations "${text}")
    if(NOT operations)
      message(FATAL_ERROR "No abstract operation found in ${header}")
    endif()
    string(APPEND body "\n/// A GoogleMock mock of ${itf}, counted as CountedMock says.\n"
                       "template <>\nclass Mock<${itf}> : public CountedMock<${itf}> {\npublic:\n")
    set(name_list)
    set(name_matches)
    foreach(operation IN LISTS operations)
      if(NOT operation MATCHES "^virtual ([^(]*[^A-Za-z0-9_(])([A-Za-z_][A-Za-z0-9_]*) ?\\((.*)\\)( const)? = 0$")
        message(FATAL_ERROR "Cannot read the operation '${operation}' of ${header}")
      endif()
      string(STRIP "${CMAKE_MATCH_1}" result)
      set(name ${CMAKE_MATCH_2})
      set(arguments "${CMAKE_MATCH_3}")
      if(CMAKE_MATCH_4)
        set(qualifiers "(const, override)")
      else()
        set(qualifiers "(override)")
      endif()
      string(APPEND body "  /// Mocks ${itf}::${name}.\n"
                         "  MOCK_METHOD(${result}, ${name}, (${arguments}), ${qualifiers});\n")
      string(APPEND name_list " \"${name}\",")
      string(APPEND all_names "    \"${itf}::${name}\",\n")
      string(APPEND name_matches
             "    MatchOperation(name, iOperation, &${itf}::${name}, \"${name}\");\n")
    endforeach()
    string(APPEND names_body "
/// The own operations of ${itf} by name.
template <>
struct Operations<${itf}> {
  /// The interface's name.
  static constexpr const char* kInterface = \"${itf}\";
  /// The names of its own operations, in declaration order.
  static constexpr const char* kNames[] = {${name_list}};
  /// The name of the own operation `iOperation`.
  template <class Op>
  static const char* NameOf(Op ${itf}::*iOperation) {
    const char* name = nullptr;
${name_matches}    return name;
  }
};
")
    string(APPEND body "};\n/// The mock of ${itf} by its own name.\nusing Mock${itf} = Mock<${itf}>;\n")
  endforeach()

  set(content "// Generated from the table of interfaces and the interfaces' headers by GenerateMocks.cmake.
/// \\file
/// GoogleMock mocks of the framework's interfaces, one per interface, each counting its
/// references out of the box (CountedMock).
#ifndef VORTestKitMocks_h
#define VORTestKitMocks_h

#include \"internal/VORRshCxx17.h\"
#if VORRSH_CXX17

#  include \"VORTestKitMock.h\"

namespace vortest {
${body}
}  // namespace vortest

#endif  // VORRSH_CXX17
#endif
")
  file(CONFIGURE OUTPUT ${output} CONTENT "${content}" @ONLY)

  set(names_content "// Generated from the table of interfaces and the interfaces' headers by GenerateMocks.cmake.
/// \\file
/// The own operations of the framework's interfaces by name, for the kit's call counts: given a
/// member pointer, Operations<Itf>::NameOf names the operation.
#ifndef VORTestKitOperations_h
#define VORTestKitOperations_h

#include \"internal/VORRshCxx17.h\"
#if VORRSH_CXX17

#  include \"VORRshInterfaces.h\"

#  include <type_traits>

namespace vortest {

/// The own operations of `Itf` by name; specialised for every interface of the framework.
template <class Itf>
struct Operations;

/// Sets `oName` to `iName` when `iOperation` is `iCandidate`.
template <class Op, class Candidate>
void MatchOperation(const char*& oName, Op iOperation, Candidate iCandidate, const char* iName) {
  if constexpr (std::is_same_v<Op, Candidate>) {
    if (!oName && iOperation == iCandidate) oName = iName;
  }
}
${names_body}
/// Every own operation of every interface, as \"VORIRshShader::SetModified\".
inline constexpr const char* kEveryOperation[] = {
${all_names}};

}  // namespace vortest

#endif  // VORRSH_CXX17
#endif
")
  get_filename_component(output_dir ${output} DIRECTORY)
  file(CONFIGURE OUTPUT ${output_dir}/VORTestKitOperations.h CONTENT "${names_content}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${depends})
endfunction()
