# Run inside GDB on the debugger views' program, stopped in main, with `natvis_file` and
# `include_dir` set: every type the .natvis file names exists, every field its expressions name
# exists where the expression reaches it (the type, its bases, or the type behind a field it
# dereferences), every type name in a cast exists, and every notification class of the headers
# has a view naming exactly its own fields.
import os
import re
import xml.etree.ElementTree as ElementTree

import gdb

NS = "{http://schemas.microsoft.com/vstudio/debugger/natvis/2010}"
problems = []


def plain(gdb_type):
    return gdb_type.strip_typedefs().unqualified()


def find_field(gdb_type, name):
    """The type of the field `name` of the class or of one of its bases, or None."""
    gdb_type = plain(gdb_type)
    for field in gdb_type.fields():
        if field.name == name and not field.is_base_class:
            return field.type
    for field in gdb_type.fields():
        if field.is_base_class:
            found = find_field(field.type, name)
            if found is not None:
                return found
    return None


def own_fields(gdb_type):
    return {field.name for field in plain(gdb_type).fields()
            if not field.is_base_class and hasattr(field, "bitpos")}


def lookup(name):
    try:
        return gdb.lookup_type(name)
    except gdb.error:
        return None


def expressions(element):
    for node in element.iter():
        for value in node.attrib.values():
            yield value
        if node.text and node.text.strip():
            yield node.text


tree = ElementTree.parse(natvis_file)
viewed = {}
for type_node in tree.getroot().iter(NS + "Type"):
    names = [type_node.get("Name")] + [
        alternative.get("Name") for alternative in type_node.iter(NS + "AlternativeType")]
    named_fields = set()
    for text in expressions(type_node):
        for cast in re.findall(r"\((VOR\w+)\s*\**\)", text):
            if lookup(cast) is None:
                problems.append("a cast names the unknown type " + cast)
        for chain in re.findall(r"_[A-Z]\w*(?:->_[A-Z]\w*)*", text):
            named_fields.add(chain.split("->")[0])
            for name in names:
                current = lookup(name)
                if current is None:
                    continue
                for step in chain.split("->"):
                    found = find_field(current, step)
                    if found is None:
                        problems.append("%s has no field %s (in %s)" % (name, step, chain))
                        break
                    current = plain(found).target() if plain(found).code == gdb.TYPE_CODE_PTR else found
    for name in names:
        if lookup(name) is None:
            problems.append("no type " + name)
        else:
            viewed[name] = named_fields

notifications = sorted(
    header[:-2] for header in os.listdir(include_dir)
    if header.startswith(("VORRshModelNotification", "VORRshUINotification")))
for notification in notifications:
    if notification not in viewed:
        problems.append("no view of " + notification)
    elif lookup(notification) is not None and viewed[notification] != own_fields(lookup(notification)):
        problems.append("the view of %s names %s, the class has %s" % (
            notification, sorted(viewed[notification]), sorted(own_fields(lookup(notification)))))

for problem in problems:
    print("natvis: " + problem)
print("natvis: %d types checked, %d notifications, %d problems" % (
    len(viewed), len(notifications), len(problems)))
gdb.execute("kill")
if problems:
    gdb.execute("quit 1")
