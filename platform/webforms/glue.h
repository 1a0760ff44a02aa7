#pragma once
// The browser's side of the web form layer (webforms_library.js), as C++ calls it. Texts
// cross in UTF-8; an element is known by the handle its creation gave back.

extern "C" {
int webforms_window(const char* name, const char* caption, int width, int height, int fontPixels, int fontBold);
int webforms_control(int window, int kind, const char* name, int left, int top, int width, int height,
                     const char* text, int fontPixels, int fontBold, int colour, int itemHeight, int flags);
void webforms_tab_stop(int handle);
void webforms_accessible(int handle, const char* name, const char* description);
char* webforms_text(int handle);  // allocated with malloc: the caller frees it
void webforms_set_text(int handle, const char* text);
void webforms_list_clear(int handle);
void webforms_list_begin_update(int handle);
void webforms_list_end_update(int handle);
void webforms_list_append(int handle, const char* line, const char* spoken);
void webforms_announce(const char* message);
void webforms_error_box(const char* caption, const char* text);
int webforms_decimal_symbol();
void webforms_watch_language();
}

namespace webforms {

// The flags of webforms_control.
enum ControlFlag { kVisible = 1, kUpperCase = 2, kWordWrap = 4 };

}  // namespace webforms
