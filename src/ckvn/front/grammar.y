/* Grammar of the C compiler: declarations, statements and expressions.
   The actions build symbols, declarator trees, expression trees and the
   statement list of each function body. */
%{
#include "parse.h"
#include "parse_act.h"

#define YYSTYPE PVAL
#define yyparse ps_engine_parse
int ps_engine_parse();
/* The parser's stacks start at 500 entries and grow on the heap (a PVAL
   is plain data, so bison may move it) up to PS_MAX_DEPTH; a source nested
   deeper than that gets the limit message from yyerror. */
#define YYSTYPE_IS_TRIVIAL 1
#define YYMAXDEPTH PS_MAX_DEPTH
#define YYINITDEPTH 500
%}

%expect 3

%token CONTINUE 16 SIZEOF 19 STACKPARM 20 INTERRUPT_KW 21 AT 25 ATBIT 29
%token IDENT 49 TYPE_KW 52 QUAL_KW 53 STRUCT_KW 54 ENUM 55 CLASS_KW 57
%token TYPEDEF_NAME 65 INT_CONST 66 FLOAT_CONST 67 STRING 68 WSTRING 69
%token TILDE 72 NOT 73 INC 77 DEC 78
%token MUL 79 DIV 80 MOD 81 PLUS 82 MINUS 83 SHL 84 SHR 85 AND 86 OR 87 XOR 88
%token ANDAND 89 OROR 90
%token LT 97 LE 98 GT 99 GE 100 EQ 101 NE 102 ASSIGN 103 COLON 104 QUEST 105
%token ARROW 110
%token BREAK 111 CASE 112 DEFAULT 114 ELSE 115 DO 116 FOR 117 GOTO 118 IF 119
%token SWITCH 120 RETURN 121 WHILE 122 ASSIGN_OP 128

%right ASSIGN ASSIGN_OP
%right QUEST COLON
%left OROR
%left ANDAND
%left OR
%left XOR
%left AND
%left EQ NE
%left LT LE GT GE
%left SHL SHR
%left PLUS MINUS
%left MUL DIV MOD
%precedence PREFIX SIZEOF
%precedence '[' '(' ARROW '.' INC DEC

%%

translation_unit
  : begin_builtins builtin_part '.' end_builtins source_part  { act_unit_end(); }
  ;
begin_builtins : %empty { act_begin_builtins(); } ;
end_builtins : %empty { act_end_builtins(); } ;
builtin_part : %empty | external_declaration_list ;
source_part : %empty { act_empty_program(); } | external_declaration_list ;
external_declaration_list : external_declaration | external_declaration_list external_declaration ;

external_declaration
  : implicit_specifiers declaration_rest
  | declaration_specifiers declaration_rest
  | error ';'  { act_declaration_error(); yyerrok; }
  ;
implicit_specifiers : %empty { act_implicit_specifiers(&$$); } ;

declaration_rest
  : declarator function_start function_body  { act_function_end(); }
  | declarator_part
  ;
function_start : %empty { act_function_start($0.d, &$-1.t); } ;
function_body : opt_kr_declarations body_start body_block { act_scope_exit(); } ;
body_start : %empty { act_body_start(); } ;
body_block
  : '{' declaration_list statement_list '}' { act_defer_pragmas(); }
  | '{' statement_list '}' { act_defer_pragmas(); }
  ;
opt_kr_declarations : %empty | declaration_list ;
declaration_list
  : declaration_specifiers declarator_part
  | declaration_list declaration_specifiers declarator_part
  ;
declarator_part
  : no_declarator ';'  { act_declarator_part_end(); }
  | init_declarator_list ';' { act_declarator_part_end(); }
  ;
no_declarator : %empty { act_no_declarator(&$0.t); } ;

declaration_specifiers : specifiers_start specifier_list { $$ = $2; act_finish_specifiers(&$$); } ;
specifiers_start : %empty { act_specifiers_start(); } ;
specifier_list
  : qualifier opt_specifier_list { $$ = $1; act_merge(&$$, &$2); }
  | CLASS_KW opt_specifier_list { $$ = $2; act_class($1.i); }
  | type_specifier opt_specifier_list { $$ = $1; act_merge(&$$, &$2); }
  ;
