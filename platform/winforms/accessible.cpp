/*
 * Answers a screen reader's questions about edit fields and lists by wrapping the system's
 * accessible object for the window. Answer creates that object, puts a wrapper around it and turns
 * the wrapper into the number that WM_GETOBJECT returns. WrappedAccessible forwards the IDispatch
 * and IAccessible calls; EditAccessible and ListAccessible override some of them and fall back to
 * the base for questions they leave to the system. List rows count from 0 inside and from 1 as
 * child ids, with CHILDID_SELF (0) for the list itself. No row data is kept here: it is read from
 * the control or its window at each question.
 */
#include "accessible.h"

#include <oleacc.h>

#include <string>

#include "controls.h"
#include "text.h"

namespace winforms {

namespace {

// Passes the length, so that embedded nulls survive and an empty text still gives a real, empty
// BSTR. Whoever receives the string through an accessibility method frees it.
BSTR ToBstr(const std::wstring& text)
{
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// Tests the type first, because lVal means something only in a VT_I4 variant.
bool IsSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's accessible object of a control, with every question passed on to it; the
// wrappers below answer some themselves. The control is looked up by its window at each
// question, so an object a screen reader keeps after the window is gone answers nothing.
class WrappedAccessible : public IAccessible, public IOleWindow {
public:
    // Takes over the caller's reference to the system object without an AddRef; the destructor
    // gives it back.
    WrappedAccessible(HWND window, IAccessible* system) : window_(window), system_(system) {}
    virtual ~WrappedAccessible() { system_->Release(); }
    WrappedAccessible(const WrappedAccessible&) = delete;
    WrappedAccessible& operator=(const WrappedAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        // The object has two IUnknown bases, one through each interface. IUnknown is answered with
        // the IAccessible side every time, because COM compares objects by that pointer.
        // IOleWindow needs its own cast, as its method table lies elsewhere in the object.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible))
            *object = static_cast<IAccessible*>(this);
        else if (iid == __uuidof(IOleWindow))
            *object = static_cast<IOleWindow*>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is kept in a local because the member is gone once the object has deleted
        // itself.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // IOleWindow: the window the object stands for.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override
    {
        if (!window)
            return E_POINTER;
        *window = window_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return system_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return system_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override
    {
        return system_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override
    {
        return system_->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
    }

    // IAccessible, passed on unless a wrapper knows better.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return system_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return system_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return system_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override { return system_->get_accName(child, name); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        return system_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        return system_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override { return system_->get_accRole(child, role); }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return system_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return system_->get_accHelp(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return system_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return system_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return system_->get_accFocus(focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        return system_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return system_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return system_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        return system_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return system_->accDoDefaultAction(child); }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return system_->put_accName(child, name); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return system_->put_accValue(child, value);
    }

protected:
    HWND Window() const { return window_; }

private:
    HWND window_;
    IAccessible* system_;
    // Starts at one for the creator; Answer releases that reference after handing the object on.
    LONG references_ = 1;
};

// An edit field: its description is the program's.
class EditAccessible : public WrappedAccessible {
public:
    using WrappedAccessible::WrappedAccessible;

    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        // Null both when the window has no control any more and when the control is of another
        // type. In either case, as with an empty description, the system object answers instead.
        auto* edit = dynamic_cast<Edit*>(Control::Of(Window()));
        if (!description)
            return E_POINTER;
        if (!edit || !IsSelf(child) || edit->Description().empty())
            return WrappedAccessible::get_accDescription(child, description);
        *description = ToBstr(WideFromUtf8(edit->Description()));
        return S_OK;
    }
};

// The list: its rows are its children, each a list item named in words.
class ListAccessible : public WrappedAccessible {
public:
    using WrappedAccessible::WrappedAccessible;

    // Uses the same count that Row checks child ids against, so each id from 1 to this number
    // names a row.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override
    {
        if (!count)
            return E_POINTER;
        ListBox* list = List();
        if (!list)
            return E_FAIL;
        *count = list->Count();
        return S_OK;
    }

    // Rows are simple elements: no object of their own, the list answers for them.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // S_FALSE with a null object tells the client to keep asking the list, giving this child
        // id. With 3 rows, ids 1 to 3 get that answer and id 4 gets E_INVALIDARG.
        return Row(child) >= 0 ? S_FALSE : E_INVALIDARG;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        if (!name)
            return E_POINTER;
        ListBox* list = List();
        if (!list)
            return E_FAIL;
        // A list without an accessible name falls through: Row gives -1 for the list itself, so
        // the system object names it.
        if (IsSelf(child) && !list->Layout().accessibleName.empty()) {
            *name = ToBstr(WideFromUtf8(list->Layout().accessibleName));
            return S_OK;
        }
        const int row = Row(child);
        if (row < 0)
            return WrappedAccessible::get_accName(child, name);
        *name = ToBstr(list->SpokenLine(row));
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (!description)
            return E_POINTER;
        ListBox* list = List();
        if (list && IsSelf(child) && !list->Layout().accessibleDescription.empty()) {
            *description = ToBstr(WideFromUtf8(list->Layout().accessibleDescription));
            return S_OK;
        }
        // A row has no description, and saying so here keeps its id from reaching the system
        // object.
        if (Row(child) >= 0) {
            *description = nullptr;
            return S_FALSE;
        }
        return WrappedAccessible::get_accDescription(child, description);
    }

    // A row's words are given by get_accName, so its value is reported as absent; the list itself
    // keeps the system's answer.
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        if (Row(child) < 0)
            return WrappedAccessible::get_accValue(child, value);
        if (!value)
            return E_POINTER;
        *value = nullptr;
        return S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        if (Row(child) < 0)
            return WrappedAccessible::get_accRole(child, role);
        if (!role)
            return E_POINTER;
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_LISTITEM;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        const int row = Row(child);
        if (row < 0)
            return WrappedAccessible::get_accState(child, state);
        if (!state)
            return E_POINTER;
        // These two hold for each row; the rest is added from the window's state at this moment.
        long flags = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
        if (row == Current())
            flags |= STATE_SYSTEM_SELECTED;
        // The caret row stays set while the focus is elsewhere, so it counts as focused only when
        // the list has the keyboard focus.
        if (row == Caret() && GetFocus() == Window())
            flags |= STATE_SYSTEM_FOCUSED;
        RECT item{}, client{};
        GetClientRect(Window(), &client);
        SendMessageW(Window(), LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        RECT visible{};
        // Both rectangles are in client coordinates, so a row scrolled out of view has no overlap
        // with the client area. With a client height of 100, a row from 96 to 112 is still partly
        // visible, while one from 112 to 128 is offscreen.
        if (!IntersectRect(&visible, &item, &client))
            flags |= STATE_SYSTEM_OFFSCREEN;
        state->vt = VT_I4;
        state->lVal = flags;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        const int row = Row(child);
        if (row < 0)
            return WrappedAccessible::accLocation(left, top, width, height, child);
        if (!left || !top || !width || !height)
            return E_POINTER;
        RECT item{};
        if (SendMessageW(Window(), LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) == LB_ERR)
            return E_FAIL;
        // The rectangle is converted as two points from client to screen coordinates, which
        // accessibility clients expect. If the client area starts at (300, 400) on the screen, a
        // row from (0, 16) to (200, 32) gives left 300, top 416, width 200 and height 16.
        MapWindowPoints(Window(), nullptr, reinterpret_cast<POINT*>(&item), 2);
        *left = item.left;
        *top = item.top;
        *width = item.right - item.left;
        *height = item.bottom - item.top;
        return S_OK;
    }

    // The row with the focus rectangle when the list has the focus.
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override
    {
        if (!focus)
            return E_POINTER;
        if (GetFocus() != Window()) {
            focus->vt = VT_EMPTY;
            return S_FALSE;
        }
        focus->vt = VT_I4;
        // Caret row 2 is reported as child id 3. Without a valid caret row, as in an empty list,
        // the list itself is reported as having the focus.
        focus->lVal = Caret() >= 0 ? Caret() + 1 : CHILDID_SELF;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override
    {
        if (!selection)
            return E_POINTER;
        // No selection is a regular answer, not an error: an empty variant with S_FALSE.
        if (Current() < 0) {
            selection->vt = VT_EMPTY;
            return S_FALSE;
        }
        selection->vt = VT_I4;
        selection->lVal = Current() + 1;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        if (!end)
            return E_POINTER;
        ListBox* list = List();
        if (!list)
            return E_FAIL;
        const int count = list->Count();
        const int row = Row(start);
        // Stays -1 for a direction in which a row has no neighbour, such as left or right; the
        // range check below then reports that nothing is there.
        int to = -1;
        // The list itself is asked for its first or last child, a row for its neighbours. Other
        // directions from the list, and ids that name no row, end in the last branch and go to the
        // system object.
        if (IsSelf(start) && direction == NAVDIR_FIRSTCHILD)
            to = 0;
        else if (IsSelf(start) && direction == NAVDIR_LASTCHILD)
            to = count - 1;
        else if (row >= 0 && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN))
            to = row + 1;
        else if (row >= 0 && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP))
            to = row - 1;
        else if (row < 0)
            return WrappedAccessible::accNavigate(direction, start, end);
        // With 3 rows, next from id 3 is row 2 + 1 = 3, which is out of range, so nothing is
        // returned; previous from id 3 is row 1, returned as id 2. In an empty list the first
        // child gives 0 and the last child -1, and both are refused here.
        if (to < 0 || to >= count) {
            end->vt = VT_EMPTY;
            return S_FALSE;
        }
        end->vt = VT_I4;
        end->lVal = to + 1;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        if (!child)
            return E_POINTER;
        POINT point{x, y};
        // The point arrives in screen coordinates, while the rectangle test and LB_ITEMFROMPOINT
        // work in client ones.
        ScreenToClient(Window(), &point);
        RECT client{};
        GetClientRect(Window(), &client);
        if (PtInRect(&client, point)) {
            const LRESULT hit = SendMessageW(Window(), LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
            // The low word is the nearest row, even for a point outside, which the high word
            // marks. Only a zero high word therefore makes a hit; row 0 becomes child id 1. Other
            // points go to the system object.
            if (HIWORD(hit) == 0) {
                child->vt = VT_I4;
                child->lVal = LOWORD(hit) + 1;
                return S_OK;
            }
        }
        return WrappedAccessible::accHitTest(x, y, child);
    }

    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        const int row = Row(child);
        if (row < 0)
            return WrappedAccessible::accSelect(flags, child);
        // The two requests are independent: a client can move the focus, select the row, or ask
        // for both in one call.
        if (flags & SELFLAG_TAKEFOCUS)
            SetFocus(Window());
        // LB_SETCURSEL replaces the current selection, so adding a row has the same effect as
        // taking the selection.
        if (flags & (SELFLAG_TAKESELECTION | SELFLAG_ADDSELECTION))
            SendMessageW(Window(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        return S_OK;
    }

private:
    // Looked up afresh at each call and null once the window has no ListBox behind it, so callers
    // must test the result.
    ListBox* List() const { return dynamic_cast<ListBox*>(Control::Of(Window())); }

    // The row a child id names (from 0), or -1 for the list itself or no row.
    int Row(const VARIANT& child) const
    {
        // With 3 rows, ids 1, 2 and 3 give rows 0, 1 and 2, while 0, 4, a negative id or a variant
        // of another type gives -1. A list that is gone gives -1 as well, so a later LB_ message
        // is sent only for a row that existed at this check.
        ListBox* list = List();
        if (!list || child.vt != VT_I4 || child.lVal <= 0 || child.lVal > list->Count())
            return -1;
        return static_cast<int>(child.lVal) - 1;
    }

    int Current() const
    {
        // LB_ERR stands for no selection. The -1 made from it can't match in get_accState, where
        // the row compared is 0 or more.
        const LRESULT current = SendMessageW(Window(), LB_GETCURSEL, 0, 0);
        return current == LB_ERR ? -1 : static_cast<int>(current);
    }

    int Caret() const
    {
        ListBox* list = List();
        const LRESULT caret = SendMessageW(Window(), LB_GETCARETINDEX, 0, 0);
        // The index is checked against the count because an index alone doesn't prove that a row
        // exists: index 0 in a list without rows gives -1.
        return !list || caret == LB_ERR || caret >= list->Count() ? -1 : static_cast<int>(caret);
    }
};

// Wrapper needs a constructor taking the window and the system object, and must start with one
// reference, which is released here.
template <class Wrapper>
LRESULT Answer(HWND window, WPARAM wParam)
{
    IAccessible* system = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&system))) ||
        !system)
        return 0;
    // From here the wrapper owns the system object, so releasing the wrapper is enough to let go
    // of both.
    auto* wrapper = new Wrapper(window, system);
    const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(wrapper));
    wrapper->Release();  // the result holds its own reference
    // A negative value is a failed HRESULT, not an answer for the client, so it becomes 0. In that
    // case the Release above has already destroyed the wrapper, provided nothing else holds it.
    return result < 0 ? 0 : result;
}

}  // namespace

// Only the window handle goes into the wrapper, not the Edit, because a client may hold the
// wrapper longer than the control lives.
LRESULT AnswerAccessibleObject(Edit& edit, WPARAM wParam)
{
    return Answer<EditAccessible>(edit.Handle(), wParam);
}

LRESULT AnswerAccessibleObject(ListBox& list, WPARAM wParam)
{
    return Answer<ListAccessible>(list.Handle(), wParam);
}

}  // namespace winforms
