# Run inside GDB on the debugger views' program, stopped in main, with `natvis_files` ("path:kind"
# entries separated by commas; kind is "framework" or "runtime") and `include_dir` set: every type
# a .natvis file names exists, every field its expressions name exists where the expression
# reaches it (the type, its bases, or the type behind a field it dereferences), every type name in
# a cast exists, and every notification class of the headers has a view naming exactly its own
# fields. A framework file holds on any runtime: every field it names is declared by a class of
# the framework's headers (include_dir), none by a class of the runtime. So do the framework's GDB
# views (`printer_files`, comma-separated): every field they read by name is one of the fields of
# the framework's classes that the framework's .natvis file views.
import os
import re
import xml.etree.ElementTree as ElementTree

import gdb

NS = "{http://schemas.microsoft.com/vstudio/debugger/natvis/2010}"
problems = []


def plain(gdb_type):
    return gdb_type.strip_typedefs().unqualified()


def find_field(gdb_type, name):
    """The type of the field `name` of the class or of one of its bases and the class that
    declares it, or (None, None)."""
    gdb_type = plain(gdb_type)
    for field in gdb_type.fields():
        if field.name == name and not field.is_base_class:
            return field.type, gdb_type
    for field in gdb_type.fields():
        if field.is_base_class:
            found = find_field(field.type, name)
            if found[0] is not None:
                return found
    return None, None


def declared_by_framework(gdb_type):
    """True when the class is declared in one of the framework's headers."""
    symbol = gdb.lookup_global_symbol(gdb_type.tag, gdb.SYMBOL_STRUCT_DOMAIN)
    if symbol is None or symbol.symtab is None:
        return False
    # Debug information may name the header relative to another folder: compare the folder's
    # last two components and the file name ("VORRshInterfaces/include/X.h").
    header = os.path.normpath(symbol.symtab.filename)
    name = os.path.basename(header)
    tail = os.path.join(*os.path.normpath(include_dir).split(os.sep)[-2:], name)
    return (os.sep + header).endswith(os.sep + tail) and os.path.isfile(os.path.join(include_dir, name))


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


viewed = {}
framework_fields = 0
for entry in natvis_files.split(","):
    natvis_file, kind = entry.rsplit(":", 1)
    tree = ElementTree.parse(natvis_file)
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
                        found, declaring = find_field(current, step)
                        if found is None:
                            problems.append("%s has no field %s (in %s)" % (name, step, chain))
                            break
                        if kind == "framework":
                            framework_fields += 1
                            if not declared_by_framework(declaring):
                                problems.append("%s names %s, a field of the runtime's %s" % (
                                    os.path.basename(natvis_file), step, declaring.tag))
                        current = plain(found).target() if plain(found).code == gdb.TYPE_CODE_PTR else found
        for name in names:
            if lookup(name) is None:
                problems.append("no type " + name)
            elif kind == "framework":
                viewed[name] = named_fields

framework_field_names = set()
for name in viewed:
    if declared_by_framework(plain(lookup(name))):
        framework_field_names |= own_fields(lookup(name))
for printer_file in printer_files.split(","):
    with open(printer_file, encoding="utf-8") as text:
        for field in sorted(set(re.findall(r"\[\s*\"(_[A-Z]\w*)\"\s*\]", text.read()))):
            if field not in framework_field_names:
                problems.append("%s reads %s, no field of the framework's classes" % (
                    os.path.basename(printer_file), field))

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
print("natvis: %d types checked, %d notifications, %d framework fields, %d problems" % (
    len(viewed), len(notifications), framework_fields, len(problems)))
gdb.execute("kill")
if problems:
    gdb.execute("quit 1")
