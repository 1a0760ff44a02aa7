#pragma once
// The application object: initialises the toolkit, holds the title and icon, creates and
// shows the main form, runs the message loop, and shows an error that leaves a click
// handler in the error box before going on.

#include <QIcon>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QApplication;
class QWidget;

namespace forms {

class RegionalSettings;

class Application {
public:
    // The programs take no command line: only the program name reaches the toolkit.
    explicit Application(const char* programName);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Instance();

    void SetTitle(const QString& title);
    const QString& Title() const { return title_; }
    void SetIcon(const QIcon& icon);
    void SetVersion(const QString& version, const QString& company);
    // The desktop entry the window system associates with the windows (name and icon).
    void SetDesktopEntry(const QString& desktopFileName);

    // Creates the main form from its description and shows it.
    template <class Form>
    Form& CreateForm()
    {
        auto form = std::make_unique<Form>();
        Form& ref = *form;
        AdoptMainForm(std::move(form));
        return ref;
    }
    QWidget* MainForm() const { return mainForm_.get(); }

    int Run();

    // Runs one click handler to its end, handing it the decimal separator in force. Any
    // error that leaves it ends the click and is shown in the error box; the program then
    // goes on running. True when the handler ran to its end.
    bool HandleClick(const std::function<void(char decimalSeparator)>& handler);

    // What shows an error: the real modal box, unless a test puts something else in place
    // (an empty presenter restores the box).
    using ErrorPresenter = std::function<void(const QString& caption, const QString& text)>;
    void SetErrorPresenter(ErrorPresenter presenter);
    void ShowError(const std::string& message);

    char DecimalSeparator() const;

private:
    void AdoptMainForm(std::unique_ptr<QWidget> form);

    std::string programName_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> qt_;
    RegionalSettings* regional_ = nullptr;  // owned by the QApplication
    QString title_;
    ErrorPresenter presenter_;
    std::unique_ptr<QWidget> mainForm_;
};

}  // namespace forms
