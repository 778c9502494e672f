// A prototype's parameters leave the table when its declarator ends; the
// identifier the parser has already read past a syntax error names the
// outer entry, not the removed parameter.
// RUN: not %ckvn -o %t.src %s 2>&1 | FileCheck %s
void f(void) { { int t(int *p) p; } }
// CHECK: E042 ({{.*}}, line [[@LINE-1]]): syntax error
// CHECK: E117 ({{.*}}, line [[@LINE-2]]): "p" undefined
