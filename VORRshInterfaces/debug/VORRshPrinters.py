# GDB views of the VORRshInterfaces framework's values, on any object-model runtime: handles (null,
# or the held object's pointer and dynamic class, with a child for the object), handle lists
# (size, capacity, elements) and the notifications' values. `*h`, `h->` and `h.Get()` on a handle
# work without running the program (xmethods).
#
# These views read only what the framework itself fixes: a handle is one pointer, read as the
# first pointer-sized word of the handle; an object's class comes from its run-time type; the
# lists' and notifications' fields are the framework's own. What the runtime keeps inside its
# objects (reference counts, string and collection contents) is read by a part of the runtime's
# own, such as VORRshStandInPrinters.py for the stand-in runtime: a registered pretty-printer
# that offers `reference_count(root)` supplies the count of an object counted by the root class,
# and this part's printer offers `object_summary(pointer)` to it.
#
# The library carries these views in its .debug_gdb_scripts section, so GDB loads them with the
# library when auto-loading is allowed for it (for example
# `-iex "add-auto-load-safe-path /opt/vor/lib"`); this file can also be sourced by hand.
import gdb
import gdb.printing
import gdb.xmethod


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


def _root_type():
    """The root class, or void where the program's debug information lacks it (a program built
    with the library's headers may carry only its handles' types)."""
    try:
        return gdb.lookup_type("VORBaseUnknown")
    except gdb.error:
        return gdb.lookup_type("void")


def _root_pointer_type():
    return _root_type().pointer()


def _held(handle):
    """The pointer a handle holds, typed as the root: the handle's first pointer-sized word. The
    handle may also be given by its address."""
    where = handle if _plain(handle.type).code == gdb.TYPE_CODE_PTR else handle.address
    return where.cast(_root_pointer_type().pointer()).dereference()


def _interface_of(handle_type):
    """The interface a handle type holds (VORIRshShader for VORIRshShader_var), or the root."""
    tag = _plain(handle_type).tag or ""
    if tag.endswith("_var") and tag != "VORBaseUnknown_var":
        try:
            return gdb.lookup_type(tag[:-len("_var")])
        except gdb.error:
            pass
    return _root_type()


def _dynamic_class(root):
    """The object's class from its run-time type, or None when it cannot be told."""
    try:
        dynamic = root.dynamic_type.target()
    except gdb.error:
        return None
    if _plain(dynamic).code != gdb.TYPE_CODE_STRUCT:
        return None
    name = dynamic.name or dynamic.tag
    return dynamic if name else None


_functions = {}


def _forget_functions(*_):
    _functions.clear()


# Code addresses change with the files loaded: the names found are kept until then.
gdb.events.new_objfile.connect(_forget_functions)
gdb.events.clear_objfiles.connect(_forget_functions)


def _function_at(address):
    """The name of the function that starts at the address ("X::AddRef()"), or None."""
    if address not in _functions:
        try:
            text = gdb.execute("info symbol 0x%x" % address, to_string=True)
        except gdb.error:
            text = ""
        name = text.split(" in section ")[0].strip()
        unknown = not name or name.startswith("No symbol") or " + " in name
        _functions[address] = None if unknown else name
    return _functions[address]


def _root_add_ref():
    """The address of the root class's AddRef: the second operation slot of the root's own table
    (after the offset to the top and the type information of the C++ ABI's table), or None."""
    if "root" not in _functions:
        try:
            _functions["root"] = int(gdb.parse_and_eval(
                "((void**)&'vtable for VORBaseUnknown')[3]"))
        except gdb.error:
            _functions["root"] = None
    return _functions["root"]


def _counts_through_root(root):
    """True when the object's AddRef is the root class's own (so the root's counter is its count),
    False when its class counts on its own, None when it cannot be told. AddRef is the second
    slot of every COM object's table of operations."""
    try:
        table = root.cast(gdb.lookup_type("void").pointer().pointer()).dereference()
        slot = int(table.cast(gdb.lookup_type("void").pointer().pointer())[1])
    except gdb.error:
        return None
    root_add_ref = _root_add_ref()
    if root_add_ref is not None:
        return slot == root_add_ref
    # Without the root's table, only the function's own name can tell.
    name = _function_at(slot)
    return True if name is not None and name.replace(" ", "") == "VORBaseUnknown::AddRef()" else None


def _registered_printers():
    yield from gdb.current_progspace().pretty_printers
    for objfile in gdb.objfiles():
        yield from objfile.pretty_printers
    yield from gdb.pretty_printers


