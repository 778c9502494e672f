; The operand forms that the compiler writes, as it writes them (tab after
; the mnemonic, '#' before constants, brackets continued by offsets, register
; halves, bit positions, small-data bases, @his/@los parts): the assembler
; takes every line without an error or a warning.  A few encodings are
; checked through the object reader.
; RUN: %askvn -FPU -o %t.obj %s 2> %t.err
; RUN: FileCheck --check-prefix=MSG --allow-empty %s < %t.err
; MSG-NOT: askvn {{[EWF][0-9]}}
; RUN: %python %S/Inputs/vxof.py %t.obj | FileCheck %s
	.sdecl	"code.m",CODE
	.sdecl	"data.m",DATA
	.sect	"data.m"
gvar:	.space	8
	.extern	sdat, far, _lc_gb_a0, _lc_gb_a1, _lc_gb_a8, _lc_gb_a9
	.sect	"code.m"
fn:
; Constants: decimal, hexadecimal, the bit image of a float; mov16.a with and
; without '#'.
	mov	d2,#5				; CHECK: LD 52 1C
	mov	d2,#-300
	mov.u	d3,#0xffff
	movh	d4,#0x3f80
	mov16	d15,#200
	mov16	d1,#-8
	mov16.a	a2,5				; CHECK: LD 52 48
	mov16.a	a2,#5				; CHECK-NEXT: LD 52 48
	movh.a	a2,#0x1235
	lea	a2,[a2]0xffff8000
	addih	d3,d3,#0x1234
	addih.a	a2,a2,#0x10
; A negative high half (subtracting 0x10000, 0x80000000) is its 16 bits.
	addih	d3,d3,#-1			; CHECK: LD 3F FF F3 BF
	addih.a	a2,a2,#-32768			; CHECK-NEXT: LD 28 00 02 DF
; The peephole's short add of a constant into d15 from another register.
	add16	d15,d7,#1			; CHECK-NEXT: LD 17 EE
	add16	d15,d2,#-8			; CHECK-NEXT: LD 82 EE
; Addresses: lea of a symbol (18-bit absolute), @his/@los with and without
; '#'; a relocatable low part keeps its whole 16-bit field.
	lea	a3,gvar
	movh.a	a4,#@his(far)
	lea	a4,[a4]@los(far)		; CHECK: LR #40000425 X34 #8000 + #FFFF & #8000 - #FFFF & C << |
	movh	d5,#@his(far+4)
	addi	d5,d5,#@los(far+4)
	movh	d5,@his(far)
	addi	d5,d5,@los(far)
	mov.u	d2,#gvar*8+3
; Memory operands: [aN]off, [sp]off, [aN+]off, [aN-]off, [+aN]off, [-aN]off,
; circular pairs, small-data bases, absolute addresses.
	ld.w	d0,[a2]4
	ld.w	d0,[a2]
	ld.w	d3,[sp]600
	ld.w	d2,[a2+]4
	ld16.w	d2,[a2+]
; The short post-increment steps by the size of the access.
	ld16.bu	d2,[a2+]1
	ld16.h	d2,[a2+]2
	st16.b	[a2+]1,d2
	st16.h	[a2+]2,d2
	ld.h	d2,[a2-]2
	ld.w	d1,[+a3]4
	ld.b	d1,[-a3]1
	ld.w	d15,[a2/a3+c]4
	ld.b	d15,[a2/a3+c]1
	st.w	[a2/a3+c]0,d1
	st16.w	[sp]8,d15
	st.w	[sp]8,d3
	st.b	[a2+]1,d1
	st.h	[+a2]2,d1
	ld.bu	d2,[a0]sdat-_lc_gb_a0-0x8000	; CHECK: LR #20000037 X33 X35 - #8000 - #FFFF & C << |
	st.w	[a1]sdat-_lc_gb_a1-0x8000,d2
	ld.a	a2,[a8]sdat-_lc_gb_a8-0x8000
	lea	a2,[a9]sdat-_lc_gb_a9-0x8000
	ld.w	d2,gvar
	st.w	gvar+4,d2
	st.t	gvar+1,#3,#1
	ld.d	e4,[a2]8
	st.d	[a2]8,e4
; Bit fields and bit operands d3:5.
	extr.u	d2,d3,#0,#16
	extr	d2,d3,#4,#8
	dextr	d2,d4,d3,#16
	insert	d2,d2,d3,#4,#8
	ins.t	d2,d2:1,d15:0
	and.t	d2,d3:5,d4:7
	jz.t	d3:5,fn
	jnz.t	d15:2,fn
; Register halves and extended registers.
	mul.h	e2,d3,d4ul,#1			; CHECK: LD 20 8D 43 53
	madd.h	e2,e4,d3,d4u,#0
	mulr.h	d2,d3,d4l,#1
	mul.q	d2,d3u,d4l,#1
	msub.q	d2,d5,d3u,d4l,#1
	madd.q	e2,e6,d4u,d5u,#1
	msub.q	e2,e6,d4u,d5l,#0		; CHECK: LD 26 58 54 91
	mul.q	d2,d3,d4,#1
	mul	e4,d2,d3
	unpack	e2,d1
	dvinit	e2,d4,d5
	dvstep	e2,e2,d5
	dvadj	e2,e2,d5
	dvinit.u	e2,d4,d5
; Branches and calls.
	jz	d3,fn				; CHECK: LD {{..}} {{..}} 03 81
	jnz	d3,fn
	jeq	d2,#0,fn
	jne	d2,d3,fn
	jnz.a	a2,fn
	jz.a	a2,fn
	loop	a3,fn
	jge	d2,#0,fn
	call	fn
	callg	fn
	jg	fn
	j	fn
	ji	a11
	calli	a2
	ret
	ret16
; Conditional moves, selects and arithmetic with constants.
	cadd	d2,d15,d3,#1
	cmov16	d2,d15,d3
	cmov16	d2,d15,#0
	cmovn16	d2,d15,d3
	csubn	d2,d15,d3,d2
	sel	d2,d15,d3,d4
	add	d2,#1
	add	d2,d2,#1
	shas	d5,d5,#26
	sha	d5,d5,#-26
	eq	d15,d5,#-32
	ge	d15,d1,#0
	mov.d	d2,a3
	addsc.a	a2,a2,d3,#0
	addsc.a	sp,sp,d2,#2
	sub16.a	sp,#16
	lea	sp,[sp]-256
	add.a	a2,sp,a3
	add16.a	a2,#4
; The FPU mnemonics of the code generator.
	cfloat.f	d2,d3
	cint.f	d2,d3
	eq.f	d2,d3,d4
	ge.f	d2,d3,d4
	gt.f	d2,d3,d4
	neg.f	d2,d3
	add.f	d2,d3,d4
	nop
	isync
	debug
; Globals of C programs named like registers (a1, p1, d2): the compiler
; writes them under their C names, and where no form takes them as
; registers they are symbols.
	.extern	a1, p1, d2
	callg	a1
	st.a	p1,a15
	ld.a	a4,p1
	movh.a	a4,#@his(d2)
	lea	a4,[a4]@los(d2)
	ld.w	d2,d2
	mov	d2,d3			; CHECK: LD 32 14
