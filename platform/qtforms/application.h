#pragma once
// The application object on Qt Widgets: initialises the toolkit, holds the icon, creates and
// shows the main form, runs the message loop, and shows the error box. The title, the
// decimal separator and the click's error policy are the shared part's
// (platform/layout/application.h).

#include <QIcon>
#include <QString>
#include <memory>
#include <string>

#include "platform/layout/application.h"

class QApplication;
class QWidget;

namespace qtforms {

class Application : public layout::Application {
public:
    // The programs take no command line: only the program name reaches the toolkit.
    explicit Application(const char* programName);
    ~Application() override;

    static Application& Instance() { return static_cast<Application&>(layout::Application::Instance()); }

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

    // Reads the separator from the system locale; "." when it is not one plain character.
    static char ReadSystemDecimalSeparator();

protected:
    void ShowErrorBox(const std::string& caption, const std::string& text) override;

private:
    void AdoptMainForm(std::unique_ptr<QWidget> form);

    std::string programName_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<QWidget> mainForm_;
};

}  // namespace qtforms
