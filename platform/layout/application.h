#pragma once
// What every toolkit's application object shares: one per program, the title that captions
// the error box, the decimal separator of the user's regional settings (read at start and
// again when the system announces a change), and the error policy of a click: a handler runs
// to its end, or its error is shown in the box and the program goes on. A toolkit adds only
// how to show its box, create its windows and run its loop.

#include <functional>
#include <string>
#include <utility>

namespace layout {

class Application {
public:
    using SeparatorReader = std::function<char()>;
    using ErrorPresenter = std::function<void(const std::string& caption, const std::string& text)>;

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The program's application object, whichever toolkit it runs on.
    static Application& Instance();

    // UTF-8: on the task bar and the caption of the error box.
    void SetTitle(std::string title) { title_ = std::move(title); }
    const std::string& Title() const { return title_; }

    // Runs one click handler to its end with the full 64-bit significand, handing it the
    // decimal separator in force. Any error that leaves it ends the click and is shown in the
    // error box; the program then goes on running. True when the handler ran to its end.
    bool HandleClick(const std::function<void(char decimalSeparator)>& handler);

    // Shows `message` in the error box (with its full stop), captioned with the title.
    void ShowError(const std::string& message);
    // What shows an error instead of the toolkit's box (tests); an empty one restores the box.
    void SetErrorPresenter(ErrorPresenter presenter) { presenter_ = std::move(presenter); }

    char DecimalSeparator() const { return decimalSeparator_; }
    // The system announced changed regional settings: the separator is read again.
    void RegionalSettingsChanged() { decimalSeparator_ = reader_(); }
    // Reads the separator with `reader` from now on, starting now: the toolkit's reader of
    // the system's regional settings once the toolkit is up, or a test's own.
    void SetSeparatorReader(SeparatorReader reader);

protected:
    Application();
    virtual ~Application();

    // The toolkit's modal error box: stop icon, one OK button, plain text.
    virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;

private:
    std::string title_;
    ErrorPresenter presenter_;
    SeparatorReader reader_ = [] { return '.'; };
    char decimalSeparator_ = '.';
};

}  // namespace layout
