#pragma once
// The browser's side of the web form layer (webforms_library.js), as C++ calls it. Texts
// cross in UTF-8; an element is known by the handle its creation gave back.

extern "C" {
int webforms_window(const char* name, const char* caption, int width, int height, int fontPixels, int fontBold);
// One function per kind of control, each giving back the new element's handle; then its place,
// font, system colour (by name: "btnface", "infobk", or "" for the window's) and visibility.
int webforms_label(int window, const char* name, const char* text, bool wordWrap);
// An edit field's `input` names what is typed in it ("text", "signed-number", "digits"); a
// `result` field is one only "Calculate" writes.
int webforms_edit(int window, const char* name, const char* text, bool upperCase, const char* input, bool result,
                 bool readOnly);
// A button that `locates` asks the browser where the device is when pressed, and the page
// calls webforms_located with the answer instead of webforms_click.
// `accessKey` (0 for none) presses it with Alt and is shown underlined.
int webforms_button(int window, const char* name, const char* text, bool locates, int accessKey);
int webforms_list_box(int window, const char* name, int itemHeight, const char* const* columnHeads, int headCount);
void webforms_place(int handle, int left, int top, int width, int height, int fontPixels, int fontBold,
                    const char* colour, bool visible);
void webforms_tab_stop(int handle);
// One line of the window's layout on a phone's screen: its controls, side by side.
void webforms_phone_line(int window, const int* handles, int count);
void webforms_accessible(int handle, const char* name, const char* description);
char* webforms_text(int handle);  // allocated with malloc: the caller frees it
void webforms_set_text(int handle, const char* text);
void webforms_list_clear(int handle);
void webforms_list_begin_update(int handle);
void webforms_list_end_update(int handle);
// A row: its line as the list draws it, its cells with a tab between each (drawn as
// columns on a phone), and what a screen reader says of it ("" for the line itself).
void webforms_list_append(int handle, const char* line, const char* columns, const char* spoken);
// A command of the window's in the list's menu after Copy (its `index`-th), and its key:
// Ctrl and `letter`.
void webforms_list_command(int handle, int index, const char* text, int letter);
// The picture box beside the window (over the page on a phone): its caption, the name of
// its words, the words, and the picture as an SVG document. Shown with the focus on the
// words; updated in place; whether it is open.
void webforms_picture_show(const char* caption, const char* wordsName, const char* words, const char* svg);
void webforms_picture_update(const char* words, const char* svg);
int webforms_picture_open();
// The box's offer of a file to take away, made here on the device: `text` under `fileName`
// as `mediaType`, behind a link named `label`; an empty text withdraws it.
void webforms_picture_offer(const char* label, const char* fileName, const char* mediaType, const char* text);
// A file of the program's own site (beside its WebAssembly), fetched; `request` comes back
// with what arrived, or a length of -1 when nothing did.
void webforms_fetch(const char* fileName, int request);
void webforms_announce(const char* message);
void webforms_error_box(const char* caption, const char* text);
int webforms_decimal_symbol();
void webforms_watch_language();

// What the page calls back (bound by the page's side as its dependencies): a button was
// pressed; a list's rows were copied; a list's command was chosen; the browser's language
// changed; a minute passed with the picture box open.
void webforms_click(int handle);
// `failure` is a layout::LocationFailure; the position is in degrees, longitude east-positive.
void webforms_located(int handle, int failure, double latitude, double longitude);
void webforms_list_copied(int handle, int rows);
void webforms_list_command_chosen(int handle, int index);
void webforms_regional_settings_changed();
// A new minute began while the picture box is open.
void webforms_picture_minute();
// What a fetch brought: `length` bytes at `data`, or -1 when nothing came.
void webforms_fetched(int request, const unsigned char* data, int length);
}
