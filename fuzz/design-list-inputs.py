#!/usr/bin/env python3
"""Writes the list fuzzer's designed seed inputs, which reach paths that random inputs seldom do.

    fuzz/design-list-inputs.py fuzz/corpus/lists

Each step is encoded for ListFuzzer.cpp's decoder: FuzzedDataProvider takes its values from the
end of the input, one byte for each small range (the value is the byte modulo the range's size),
four for a probability. A step is the failure probability (then the index of the memory request
to fail, when it is below 0.15), the target, other and third list, the operation, and the
operation's own values.
"""
import sys

# Tokens: 0 to 11 the objects' pointers (two per object), 12 one without identity, 13 null.


class Input:
    def __init__(self):
        self.consumed = []  # in the order the decoder takes them

    def byte(self, value):
        self.consumed.append(value & 0xFF)

    def step(self, op, target=0, other=0, third=0, failing=None):
        if failing is None:
            self.consumed += [0xFF] * 4  # probability 1: nothing fails
        else:
            self.consumed += [0x00] * 4  # probability 0: the request `failing` fails
            self.byte(failing)
        for value in (target, other, third, op):
            self.byte(value)

    def data(self):
        return bytes(reversed(self.consumed))


def append_token(i, token, list_size, **kw):
    i.step(0, **kw)
    if list_size > 0:
        i.byte(0)  # even: a token, not an element of the list
    i.byte(token)


out = sys.argv[1]

# A copy of a one-element list whose element lives on the heap.
i = Input()
append_token(i, 0, 0); append_token(i, 2, 1)      # [A, B]: a heap block; the inline slot keeps A's bytes
i.step(8); i.byte(0)                              # RemovePosition(1): [B], still the heap block
i.step(18)                                        # copy: one element, inline
i.step(17, target=1, other=0)                     # list 1 = list 0: one element, inline
i.step(18, target=1)
open(out + '/copy-of-one-heap-element', 'wb').write(i.data())


# Growth failure of a large block (grown by reallocation).
i = Input()
append_token(i, 0, 0)
for _ in range(8): i.step(23)                     # self-append: 256 elements, capacity 256
append_token(i, 2, 256, failing=0)                # doubling to 512 slots fails
i.step(23, failing=0)                             # growth to exactly 512 fails
i.step(2, target=0, other=0, failing=0)           # the same through Append of a list
i.step(3, failing=0)                              # InsertAt in the full list fails:
i.byte(0); i.byte(0); i.byte(0); i.byte(4)        # position 1 (two bytes), a token, token 4
append_token(i, 2, 256)                           # now it grows: 512 slots
i.step(16); i.byte(40)                            # Max(40): nothing changes
open(out + '/growth-failure-of-a-large-block', 'wb').write(i.data())


# Removal of many repeats into the list itself, memory failing at each request first.
i = Input()
append_token(i, 0, 0); append_token(i, 2, 1); append_token(i, 13, 2)   # [A, B, null]
for _ in range(6): i.step(23)                     # 192 elements: 126 repeats of A and B
append_token(i, 12, 192)                          # an element without identity
for failing in range(4): i.step(14, target=0, other=0, failing=failing)
i.step(14, target=0, other=0)                     # the repeats move behind the first ones
i.step(13)                                        # then removed outright: 126 go
open(out + '/many-repeats-into-itself', 'wb').write(i.data())
