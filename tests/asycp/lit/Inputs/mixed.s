        .globl  gfun
        .weak   wsym
        .comm   cbuf, 16, 8
        .sbss   sbuf, 6
        .lcomm  lbuf, 12
        .data
dval:   .word   1, dval, ext+4
        .hword  %page(dval), %text(gfun)
lab:>   .byte   1
        .section .rodata
        .string "hi", "yo"
        .section mine, "aw"
        .word   0x12345678
        .org    0x100
abs1:   .word   abs1
        .text
gfun::  nop
1:      nop
        jc      1b, cc_uc
        jc      1f, cc_uc
1:      nop
        .version "v1"
        .ident  "id2"
wsym:   nop
