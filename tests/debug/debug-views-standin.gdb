print pointers
print name
print title
print target
print moved
print renamed
