# Runs the debugger views' program under GDB, with auto-loading allowed for the library's
# folder only, and checks every printed view.
#   cmake -DGDB=<gdb> -DPROGRAM=<program> -DSAFE_PATH=<library folder> -DCOMMANDS=<file> -P ...
set(ENV{LC_ALL} C.UTF-8)
execute_process(
  COMMAND ${GDB} -nx -batch -iex "set auto-load safe-path ${SAFE_PATH}" -x ${COMMANDS} ${PROGRAM}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
message("${output}")
if(errors)
  message("${errors}")
endif()

set(address "at 0x[0-9a-f]+")
set(gloss "GlossParameter \\(refs 3\\) ${address}")
set(expected
  "= ${gloss}\n"
  "= null\n"
  "= size 2, capacity 2 = {${gloss}, null}\n"
  "= size 2, capacity [0-9]+ = {${gloss}, null}\n"
  "= \"gloss\"\n"
  "= \"Glanz été\"\n"
  "= \"moved away\"\n"
  "= \"\"\n"
  "= VORRshModelNotificationParameterIntegral2Changed = {_PreviousX = 640, _PreviousY = 480, _NextX = 1280, _NextY = 720}\n"
  "= VORRshModelNotificationParameterTextChanged = {_Previous = \"old\", _Next = \"new\"}\n"
  "= VORRshModelNotificationShaderParameterChanged = {_Parameter = ${gloss}, _Notification = VORRshModelNotificationParameterIntegral2Changed \\(refs 1\\) ${address}}\n")
set(index 0)
foreach(view IN LISTS expected)
  math(EXPR index "${index} + 1")
  if(NOT output MATCHES "\\$${index} ${view}")
    message(SEND_ERROR "View ${index} is not as expected: \$${index} ${view}")
  endif()
endforeach()
if(NOT result EQUAL 0)
  message(SEND_ERROR "GDB ended with ${result}")
endif()
