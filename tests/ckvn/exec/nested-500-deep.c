// Statements nested 500 deep, each kind in a function of its own: braced
// for, while and do loops, if-else, switch and blocks declaring a local.
// REQUIRES: kvnsim
// RUN: %python %S/Inputs/nested_statements.py 500 42 > %t.c
// RUN: %python %S/Inputs/exec.py %ckvn %askvn %kvnsim %t %t.c 42
