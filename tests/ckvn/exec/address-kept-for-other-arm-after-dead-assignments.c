// An address computed once and read by three assignments: the first and
// the one in one arm of an if assign variables that nothing reads, the one
// in the other arm a pointer that is stored through.  The function has more
// locals than the optimiser follows, so the dead assignments reach the
// register allocator, which removes them: the address must stay live up to
// the branch into the other arm (its value was dropped there, and the store
// went through whatever register the arm found).
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int g4 = 9, g5 = 1, g7 = 4, g9 = 6;

int h(int a) { return a + 1; }

int f(int k)
{
    int v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12;
    int v13, v14, v15, v16, v17, v18, v19, v20, v21, v22, v23, v24, v25;
    int v26, v27, v28, v29, v30, v31, v32, v33, v34, v35, v36, v37, v38;
    int v39, v40, v41, v42, v43, v44, v45, v46, v47, v48, v49, v50, v51;
    int v52, v53, v54, v55, v56, v57, v58, v59, v60, v61, v62, v63, v64;
    int v65, v66, v67, v68, v69, v70, v71, v72, v73, v74, v75, v76, v77;
    int v78, v79, v80, v81, v82, v83, v84, v85, v86, v87, v88, v89, v90;
    int v91, v92, v93, v94, v95, v96, v97, v98, v99, v100, v101, v102, v103;
    int v104, v105, v106, v107, v108, v109, v110, v111, v112, v113, v114, v115, v116;
    int v117, v118, v119, v120, v121, v122, v123, v124, v125, v126, v127, v128, v129;
    int *z = &g9;
    int *p = &g4;
    int *q;
    *z = k;
    if (h(k) > 2) {
        int *r = &g4;
        int *t = &g7;
        *t = h(g5);
    } else {
        q = &g4;
        *q = h(6);
    }
    return 0;
}

int main(void)
{
    f(0);
    if (g4 != 7 || g9 != 0 || g7 != 4) return 1;
    g4 = 9;
    f(5);
    if (g4 != 9 || g7 != 2 || g9 != 5) return 2;
    return 42;
}
