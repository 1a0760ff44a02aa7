/*
 * Starts Qt, connects the system's decimal separator and its changes to the shared application
 * part, and holds the main form while the message loop runs. The QApplication is created before
 * the work that depends on it and outlives the form.
 */
#include "application.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

#include "accessibility.h"
#include "error_box.h"
#include "platform/layout/decimal_symbol.h"
#include "regional_settings.h"

namespace qtforms {

Application::Application(const char* programName) : programName_(programName)
{
    // QApplication keeps references to argc and argv, so they and the name they point to are
    // members declared before qt_, and are destroyed after it.
    argv_[0] = programName_.data();
    qt_ = std::make_unique<QApplication>(argc_, argv_);
    SetSeparatorReader(ReadSystemDecimalSeparator);
    WatchRegionalSettings(*qt_, [this] { RegionalSettingsChanged(); });
    InstallAccessibility();
}

Application::~Application()
{
    // Widgets must be destroyed while the QApplication still exists.
    mainForm_.reset();
}

char Application::ReadSystemDecimalSeparator()
{
    // Qt reads LC_ALL, LC_NUMERIC and LANG itself, also for locales that the C library has
    // not generated on this machine.
    const QString symbol = QLocale::system().decimalPoint();
    // utf16() gives a zero-terminated string of 16-bit units, which the shared function reads as
    // char16_t.
    return layout::DecimalSeparatorFromSymbol(reinterpret_cast<const char16_t*>(symbol.utf16()));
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

void Application::ShowErrorBox(const std::string& caption, const std::string& text)
{
    qtforms::ShowErrorBox(mainForm_.get(), QString::fromStdString(caption), QString::fromStdString(text));
}

}  // namespace qtforms
