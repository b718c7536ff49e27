#!/usr/bin/env python3
"""Lays the framework's public headers out for Microsoft's C++ ABI and for the Itanium C++ ABI
with clang, and compares both with the binary contract of tests/interfaces/BinaryContractTable.h:

- every interface's table of virtual operations starts with the root's operations in their order
  and holds exactly the number of operations of its own that the table gives;
- an interface's own operations stand in the same order under both ABIs (on the Itanium ABI that
  order is the declaration order);
- every record of the table has its size under both ABIs, and its fields the same offsets.

Microsoft's headers are not needed: by default the portable declarations of the COM types are
used (VOR_COM_PORTABLE_TYPES) and the standard library's headers are the ones clang finds for the
build machine. Given the system folders of a Microsoft-ABI build (--msvc-system, repeated: the
Microsoft STL, the Visual C++ runtime's and the UCRT's headers, and with --msvc-sdk the Windows
SDK's), the Microsoft ABI's layout is made with those instead, as that build's compiler lays out
what it emits: a runtime whose headers include standard headers is then laid out with the
standard library the DLL is built with. Any difference is printed and makes the check fail.

    check-layout.py --clang clang++ --probe LayoutProbe.cpp -I dir [-I dir...]
                    [--msvc-system dir... [--msvc-sdk] [--msvc-define NAME...]]
"""

import argparse
import re
import subprocess
import sys

MSVC = "x86_64-pc-windows-msvc"
ITANIUM = "x86_64-linux-gnu"
DESTRUCTOR = "~"


def run(command, hint=""):
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.stderr.write(result.stdout + result.stderr)
        sys.exit("check-layout: failed: " + " ".join(command) + hint)
    return result.stdout + result.stderr


def expectations(clang, probe, includes):
    """The table, as the preprocessor reads it."""
    text = run([clang, "-E", "-P", "-DVORRSH_LAYOUT_EXPECTATIONS", *includes, probe])
    root, own, sizes = [], {}, {}
    for fact in re.findall(r"@(\w+)(.*?)@end", text, re.S):
        kind, body = fact[0], fact[1].strip()
        if kind == "root":
            result, name, parameters, qualifier = (part.strip() for part in body.split("|"))
            root.append(compact(f"{result} {name}{parameters} {qualifier}"))
        elif kind == "destructor":
            root.append(DESTRUCTOR)
        elif kind == "own":
            name, count = body.split()
            own[name] = int(count)
        elif kind == "size":
            name, size = body.split()
            sizes[name] = int(size)
    if not root or not own or not sizes:
        sys.exit("check-layout: the table of the binary contract is empty")
    return root, own, sizes


def compact(signature):
    """A signature without the class qualifiers, the annotations and the spaces."""
    signature = re.sub(r"\s*\[(pure|scalar deleting|complete|deleting)\]", "", signature)
    if re.search(r"~\w+\(", signature):
        return DESTRUCTOR
    signature = re.sub(r"\b\w+::(?=~?\w+\()", "", signature)
    signature = re.sub(r"\s+", "", signature)
    # The SDK spells an identifier by reference as a macro, which the layout shows expanded.
    return re.sub(r"(const(IID|GUID|_GUID)&|REFGUID)", "REFIID", signature)


def system_includes(clang):
    """The build machine's standard-library directories, as clang searches them."""
    text = run([clang, f"--target={ITANIUM}", "-E", "-x", "c++", "-", "-v", "-o", "/dev/null"]
               + ["-std=c++17"])
    inside, found = False, []
    for line in text.splitlines():
        if line.startswith("#include <...> search starts here"):
            inside = True
        elif line.startswith("End of search list"):
            break
        elif inside:
            found += ["-isystem", line.strip()]
    return found


def dumps(clang, probe, includes, target, extra, hint=""):
    command = [clang, f"--target={target}", "-std=c++17", "-S", "-o", "/dev/null",
               "-Wno-#warnings", "-Xclang", "-fdump-vtable-layouts",
               "-Xclang", "-fdump-record-layouts", *extra, *includes, probe]
    return run(command, hint)


def tables(text):
    """Class name -> operations of its table, one entry per operation."""
    found = {}
    blocks = re.split(r"\n(?=(?:VFTable|Vtable) for )", text)
    for block in blocks:
        lines = block.strip("\n").splitlines()
        if not lines or not re.match(r"(?:VFTable|Vtable) for ", lines[0]):
            continue
        name = re.findall(r"'([^']+)'", lines[0])[-1]
        entries = []
        for line in lines[1:]:
            if not line.strip():
                break
            entry = re.match(r"\s*\d+ \| (.*)$", line)
            if not entry:
                continue
            body = entry.group(1)
            if body.endswith(" RTTI") or body.startswith("offset_to_top"):
                continue
            operation = compact(body)
            if operation == DESTRUCTOR and entries and entries[-1] == DESTRUCTOR:
                continue  # the Itanium ABI's second destructor slot
            entries.append(operation)
        found.setdefault(name, entries)
    return found