opt_specifier_list : %empty { act_empty_triple(&$$); } | specifier_list ;

type_specifier
  : TYPE_KW { $$.t = $1.t; }
  | TYPEDEF_NAME { act_typedef_name(&$$, $1.s); }
  | STRUCT_KW opt_tag_name struct_body_start '{' member_declaration_list struct_body_end '}'
      { act_tag_body_end(&$$, $2.s); }
  | STRUCT_KW IDENT { act_tag_ref(&$$, $2.s, &$1.t, 1); }
  | ENUM opt_tag_name enum_body_start '{' enumerator_list enum_body_end '}'
      { act_tag_body_end(&$$, $2.s); }
  | ENUM IDENT { act_tag_ref(&$$, $2.s, &$1.t, 0); }
  ;
opt_tag_name
  : %empty { $$.s = act_tag_define(nullptr, &$0.t); }
  | IDENT { $$.s = act_tag_define($1.s, &$0.t); }
  ;
struct_body_start : %empty { act_struct_body(1); } ;
struct_body_end : %empty { act_struct_body(0); } ;
enum_body_start : %empty { act_enum_body(1); } ;
enum_body_end : %empty { act_enum_body(0); } ;

specifier_qualifier_list
  : qualifier
  | specifier_qualifier_list qualifier { act_merge(&$$, &$2); }
  | type_specifier
  | specifier_qualifier_list type_specifier { act_merge(&$$, &$2); }
  ;
opt_qualifier_list
  : %empty { act_empty_triple(&$$); }
  | opt_qualifier_list qualifier { act_merge(&$$, &$2); }
  ;
qualifier
  : QUAL_KW { $$.t = $1.t; }
  | STACKPARM { act_func_qualifier(3, 0); act_empty_triple(&$$); }
  | INTERRUPT_KW int_argument { act_empty_triple(&$$); }
  ;
int_argument
  : INT_CONST { act_func_qualifier($0.i, $1.i); }
  | MINUS INT_CONST { act_func_qualifier($0.i, -$2.i); }
  | '(' constant_list ')' { act_qualifier_list($0.i, $2.d); }
  ;

member_declaration_list
  : first_member member_declaration
  | member_declaration_list next_member member_declaration
  ;
first_member : %empty ;
next_member : %empty ;
member_declaration
  : member_specifiers_start specifier_qualifier_list member_specifiers_end member_declarator_list ';'
      { act_member_declaration_end(); }
  ;
member_specifiers_start : %empty { act_member_specifiers_start(); } ;
member_specifiers_end : %empty { $$ = $0; act_member_specifiers_end(&$$); } ;
member_declarator_list
  : member_declarator { act_member($1.d, &$0.t); }
  | member_declarator_list next_member_declarator ',' member_declarator { act_member($4.d, &$0.t); }
  ;
next_member_declarator : %empty { act_set_type_seen(); } ;
member_declarator
  : declarator { $$.d = $1.d; }
  | declarator COLON constant_expression { $$.d = act_bitfield($1.d, $3.x); }
  | COLON constant_expression { $$.d = act_bitfield(nullptr, $2.x); }
  ;
enumerator_list : enumerator | enumerator_list ',' enumerator ;
enumerator
  : IDENT { act_enumerator($1.s, nullptr); }
  | IDENT ASSIGN constant_expression { act_enumerator($1.s, $3.x); }
  ;

declarator
  : direct_declarator opt_at_suffix { $$.d = $1.d; }
  | pointer direct_declarator opt_at_suffix { $$.d = act_hang_pointer($1.d, $2.d); }
  ;
opt_at_suffix
  : AT '(' IDENT ')' { act_at($0.d, $3.s, nullptr); }
  | AT '(' constant_expression ')' { act_at($0.d, nullptr, $3.x); }
  | AT '(' IDENT ',' constant_expression ')' { act_at($0.d, $3.s, $5.x); }
  | ATBIT '(' IDENT ',' constant_expression ')' { act_atbit($0.d, $3.s, nullptr, $5.x); }
  | ATBIT '(' constant_expression ',' constant_expression ')' { act_atbit($0.d, nullptr, $3.x, $5.x); }
  | %empty
  ;
