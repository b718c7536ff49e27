set pagination off
set confirm off
set print pretty off
set charset UTF-8
break DebugViewsReady
run
up
print held
print empty
print handles
print pointers
print name
print title
print target
print moved
print resized
print renamed
print forwarded
kill
