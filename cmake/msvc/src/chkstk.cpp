// __chkstk: a function whose frame is larger than a page calls it with the size in RAX, before
// moving the stack pointer, so that every page of the new frame is touched in order and the
// guard page grows the stack. It changes no register but R10, R11 and the flags.
__asm__(
    ".text\n"
    ".globl __chkstk\n"
    "__chkstk:\n"
    "  movq %rcx, %r10\n"
    "  movq %rax, %r11\n"
    "  leaq 8(%rsp), %rcx\n"
    "  cmpq $0x1000, %r11\n"
    "  jb 2f\n"
    "1:\n"
    "  subq $0x1000, %rcx\n"
    "  testq %rcx, (%rcx)\n"
    "  subq $0x1000, %r11\n"
    "  cmpq $0x1000, %r11\n"
    "  ja 1b\n"
    "2:\n"
    "  subq %r11, %rcx\n"
    "  testq %rcx, (%rcx)\n"
    "  movq %r10, %rcx\n"
    "  ret\n");
