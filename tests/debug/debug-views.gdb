set pagination off
set confirm off
set print pretty off
set print object on
set charset UTF-8
break DebugViewsReady
run
finish
print held
print empty
print counted
print handles
print resized
print forwarded
print *held
print held->GetName
print *counted
interpreter-exec mi "-enable-pretty-printing"
interpreter-exec mi "-var-create held_view * held"
interpreter-exec mi "-var-list-children held_view"