pointer
  : MUL opt_qualifier_list { $$.d = act_pointer(&$2.t, nullptr); }
  | MUL opt_qualifier_list pointer { $$.d = act_pointer(&$2.t, $3.d); }
  ;
opt_array_size
  : %empty { $$.i = 0; }
  | constant_expression { $$.i = act_array_size($1.x); }
  | expression ',' list_item { $$.i = act_bad_array_size($1.x, $3.x); }
  ;
direct_declarator
  : IDENT { $$.d = act_ident_node($1.s); }
  | '(' push_declarator_state declarator ')' { $$.d = $3.d; act_pop_state(); }
  | direct_declarator '[' opt_array_size ']' { $$.d = act_array_node($1.d, $3.i); }
  | direct_declarator '(' parameter_type_list ')' { $$.d = act_function_node($1.d, $3.d, 1); }
  | direct_declarator '(' opt_identifier_list ')' { $$.d = act_function_node($1.d, $3.d, 1); }
  ;
opt_abstract_declarator : %empty { $$.d = act_name_node(); } | abstract_declarator ;
abstract_declarator
  : direct_abstract_declarator
  | pointer opt_direct_abstract_declarator { $$.d = act_hang_pointer($1.d, $2.d); }
  ;
opt_direct_abstract_declarator : %empty { $$.d = act_name_node(); } | direct_abstract_declarator ;
direct_abstract_declarator
  : '(' push_declarator_state abstract_declarator ')' { $$.d = $3.d; act_pop_state(); }
  | abstract_array_start '[' opt_array_size ']' { $$.d = act_array_node($1.d, $3.i); }
  | direct_abstract_declarator '[' opt_array_size ']' { $$.d = act_array_node($1.d, $3.i); }
  | '(' parameter_type_list ')' { $$.d = act_function_node(act_name_node(), $2.d, 1); }
  | '(' ')' { $$.d = act_function_node(act_name_node(), nullptr, 1); }
  | direct_abstract_declarator '(' parameter_type_list ')' { $$.d = act_function_node($1.d, $3.d, 0); }
  | direct_abstract_declarator '(' ')' { $$.d = act_function_node($1.d, nullptr, 0); }
  ;
abstract_array_start : %empty { $$.d = act_name_node(); } ;
push_declarator_state : %empty { act_push_state(); } ;
parameter_type_list
  : push_declarator_state parameters_start parameter_list_tail { $$.d = $3.d; act_parameters_end($3.d); }
  ;
parameters_start : %empty { act_parameters_start(); } ;
parameter_list_tail
  : parameter_list
  | parameter_list ',' '.' '.' '.' { $$.d = act_ellipsis($1.d); }
  | parameter_list ',' error { $$.d = $1.d; act_parameter_error(); }
  ;
parameter_list
  : parameter_declaration { $$.d = $1.d; act_after_parameter(); }
  | parameter_list ',' parameter_declaration { $$.d = act_link_param($1.d, $3.d); act_after_parameter(); }
  ;
parameter_declaration
  : declaration_specifiers declarator { $$.d = act_param_decl(&$1.t, $2.d); }
  | declaration_specifiers { $$.d = act_param_decl(&$1.t, nullptr); }
  | declaration_specifiers abstract_declarator { $$.d = act_param_decl(&$1.t, $2.d); }
  ;
opt_identifier_list : %empty { $$.d = nullptr; } | identifier_list ;
identifier_list
  : IDENT { $$.d = act_ident_list(nullptr, $1.s); }
  | identifier_list ',' IDENT { $$.d = act_ident_list($1.d, $3.s); }
  ;

init_declarator_list
  : init_declarator
  | init_declarator_list next_init_declarator ',' init_declarator
  ;
next_init_declarator : %empty { act_set_type_seen(); } ;
init_declarator
  : declarator { act_init_declarator($1.d); }
  | declarator ASSIGN initializer_start initializer { act_initialized_end(); }
  ;
initializer_start : %empty { act_initializer_start($-1.d); } ;
initializer
  : assignment_expr { act_initializer_item($1.x); }
  | '{' brace_start initializer_list opt_comma '}' { act_brace_end(); }
  ;
