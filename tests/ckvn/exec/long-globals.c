// One function of about 1,500 statements over 24 globals, with if-statements,
// a backward and a forward goto over some 300 statements each and small
// loops: the globals cached in registers are stored and loaded again at the
// cuts between stretches of the function, never where a goto passes.  At
// the default options, and without common-subexpression elimination, so
// that the values live across the cuts are the cached globals alone.
// REQUIRES: kvnsim
// RUN: %python %S/Inputs/long_globals.py 42 > %t.c
// RUN: %python %S/Inputs/exec.py %ckvn %askvn %kvnsim %t %t.c 42
// RUN: %python %S/Inputs/exec.py %ckvn %askvn %kvnsim %t %t.c 42 -OC
