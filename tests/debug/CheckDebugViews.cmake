# Runs the debugger views' program under GDB and checks every printed view.
#   cmake -DGDB=<gdb> -DPROGRAM=<program> -DCOMMANDS=<file> [-DSTANDIN_COMMANDS=<file>]
#         -DVIEWS=standin|neutral (-DSAFE_PATH=<library folder> | -DSOURCE=<printers>) -P ...
# The views are those the library carries, auto-loaded from its folder (SAFE_PATH), or a file
# sourced by hand with auto-loading off (SOURCE). VIEWS=standin: the views include the stand-in
# runtime's part, so reference counts, strings and pointer lists show. VIEWS=neutral: only the
# framework's own part, whose views hold on any runtime: a handle's pointer and dynamic class,
# never a count read from the runtime's fields.
set(ENV{LC_ALL} C.UTF-8)
if(SAFE_PATH)
  set(load -iex "set auto-load safe-path ${SAFE_PATH}")
else()
  set(load -iex "set auto-load safe-path /nonexistent" -ex "source ${SOURCE}")
endif()
set(files -x ${COMMANDS})
if(STANDIN_COMMANDS)
  list(APPEND files -x ${STANDIN_COMMANDS})
endif()
execute_process(
  COMMAND ${GDB} -nx -batch ${load} ${files} ${PROGRAM}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
message("${output}")
if(errors)
  message("${errors}")
endif()

# The objects' addresses as the program printed them: the views must show these.
if(NOT output MATCHES "views ready: gloss (0x[0-9a-f]+), own (0x[0-9a-f]+)")
  message(FATAL_ERROR "The program did not stop in DebugViewsReady")
endif()
set(gloss_at "${CMAKE_MATCH_1}")
set(own_at "${CMAKE_MATCH_2}")

# How a count shows: only the stand-in's views read the root's counter.
if(VIEWS STREQUAL "standin")
  set(gloss "GlossParameter \\(refs 3\\) at ${gloss_at}")
  set(notification "VORRshModelNotificationParameterIntegral2Changed \\(refs 1\\) at 0x[0-9a-f]+")
else()
  set(gloss "GlossParameter at ${gloss_at}")
  set(notification "VORRshModelNotificationParameterIntegral2Changed at 0x[0-9a-f]+")
endif()
set(held "${gloss} = {Get\\(\\) = ${gloss_at}}")
set(expected
  "= ${held}\n"
  "= null\n"
  "= OwnCountedParameter \\(own counting\\) at ${own_at} = {Get\\(\\) = ${own_at}}\n"
  "= size 2, capacity 2 = {${held}, null}\n"
  "= VORRshModelNotificationParameterIntegral2Changed = {_PreviousX = 640, _PreviousY = 480, _NextX = 1280, _NextY = 720}\n"
  "= VORRshModelNotificationShaderParameterChanged = {_Parameter = ${gloss}, _Notification = ${notification}}\n"
  "= \\(GlossParameter\\) {<"
  "= {HRESULT \\([^\n]*} 0x[0-9a-f]+ <[^\n]*::GetName\\(VORString&\\) const>\n"
  "= \\(OwnCountedParameter\\) {<[^\n]*, _Count = 2}\n")
if(STANDIN_COMMANDS)
  list(APPEND expected
    "= size 2, capacity [0-9]+ = {${gloss}, null}\n"
    "= \"gloss\"\n"
    "= \"Glanz été\"\n"
    "= \"moved away\"\n"
    "= \"\"\n"
    "= VORRshModelNotificationParameterTextChanged = {_Previous = \"old\", _Next = \"new\"}\n")
endif()
set(index 0)
foreach(view IN LISTS expected)
  math(EXPR index "${index} + 1")
  if(NOT output MATCHES "\n\\$${index} ${view}")
    message(SEND_ERROR "View ${index} is not as expected: \$${index} ${view}")
  endif()
endforeach()

# A tree view (GDB/MI, as IDEs use it) expands a handle into the object it holds.
if(NOT output MATCHES "children=\\[child={name=\"held_view.Get\\(\\)\",exp=\"Get\\(\\)\",numchild=\"1\",type=\"GlossParameter \\*\"")
  message(SEND_ERROR "The tree view of a handle has no child for its object")
endif()
if(NOT result EQUAL 0)
  message(SEND_ERROR "GDB ended with ${result}")
endif()
