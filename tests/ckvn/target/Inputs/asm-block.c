/* Places an assembly block with literal percent signs between two declarations. */
int before;
#pragma asm
	mov	d2,#5	; 100% of %0 stays
	add	d2,d2,%%1
	.byte	"%0", 1%
	ld.w	d3,[a2]%Hx
	ld.w	%H2x,%1
#pragma endasm
int after;