brace_start : %empty { act_brace_start(); } ;
initializer_list : initializer | initializer_list ',' initializer ;
opt_comma : %empty | ',' ;

compound_statement
  : '{' block_start declaration_list statement_list '}' { act_block_end(); }
  | '{' statement_list '}' { act_defer_pragmas(); }
  ;
block_start : %empty { act_block_start(); } ;
statement_list
  : %empty
  | statement_list statement { act_after_statement($2.i); }
  ;
statement
  : ';' { $$.i = act_empty_statement(); }
  | label statement { $$.i = $2.i; }
  | compound_statement { $$.i = 4; }
  | loop_statement { $$.i = 3; ps_fall_through = 1; }
  | expression stmt_end { $$.i = act_expression_statement($1.x); }
  | BREAK stmt_end { $$.i = act_break(); }
  | CONTINUE stmt_end { $$.i = act_continue(); }
  | RETURN opt_return_value stmt_end { $$.i = act_return($2.x); }
  | GOTO IDENT stmt_end { $$.i = act_goto($2.s); }
  | if_head { $$.i = act_if_end($1.i); }
  | if_head ELSE statement { $$.i = act_if_else_end($1.i, $3.i); }
  | error { $$.i = 0; act_statement_error(); }
  ;
loop_statement
  : WHILE '(' expression ')' while_body statement { act_while_end(&$5, $3.x, $4.i, $6.i); }
  | DO do_start statement do_end WHILE '(' expression ')' stmt_end { act_do_end(&$2, $7.x); }
  | FOR '(' opt_expression for_first_semi opt_expression stmt_end opt_expression ')' for_body statement
      { act_for_end(&$9, $5.x, $7.x, $6.i, $8.i, $10.i); }
  | SWITCH '(' expression ')' switch_body statement { act_switch_end(&$5, $6.i); }
  ;
while_body : %empty { act_while_start(&$$, $-1.x, $-2.i); } ;
do_start : %empty { act_do_start(&$$); } ;
do_end : %empty { act_do_body_end($0.i); } ;
for_body : %empty { act_for_start(&$$, $-5.x, $-3.x, $-4.i); } ;
switch_body : %empty { act_switch_start(&$$, $-1.x); } ;
if_head
  : IF '(' expression ')' if_body statement { $$.i = act_if_then_end($5.i, $6.i); }
  ;
if_body : %empty { $$.i = act_if_start($-1.x); } ;
label
  : IDENT COLON { act_label($1.s); }
  | CASE constant_expression COLON { act_case($2.x); }
  | DEFAULT COLON { act_default(); }
  ;
stmt_end
  : ';' { $$.i = $1.i; ps_comma_allowed = 0; }
  | error { $$.i = act_semicolon_inserted(); }
  ;
for_first_semi
  : ';' { $$.i = $1.i; ps_comma_allowed = 1; }
  | error { $$.i = act_semicolon_inserted(); }
  ;
argument_list
  : assignment_expr { $$.x = act_build(51, $1.x, nullptr); }
  | argument_list ',' assignment_expr { $$.x = act_build(51, $3.x, $1.x); }
  ;
opt_return_value : %empty { $$.x = nullptr; } | comma_expr ;
comma_expr
  : expr
  | comma_expr ',' expr { $$.x = act_build(44, $1.x, $3.x); }
  ;
opt_expression : %empty { $$.x = nullptr; } | expression ;
expression
  : list_item
  | expression ',' list_item { $$.x = act_build(44, $1.x, $3.x); }
  ;
list_item : assignment_expr { $$.x = act_fold($1.x); } ;
constant_list
  : constant_expression { $$.d = act_const_list(nullptr, $1.x); }
  | constant_list ',' constant_expression { $$.d = act_const_list($1.d, $3.x); }
  ;
constant_expression : expr { $$.x = act_constant_expression($1.x); } ;
assignment_expr : expr { $$.x = act_assignment_expr($1.x); } ;

