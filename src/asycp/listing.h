// The listing: switches, which statements are listed, pages and headers,
// the listing directives, the statement lines and the symbol table.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "asycp.h"

namespace asycp {

extern bool list_this_stmt;
extern bool list_assignment;   // the statement assigned a symbol
extern std::string list_marker_buf;
extern std::string list_message_buf;

void list_pass_start();
void list_pass2_page();
void list_decide(const Stmt *st);
void list_narrow(uint32_t flag);
void list_line(const uint8_t *bytes, int32_t count, int32_t have);
void list_location(int32_t count);
void list_page_check(const char *file);
void list_file_info(const char *file);
void list_control(int code, const Token *t);
void list_title(int code, const Token *t);
void list_page_directive();
void vers_check(const Token *t);
void list_symbols();
void open_listing();
bool listing_requested();
extern std::vector<uint8_t> list_capture;
extern bool list_capturing;
extern int list_capture_section;

} // namespace asycp
