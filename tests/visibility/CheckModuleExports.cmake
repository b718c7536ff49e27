# Lists the symbols MODULE defines in its dynamic symbol table (NM), demangled, and fails on any
# of the framework's code or data: the members of its classes and its functions (VORI...,
# VORRsh..., VORList..., IID_...), its handles' hash and order. Left aside: the module's own
# entry; the standard library's templates that the module instantiates over the framework's types
# (its own code); and the vtables and type information of the framework's classes, which a
# module emits and exports as for any class whose virtual operations are all inline, and which
# resolve to the library's own, loaded first.
execute_process(COMMAND ${NM} -D -C --defined-only ${MODULE}
  RESULT_VARIABLE result OUTPUT_VARIABLE symbols ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${MODULE}: ${errors}")
endif()
string(REPLACE "\n" ";" symbols "${symbols}")
set(framework)
foreach(line IN LISTS symbols)
  if(line MATCHES "(VORI[A-Z]|VORRsh|VORList|IID_VOR)" AND NOT line MATCHES " VORRshExportProbe$"
     AND NOT line MATCHES " (vtable|typeinfo|typeinfo name) for "
     AND NOT line MATCHES " [^ ]*(std|__gnu_cxx)::[^ (]*(<|::)" OR line MATCHES " std::(hash|less)<VOR")
    list(APPEND framework "${line}")
  endif()
endforeach()
list(LENGTH framework count)
if(count GREATER 0)
  list(JOIN framework "\n  " text)
  message(FATAL_ERROR "${MODULE} exports ${count} symbols of the framework:\n  ${text}")
endif()
message(STATUS "${MODULE} exports nothing of the framework")