def records(text):
    """Record name -> (size in bytes, its fields as offset and declaration)."""
    found = {}
    for block in text.split("*** Dumping AST Record Layout")[1:]:
        lines = block.strip("\n").splitlines()
        head = re.match(r"\s*0 \| (?:class|struct|union) (\S+)", lines[0]) if lines else None
        size = re.search(r"sizeof=(\d+)", block)
        if not head or not size:
            continue
        fields = []
        for line in lines[1:]:
            if "sizeof=" in line:
                break  # the record's last line; what follows is another dump
            field = re.match(r"\s*(\d+(?::\d+-\d+)?) \| (.*)$", line)
            if field:
                # The SDK declares the COM roots as structs, the portable types as classes.
                declaration = re.sub(r"\b(class|struct) ", "", field.group(2))
                fields.append((field.group(1), declaration.replace("vftable", "vtable")))
        found.setdefault(head.group(1), (int(size.group(1)), fields))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--clang", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("-I", dest="includes", action="append", default=[])
    parser.add_argument("--msvc-system", action="append", default=[],
                        help="a system folder of the Microsoft-ABI build, in search order")
    parser.add_argument("--msvc-sdk", action="store_true",
                        help="the folders hold the Windows SDK's headers: use its COM types")
    parser.add_argument("--msvc-define", action="append", default=[],
                        help="a macro the Microsoft-ABI build defines")
    parser.add_argument("--records", default="",
                        help="check the sizes of the records whose names match this expression "
                             "only (all when empty)")
    arguments = parser.parse_args()
    includes = [f"-I{directory}" for directory in arguments.includes]

    root, own, sizes = expectations(arguments.clang, arguments.probe, includes)
    if arguments.records:
        sizes = {name: size for name, size in sizes.items()
                 if re.search(arguments.records, name)}
    if arguments.msvc_system:
        msvc_extra = ["-nostdinc++", "-nostdlibinc", "-fms-compatibility-version=19.34",
                      *[f"-D{name}" for name in arguments.msvc_define]]
        # After clang's own headers, as clang-cl's -imsvc puts them.
        for directory in arguments.msvc_system:
            msvc_extra += ["-idirafter", directory]
        if not arguments.msvc_sdk:
            msvc_extra.append("-DVOR_COM_PORTABLE_TYPES")
    else:
        msvc_extra = ["-DVOR_COM_PORTABLE_TYPES", *system_includes(arguments.clang)]
    layouts = {
        "msvc": dumps(arguments.clang, arguments.probe, includes, MSVC, msvc_extra,
                      "" if arguments.msvc_system else
                      "\ncheck-layout: this lays the headers out for Microsoft's ABI with the build "
                      "machine's standard library, which only its own ABI can compile; where the "
                      "runtime's headers include standard headers, give the Microsoft STL "
                      "(VORR_MSVC_STL_DIR, and libwine-dev for the UCRT's headers)"),
        "itanium": dumps(arguments.clang, arguments.probe, includes, ITANIUM, []),
    }
    vtables = {abi: tables(text) for abi, text in layouts.items()}
    laid_out = {abi: records(text) for abi, text in layouts.items()}

    faults = []
    classes = {"VORBaseUnknown": 0, **own}
    for abi, found in vtables.items():
        for name, count in classes.items():
            entries = found.get(name)
            if entries is None:
                faults.append(f"{abi}: no table of virtual operations for {name}")
                continue
            if entries[: len(root)] != root:
                for slot, (want, got) in enumerate(zip(root, entries)):
                    if want != got:
                        faults.append(f"{abi}: {name} slot {slot}: {got}, expected {want}")
                        break
            if len(entries) != len(root) + count:
                faults.append(f"{abi}: {name} has {len(entries) - len(root)} operations of its "
                              f"own, expected {count}")
    for name in classes:
        msvc, itanium = vtables["msvc"].get(name), vtables["itanium"].get(name)
        if msvc is not None and itanium is not None and msvc != itanium:
            for slot, (got, want) in enumerate(zip(msvc, itanium)):
                if got != want:
                    faults.append(f"msvc: {name} slot {slot}: {got}, where the Itanium ABI has "
                                  f"{want}")
                    break

    for name, size in sizes.items():
        for abi, found in laid_out.items():
            if name not in found:
                faults.append(f"{abi}: no layout of {name}")
            elif found[name][0] != size:
                faults.append(f"{abi}: sizeof({name}) is {found[name][0]}, expected {size}")
        msvc, itanium = laid_out["msvc"].get(name), laid_out["itanium"].get(name)
        if msvc and itanium and msvc[1] != itanium[1]:
            faults.append(f"msvc: the fields of {name} differ from the Itanium ABI's: "
                          f"{msvc[1]} against {itanium[1]}")

    by_name = root.index(compact("HRESULT QueryInterface(const char*, void**)"))
    print(f"check-layout: {len(classes)} tables and {len(sizes)} records on the msvc and "
          f"itanium ABIs; QueryInterface by name at slot "
          + ", ".join(f"{abi} {tables_[ 'VORBaseUnknown'].index(root[by_name])}"
                      for abi, tables_ in vtables.items() if "VORBaseUnknown" in tables_
                      and root[by_name] in tables_["VORBaseUnknown"]))
    for fault in faults:
        print("check-layout: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
