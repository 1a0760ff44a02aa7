#pragma once
// What a screen reader on Windows reads (Microsoft Active Accessibility): for an edit field
// and a list, the system's own accessible object, wrapped so that what the program knows
// better is answered by the program: a field's description, the list's rows in words with
// their role, state and place. Asked for with WM_GETOBJECT, in-process or across processes.

#include <windows.h>

namespace winforms {

class Edit;
class ListBox;

// The answer to WM_GETOBJECT for OBJID_CLIENT (0 when none could be made: the system's
// object then answers).
LRESULT AnswerAccessibleObject(Edit& edit, WPARAM wParam);
LRESULT AnswerAccessibleObject(ListBox& list, WPARAM wParam);

}  // namespace winforms
