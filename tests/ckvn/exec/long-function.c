// One function of 13,000 statements: more values than a 16-bit evaluation
// number holds, which once ended in an internal message (S320).
// REQUIRES: kvnsim
// RUN: %python %S/Inputs/long_function.py 42 > %t.c
// RUN: %python %S/Inputs/exec.py %ckvn %askvn %kvnsim %t %t.c 42
