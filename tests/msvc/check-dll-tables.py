#!/usr/bin/env python3
"""Reads the tables of virtual operations that a built Microsoft-ABI DLL exports (`??_7<class>@@6B@`,
its vftables) and compares them with the binary contract of tests/interfaces/BinaryContractTable.h:

- every slot of an interface's or a notification's table points at code: a function the DLL
  exports, or an import thunk (`jmp [import]`) of the runtime's or of the C++ run-time's;
- the root's operations stand in their slots, by name and number of parameters, as the compiler
  emitted them (a pure operation is `_purecall`);
- an interface's own operations follow, all of them pure, and the table ends there.

What the layout check reads from the compiler's layout, this reads from the linked DLL.

    check-dll-tables.py --clang clang++ --probe LayoutProbe.cpp --undname llvm-undname
                        --dll VORRshItf.dll -I dir [-I dir...]
"""

import argparse
import re
import struct
import subprocess
import sys

DESTRUCTOR = "~"
PURE = "_purecall"


def run(command, stdin=None):
    result = subprocess.run(command, input=stdin, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        sys.exit("check-dll-tables: failed: " + " ".join(command))
    return result.stdout


def expectations(clang, probe, includes):
    """The root's operations as (name, number of parameters), and each class's own count."""
    text = run([clang, "-E", "-P", "-DVORRSH_LAYOUT_EXPECTATIONS", *includes, probe])
    root, own = [], {}
    for kind, body in re.findall(r"@(\w+)(.*?)@end", text, re.S):
        body = body.strip()
        if kind == "root":
            _, name, parameters, _ = (part.strip() for part in body.split("|"))
            inner = parameters.strip()[1:-1].strip()
            root.append((name, 0 if not inner else inner.count(",") + 1))
        elif kind == "destructor":
            root.append((DESTRUCTOR, 0))
        elif kind == "own":
            name, count = body.split()
            own[name] = int(count)
    if not root or not own:
        sys.exit("check-dll-tables: the table of the binary contract is empty")
    return root, own


class Image:
    """The parts of a PE32+ file that the check reads."""

    def __init__(self, path):
        with open(path, "rb") as file:
            self.data = file.read()
        header = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[header:header + 4] != b"PE\0\0":
            sys.exit(f"check-dll-tables: {path} is no PE file")
        sections = struct.unpack_from("<H", self.data, header + 6)[0]
        optional_size = struct.unpack_from("<H", self.data, header + 20)[0]
        optional = header + 24
        if struct.unpack_from("<H", self.data, optional)[0] != 0x20B:
            sys.exit(f"check-dll-tables: {path} is not a 64-bit image")
        self.base = struct.unpack_from("<Q", self.data, optional + 24)[0]
        directories = optional + 112
        self.export_rva = struct.unpack_from("<I", self.data, directories)[0]
        self.import_rva = struct.unpack_from("<I", self.data, directories + 8)[0]
        self.sections = []
        table = optional + optional_size
        for index in range(sections):
            entry = table + 40 * index
            size, rva, raw_size, raw = struct.unpack_from("<IIII", self.data, entry + 8)
            flags = struct.unpack_from("<I", self.data, entry + 36)[0]
            self.sections.append((rva, max(size, raw_size), raw, flags))

    def offset(self, rva):
        for start, size, raw, _ in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        return None

    def executable(self, rva):
        return any(start <= rva < start + size and flags & 0x20000000
                   for start, size, _, flags in self.sections)

    def u32(self, rva):
        return struct.unpack_from("<I", self.data, self.offset(rva))[0]

    def u64(self, rva):
        return struct.unpack_from("<Q", self.data, self.offset(rva))[0]

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode()

    def exports(self):
        """Name -> RVA of every named export."""
        names, count = {}, self.u32(self.export_rva + 24)
        functions, name_table, ordinals = (self.u32(self.export_rva + at) for at in (28, 32, 36))
        for index in range(count):
            name = self.text(self.u32(name_table + 4 * index))
            ordinal = struct.unpack_from("<H", self.data, self.offset(ordinals + 2 * index))[0]
            names[name] = self.u32(functions + 4 * ordinal)
        return names

    def imports(self):
        """RVA of an import address table slot -> imported name."""
        slots, descriptor = {}, self.import_rva
        while self.import_rva and self.u32(descriptor + 12):
            lookup, table = self.u32(descriptor), self.u32(descriptor + 16)
            lookup = lookup or table
            for index in range(1 << 16):
                entry = self.u64(lookup + 8 * index)
                if entry == 0:
                    break
                if not entry >> 63:
                    slots[table + 8 * index] = self.text((entry & 0x7FFFFFFF) + 2)
            descriptor += 20
        return slots


def demangle(undname, names):
    """Mangled -> (operation name, number of parameters); the deleting destructor is '~'."""
    if not names:
        return {}
    lines = run([undname], "\n".join(names) + "\n").splitlines()
    pairs = [line for line in lines if line.strip()]
    found = {}
    for mangled, plain in zip(pairs[0::2], pairs[1::2]):
        plain = plain.strip()
        if "destructor'" in plain or re.search(r"::~\w+\(", plain):
            found[mangled.strip()] = (DESTRUCTOR, 0)
            continue
        call = re.search(r"(\w+)\((.*)\)", plain)
        if not call:
            found[mangled.strip()] = (plain, -1)
            continue
        inner = call.group(2).strip()
        found[mangled.strip()] = (call.group(1), 0 if inner in ("", "void") else inner.count(",") + 1)
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--clang", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--undname", required=True)
    parser.add_argument("--dll", required=True)
    parser.add_argument("-I", dest="includes", action="append", default=[])
    arguments = parser.parse_args()
    root, own = expectations(arguments.clang, arguments.probe,
                             [f"-I{directory}" for directory in arguments.includes])

    image = Image(arguments.dll)
    exports = image.exports()
    imports = image.imports()
    by_address = {}
    for name, rva in exports.items():
        by_address.setdefault(rva, name)
    tables = {}
    for name, rva in exports.items():
        match = re.fullmatch(r"\?\?_7(\w+)@@6B@", name)
        if match:
            tables[match.group(1)] = rva

    def target(slot_rva):
        """What a slot points at: an export's mangled name, an import's name, or None."""
        address = image.u64(slot_rva)
        rva = address - image.base
        if address == 0 or not image.executable(rva):
            return None
        if rva in by_address:
            return by_address[rva]
        start = image.offset(rva)
        if image.data[start:start + 2] == b"\xff\x25":  # jmp [rip + displacement]
            displacement = struct.unpack_from("<i", image.data, start + 2)[0]
            return imports.get(rva + 6 + displacement, f"import at {rva + 6 + displacement:#x}")
        return f"code at {rva:#x}"

    slots = {}
    for name, rva in tables.items():
        count = len(root) + own.get(name, 0)
        slots[name] = [target(rva + 8 * index) for index in range(count + 1)]
    names = demangle(arguments.undname,
                     sorted({entry for entries in slots.values() for entry in entries
                             if entry and entry.startswith("?")}))

    faults, checked = [], 0
    for name, entries in sorted(slots.items()):
        if name not in own and not name.startswith("VORRshModelNotification") \
           and not name.startswith("VORRshUINotification"):
            continue
        checked += 1
        count = len(root) + own.get(name, 0)
        for slot in range(count):
            entry = entries[slot]
            if entry is None:
                faults.append(f"{name} slot {slot}: points at no code")
                break
            operation = names.get(entry, (entry, -1))
            if slot < len(root):
                want = root[slot]
                if want[0] == DESTRUCTOR and entry not in (PURE,) and not entry.startswith("?"):
                    continue  # the class's own deleting destructor, which is not exported
                if operation != want:
                    faults.append(f"{name} slot {slot}: {entry} ({operation[0]}, "
                                  f"{operation[1]} parameters), expected {want[0]} with {want[1]}")
                    break
            elif entry != PURE:
                faults.append(f"{name} slot {slot}: {entry}, expected a pure operation of its own")
                break
        if entries[count] is not None:
            faults.append(f"{name}: the table goes on after its {count} slots ({entries[count]})")
    missing = sorted(set(own) - set(tables))
    for name in missing:
        faults.append(f"{arguments.dll}: no exported table of virtual operations for {name}")

    print(f"check-dll-tables: {checked} exported tables of {arguments.dll} read, "
          f"{len(root)} root slots each")
    for fault in faults:
        print("check-dll-tables: " + fault)
    return 1 if faults or checked == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
