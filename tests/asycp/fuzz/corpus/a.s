 ld.p r1, r2, cc_z
x = 1|2&3 << 4 ROTR 5
 .word %hi(lab)+0x10, '\x41', "a\"b"