def _reference_count(root):
    """The count of an object counted by the root, from the runtime's own views, or None."""
    for printer in _registered_printers():
        reader = getattr(printer, "reference_count", None)
        if reader is None or not getattr(printer, "enabled", True):
            continue
        count = reader(root)
        if count is not None:
            return count
    return None


def _object_summary(pointer):
    """'null', or the class of the object behind a pointer, how it counts, and the pointer."""
    address = int(pointer.cast(gdb.lookup_type("void").pointer()))
    if address == 0:
        return "null"
    root = pointer.cast(_root_pointer_type())
    dynamic = _dynamic_class(root)
    name = (dynamic.name or dynamic.tag) if dynamic else str(_plain(pointer.type).target())
    through_root = _counts_through_root(root)
    if through_root is False:
        return "%s (own counting) at 0x%x" % (name, address)
    count = _reference_count(root) if through_root else None
    if count is not None:
        return "%s (refs %d) at 0x%x" % (name, count, address)
    return "%s at 0x%x" % (name, address)


def _typed_object_pointer(handle):
    """The held pointer typed as the object's dynamic class where it is known, else as the
    handle's interface."""
    root = _held(handle)
    dynamic = _dynamic_class(root) if int(root) != 0 else None
    if dynamic is not None:
        try:
            return root.cast(root.dynamic_type)
        except gdb.error:
            pass  # an ambiguous root: the interface's view below
    return root.cast(_interface_of(handle.type).pointer())


class HandlePrinter:
    """An interface handle: null, or the held object's class, counting and pointer; its child is
    the held object (a tree view expands it)."""

    def __init__(self, value):
        self._value = value

    def to_string(self):
        return _object_summary(_held(self._value))

    def children(self):
        if int(_held(self._value)) != 0:
            yield "Get()", _typed_object_pointer(self._value)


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


class NotificationPrinter:
    """A notification: its class and its own fields, in order; objects it refers to are shown by
    class, counting and pointer."""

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
    """Chooses the view of a value by its type; offers the runtime's views the summary of an
    object pointer."""

    name = "VORRshInterfaces"

    def __init__(self):
        self.enabled = True
        self.subprinters = []

    @staticmethod
    def object_summary(pointer):
        """'null', or the class of the object behind a pointer, how it counts, and the pointer."""
        return _object_summary(pointer)

    def __call__(self, value):
        gdb_type = _plain(value.type)
        if gdb_type.code != gdb.TYPE_CODE_STRUCT or not gdb_type.tag:
            return None
        tag = gdb_type.tag
        if tag.startswith("VORListVal") and _derives_from(gdb_type, "VORCollecRoot"):
            return HandleListPrinter(value)
        if _derives_from(gdb_type, "VORBaseUnknown_var"):
            return HandlePrinter(value)
        if tag.startswith("VORRsh") and _derives_from(gdb_type, "VORNotification"):
            return NotificationPrinter(value, gdb_type)
        return None


class _HandleWorker(gdb.xmethod.XMethodWorker):
    """`*h` (the object), `h->` and `h.Get()` (the pointer) of a handle, read by layout."""

    def __init__(self, handle_type, dereference):
        gdb.xmethod.XMethodWorker.__init__(self)
        self._interface = _interface_of(handle_type)
        self._dereference = dereference

    def get_arg_types(self):
        return None

    def get_result_type(self, obj):
        return self._interface if self._dereference else self._interface.pointer()

    def __call__(self, obj):
        pointer = _held(obj).cast(self._interface.pointer())
        return pointer.dereference() if self._dereference else pointer


class _HandleMethods(gdb.xmethod.XMethodMatcher):
    def __init__(self):
        gdb.xmethod.XMethodMatcher.__init__(self, "VORRshInterfaces handles")
        self.methods = [gdb.xmethod.XMethod(name) for name in ("operator*", "operator->", "Get")]

    def match(self, class_type, method_name):
        if not _derives_from(class_type, "VORBaseUnknown_var"):
            return None
        for method in self.methods:
            if method.enabled and method.name == method_name:
                return _HandleWorker(class_type, method_name == "operator*")
        return None


gdb.printing.register_pretty_printer(gdb.current_objfile(), VORRshPrettyPrinter(), replace=True)
gdb.xmethod.register_xmethod_matcher(gdb.current_objfile(), _HandleMethods(), replace=True)
