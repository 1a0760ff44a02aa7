/*
 * Owns the toolkit object, the main form and the single instance the windows reach their click
 * guard through. A click runs with the current decimal separator, and an error leaving it comes
 * back as a message, which is shown before the event loop goes on. Construction and destruction
 * order matter, because widgets need a living QApplication.
 */
#include "application.h"

#include <QApplication>
#include <QWidget>
#include <stdexcept>

#include "accessibility.h"
#include "error_box.h"
#include "platform/layout/click_guard.h"
#include "platform/runtime/errors.h"
#include "regional_settings.h"

namespace forms {

namespace {
Application* instance = nullptr;
}

Application::Application(const char* programName) : programName_(programName)
{
    if (instance)
        throw std::logic_error("one application object per program");
    // QApplication keeps referring to argc and argv, so they point into members that outlive it,
    // not at the caller's string.
    argv_[0] = programName_.data();
    qt_ = std::make_unique<QApplication>(argc_, argv_);
    // Parented to the QApplication, which deletes it; no delete is needed here.
    regional_ = new RegionalSettings(qt_.get());
    InstallAccessibility();
    // Set last, so a constructor that throws leaves no instance registered.
    instance = this;
}

Application::~Application()
{
    // The form goes first, while the toolkit and Instance() are still available to its destructor.
    mainForm_.reset();
    instance = nullptr;
}

Application& Application::Instance()
{
    if (!instance)
        throw std::logic_error("no application object");
    return *instance;
}

void Application::SetTitle(const QString& title)
{
    title_ = title;
}

void Application::SetIcon(const QIcon& icon)
{
    QApplication::setWindowIcon(icon);
}

void Application::SetVersion(const QString& version, const QString& company)
{
    QApplication::setApplicationVersion(version);
    QApplication::setOrganizationName(company);
}

void Application::SetDesktopEntry(const QString& desktopFileName)
{
    QGuiApplication::setDesktopFileName(desktopFileName);
}

void Application::AdoptMainForm(std::unique_ptr<QWidget> form)
{
    mainForm_ = std::move(form);
    mainForm_->show();
}

int Application::Run()
{
    return QApplication::exec();
}

bool Application::HandleClick(const std::function<void(char decimalSeparator)>& handler)
{
    // Holds the message when the handler failed and is empty when it ran to its end.
    const auto error = forms::RunClickHandler(handler, DecimalSeparator());
    if (error)
        ShowError(*error);
    return !error;
}

void Application::SetErrorPresenter(ErrorPresenter presenter)
{
    presenter_ = std::move(presenter);
}

void Application::ShowError(const std::string& message)
{
    const QString text = QString::fromStdString(runtime::ErrorBoxText(message));
    // An empty std::function tests false, which is how setting an empty presenter brings the box
    // back.
    if (presenter_)
        presenter_(title_, text);
    else
        ShowErrorBox(mainForm_.get(), title_, text);
}

char Application::DecimalSeparator() const
{
    return regional_->DecimalSeparator();
}

}  // namespace forms
