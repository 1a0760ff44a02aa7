#pragma once
// One click handler run to its end with the full 64-bit significand. Any error that leaves
// it ends the click: its message comes back for the error box, and nothing crosses the
// message loop. Shared by every toolkit's application object.

#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <string>

#include "platform/runtime/errors.h"
#include "platform/runtime/extended.h"

namespace layout {

// The message of the error that ended the click, or nothing when it ran to its end.
inline std::optional<std::string> RunClickHandler(const std::function<void(char)>& handler, char decimalSeparator)
{
    try {
        // A thread may start with a shorter significand (Windows' own threads do).
        runtime::UseFullExtendedPrecision();
        handler(decimalSeparator);
        return std::nullopt;
    } catch (const runtime::Exception& e) {
        return e.Message();
    } catch (const std::bad_alloc&) {
        return std::string("Out of memory");
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string("Unknown error");
    }
}

}  // namespace layout
