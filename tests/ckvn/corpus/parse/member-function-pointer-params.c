/* Parser input for a function-pointer member whose prototype names its parameters. */
struct s1 { void (*map)(short a, void *b); };
extern struct s1 *get(void);
struct s1 *p;
