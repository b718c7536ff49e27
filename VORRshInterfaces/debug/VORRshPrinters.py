# GDB views of the VORRshInterfaces framework's values: handles (null, or the held object's class
# and reference count), handle lists and pointer lists (size, capacity, elements), VORString,
# VORUnicodeString, and the notifications' values.
#
# The library carries this script in its .debug_gdb_scripts section, so GDB loads it with the
# library when auto-loading is allowed for it (for example
# `-iex "add-auto-load-safe-path /opt/vor/lib"`); it can also be sourced by hand.
import gdb
import gdb.printing


def _plain(gdb_type):
    return gdb_type.strip_typedefs().unqualified()


def _derives_from(gdb_type, name):
    gdb_type = _plain(gdb_type)
    if gdb_type.code != gdb.TYPE_CODE_STRUCT:
        return False
    if gdb_type.tag == name:
        return True
    return any(field.is_base_class and _derives_from(field.type, name)
               for field in gdb_type.fields())


def _object_summary(pointer):
    """'null', or the class of the object behind a pointer and its reference count."""
    if int(pointer) == 0:
        return "null"
    root = pointer.cast(gdb.lookup_type("VORBaseUnknown").pointer())
    try:
        dynamic = root.dynamic_type.target()
        name = dynamic.name or str(dynamic)
    except gdb.error:
        name = str(_plain(pointer.type).target())
    try:
        refs = int(root.dereference()["_RefCount"])
        return "%s (refs %d) at 0x%x" % (name, refs, int(pointer))
    except gdb.error:
        return "%s at 0x%x" % (name, int(pointer))


class HandlePrinter:
    """An interface handle: null, or the held object's class and reference count."""

    def __init__(self, value):
        self._value = value

    def to_string(self):
        return _object_summary(self._value["_Pointer"])


class HandleListPrinter:
    """A list of handles: size, capacity, then elements 1 to size."""

    def __init__(self, value):
        self._value = value

    def to_string(self):
        return "size %d, capacity %d" % (int(self._value["_Size"]), int(self._value["_Capacity"]))

    def children(self):
        storage = self._value["_Storage"]
        for index in range(int(self._value["_Size"])):
            yield "[%d]" % (index + 1), storage[index]

    def display_hint(self):
        return "array"


class PointerListPrinter:
    """A list of interface pointers (over VORRawCollPV): size, capacity, elements 1 to size."""

    def __init__(self, value, element_type):
        self._value = value
        self._element_type = element_type

    def to_string(self):
        return "size %d, capacity %d" % (int(self._value["_Size"]), int(self._value["_Capacity"]))

    def children(self):
        block = self._value["_Block"]
        for index in range(int(self._value["_Size"])):
            yield "[%d]" % (index + 1), _object_summary(block[index].cast(self._element_type))

    def display_hint(self):
        return "array"


class StringPrinter:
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


class UnicodeStringPrinter:
    """VORUnicodeString: its UTF-16 text; a string without content reads as empty."""

    def __init__(self, value):
        self._value = value

    def to_string(self):
        content = self._value["_Content"]
        if int(content) == 0:
            return ""
        return content.string(encoding="utf-16-le" if _little_endian() else "utf-16-be",
                              errors="replace")

    def display_hint(self):
        return "string"


def _little_endian():
    return gdb.execute("show endian", to_string=True).find("little") >= 0


class NotificationPrinter:
    """A notification: its class and its own fields, in order; objects it refers to are shown by
    class and reference count."""

    def __init__(self, value, gdb_type):
        self._value = value
        self._type = gdb_type

    def to_string(self):
        return self._type.tag

    def children(self):
        for field in self._type.fields():
            if field.is_base_class or not hasattr(field, "bitpos"):
                continue
            member = self._value[field.name]
            member_type = _plain(member.type)
            if member_type.code in (gdb.TYPE_CODE_PTR, gdb.TYPE_CODE_REF) and _derives_from(
                    member_type.target(), "VORBaseUnknown"):
                if member_type.code == gdb.TYPE_CODE_REF:
                    member = member.referenced_value().address
                yield field.name, _object_summary(member)
            else:
                yield field.name, member


class VORRshPrettyPrinter:
    """Chooses the view of a value by its type."""

    name = "VORRshInterfaces"

    def __init__(self):
        self.enabled = True
        self.subprinters = []

    def __call__(self, value):
        gdb_type = _plain(value.type)
        if gdb_type.code != gdb.TYPE_CODE_STRUCT or not gdb_type.tag:
            return None
        tag = gdb_type.tag
        if tag == "VORString":
            return StringPrinter(value)
        if tag == "VORUnicodeString":
            return UnicodeStringPrinter(value)
        if tag.startswith("VORListVal") and _derives_from(gdb_type, "VORCollecRoot"):
            return HandleListPrinter(value)
        if tag.startswith("VORListPtr") and _derives_from(gdb_type, "VORRawCollPV"):
            try:
                element = gdb.lookup_type(tag[len("VORListPtr"):]).pointer()
            except gdb.error:
                element = gdb.lookup_type("VORBaseUnknown").pointer()
            return PointerListPrinter(value, element)
        if _derives_from(gdb_type, "VORBaseUnknown_var"):
            return HandlePrinter(value)
        if tag.startswith("VORRsh") and _derives_from(gdb_type, "VORNotification"):
            return NotificationPrinter(value, gdb_type)
        return None


gdb.printing.register_pretty_printer(gdb.current_objfile(), VORRshPrettyPrinter(), replace=True)
