# GDB views of what the stand-in object-model runtime keeps inside its objects: the reference
# count of an object counted by the root class (VORBaseUnknown), VORString and VORUnicodeString
# (their text) and the pointer lists over VORRawCollPV (size, capacity, elements). They read the
# stand-in's private fields, so they come with the library only where the runtime is the
# stand-in; each view first checks that the type has those fields, and shows nothing (GDB's
# plain view) where it does not. The framework's own views (VORRshPrinters.py) ask this part for
# the count through `reference_count`; this part shows list elements through their
# `object_summary`.
import gdb
import gdb.printing


def _standin_plain(gdb_type):
    return gdb_type.strip_typedefs().unqualified()


def _standin_fields(gdb_type):
    """The names of the fields of the class and its bases."""
    names = set()
    for field in _standin_plain(gdb_type).fields():
        if field.is_base_class:
            names |= _standin_fields(field.type)
        elif field.name:
            names.add(field.name)
    return names


def _standin_has(gdb_type, *names):
    return set(names) <= _standin_fields(gdb_type)


def _standin_derives_from(gdb_type, name):
    gdb_type = _standin_plain(gdb_type)
    if gdb_type.code != gdb.TYPE_CODE_STRUCT:
        return False
    if gdb_type.tag == name:
        return True
    return any(field.is_base_class and _standin_derives_from(field.type, name)
               for field in gdb_type.fields())


def _standin_framework_summary():
    """The framework views' summary of an object pointer, where they are loaded, else None."""
    printers = list(gdb.current_progspace().pretty_printers) + list(gdb.pretty_printers)
    for objfile in gdb.objfiles():
        printers += objfile.pretty_printers
    for printer in printers:
        summary = getattr(printer, "object_summary", None)
        if summary is not None and getattr(printer, "enabled", True):
            return summary
    return None


class StandInPointerListPrinter:
    """A list of interface pointers over the stand-in's VORRawCollPV: size, capacity, elements 1
    to size, each shown by the framework's object summary where it is loaded."""

    def __init__(self, value, element_type):
        self._value = value
        self._element_type = element_type

    def to_string(self):
        return "size %d, capacity %d" % (int(self._value["_Size"]), int(self._value["_Capacity"]))

    def children(self):
        block = self._value["_Block"]
        summary = _standin_framework_summary()
        for index in range(int(self._value["_Size"])):
            element = block[index].cast(self._element_type)
            yield "[%d]" % (index + 1), summary(element) if summary else element

    def display_hint(self):
        return "array"


class StandInStringPrinter:
    """VORString: its bytes, shown as UTF-8."""

    def __init__(self, value):
        self._value = value

    def to_string(self):
        data = self._value["_Data"]
        length = int(self._value["_Length"])
        if int(data) == 0 or length <= 0:
            return ""
        return data.string(encoding="utf-8", errors="replace", length=length)

    def display_hint(self):
        return "string"


class StandInUnicodeStringPrinter:
    """VORUnicodeString: its UTF-16 text; a string without content reads as empty."""

    def __init__(self, value):
        self._value = value

    def to_string(self):
        content = self._value["_Content"]
        if int(content) == 0:
            return ""
        little = gdb.execute("show endian", to_string=True).find("little") >= 0
        return content.string(encoding="utf-16-le" if little else "utf-16-be", errors="replace")

    def display_hint(self):
        return "string"


class VORRshStandInPrettyPrinter:
    """Chooses the stand-in's view of a value by its type; gives the framework's views the
    reference count of an object counted by the root class."""

    name = "VORRshInterfaces-StandIn"

    def __init__(self):
        self.enabled = True
        self.subprinters = []

    def reference_count(self, root):
        """The root's counter of the object behind a VORBaseUnknown pointer, or None."""
        root_type = _standin_plain(root.type).target()
        if not _standin_has(root_type, "_RefCount"):
            return None
        try:
            return int(root.dereference()["_RefCount"])
        except gdb.error:
            return None

    def __call__(self, value):
        gdb_type = _standin_plain(value.type)
        if gdb_type.code != gdb.TYPE_CODE_STRUCT or not gdb_type.tag:
            return None
        tag = gdb_type.tag
        if tag == "VORString" and _standin_has(gdb_type, "_Data", "_Length"):
            return StandInStringPrinter(value)
        if tag == "VORUnicodeString" and _standin_has(gdb_type, "_Content"):
            return StandInUnicodeStringPrinter(value)
        if (tag.startswith("VORListPtr") and _standin_derives_from(gdb_type, "VORRawCollPV")
                and _standin_has(gdb_type, "_Size", "_Capacity", "_Block")):
            try:
                element = gdb.lookup_type(tag[len("VORListPtr"):]).pointer()
            except gdb.error:
                element = gdb.lookup_type("VORBaseUnknown").pointer()
            return StandInPointerListPrinter(value, element)
        return None


gdb.printing.register_pretty_printer(gdb.current_objfile(), VORRshStandInPrettyPrinter(),
                                     replace=True)