expr
  : FLOAT_CONST { $$.x = act_float_const(&$1); }
  | INT_CONST { $$.x = act_int_const(&$1); }
  | IDENT { $$.x = act_ident($1.s); }
  | string_literals { $$.x = act_string_expr($1.s); }
  | '(' comma_expr ')' { $$.x = $2.x; $$.x->t_flags |= EF_PRIMARY; }
  | expr '[' comma_expr ']' { $$.x = act_build(75, act_build(91, $1.x, $3.x), nullptr); }
  | expr '(' call_start ')' { $$.x = act_call($1.x, nullptr); }
  | expr '(' argument_list ')' { $$.x = act_call($1.x, $3.x); }
  | expr QUEST comma_expr COLON expr { $$.x = act_conditional($1.x, $3.x, $5.x); }
  | expr ASSIGN_OP expr { $$.x = act_build(128 + $2.i, $1.x, $3.x); }
  | expr ASSIGN expr { $$.x = act_build(103, $1.x, $3.x); }
  | expr AND expr { $$.x = act_build(86, $1.x, $3.x); }
  | expr OR expr { $$.x = act_build(87, $1.x, $3.x); }
  | expr OROR expr { $$.x = act_build(90, $1.x, $3.x); }
  | expr ANDAND expr { $$.x = act_build(89, $1.x, $3.x); }
  | expr EQ expr { $$.x = act_build(101, $1.x, $3.x); }
  | expr NE expr { $$.x = act_build(102, $1.x, $3.x); }
  | expr GT expr { $$.x = act_build(99, $1.x, $3.x); }
  | expr GE expr { $$.x = act_build(100, $1.x, $3.x); }
  | expr LT expr { $$.x = act_build(97, $1.x, $3.x); }
  | expr LE expr { $$.x = act_build(98, $1.x, $3.x); }
  | expr MUL expr { $$.x = act_build(79, $1.x, $3.x); }
  | expr DIV expr { $$.x = act_build(80, $1.x, $3.x); }
  | expr MOD expr { $$.x = act_build(81, $1.x, $3.x); }
  | expr PLUS expr { $$.x = act_build(82, $1.x, $3.x); }
  | expr MINUS expr { $$.x = act_build(83, $1.x, $3.x); }
  | expr SHR expr { $$.x = act_build(85, $1.x, $3.x); }
  | expr SHL expr { $$.x = act_build(84, $1.x, $3.x); }
  | expr XOR expr { $$.x = act_build(88, $1.x, $3.x); }
  | MINUS minus_start expr %prec PREFIX { $$.x = act_unary_minus($3.x); }
  | PLUS expr %prec PREFIX { $$.x = act_build(71, $2.x, nullptr); }
  | expr ARROW IDENT { $$.x = act_member_access(act_build(75, $1.x, nullptr), $3.s); }
  | expr '.' IDENT { $$.x = act_member_access($1.x, $3.s); }
  | NOT expr %prec PREFIX { $$.x = act_build(73, $2.x, nullptr); }
  | TILDE expr %prec PREFIX { $$.x = act_build(72, $2.x, nullptr); }
  | MUL expr %prec PREFIX { $$.x = act_deref($2.x); }
  | AND address_start expr %prec PREFIX { $$.x = act_address($3.x); }
  | INC expr %prec PREFIX { $$.x = act_build(210, $2.x, act_one()); }
  | DEC expr %prec PREFIX { $$.x = act_build(211, $2.x, act_one()); }
  | expr INC { $$.x = act_build(77, $1.x, nullptr); }
  | expr DEC { $$.x = act_build(78, $1.x, nullptr); }
  | '(' type_name ')' expr %prec PREFIX { $$.x = act_build(76, $4.x, $2.x); }
  | SIZEOF expr %prec SIZEOF { $$.x = act_sizeof_expr($2.x); }
  | SIZEOF '(' type_name ')' %prec SIZEOF { $$.x = act_sizeof_type($3.x); }
  ;
call_start : %empty ;
minus_start : %empty { act_minus_start(); } ;
address_start : %empty ;
type_name
  : push_declarator_state specifier_qualifier_list opt_abstract_declarator { $$.x = act_type_name(&$2.t, $3.d); }
  ;
string_literals
  : STRING { $$.s = act_string(nullptr, &$1, 0); }
  | WSTRING { $$.s = act_string(nullptr, &$1, 1); }
  | string_literals STRING { $$.s = act_string($1.s, &$2, 0); }
  | string_literals WSTRING { $$.s = act_string($1.s, &$2, 1); }
  ;

%%
