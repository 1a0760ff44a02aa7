#include "regional_settings.h"

#include <QEvent>
#include <QLocale>

namespace forms {

RegionalSettings::RegionalSettings(QObject* application, Reader reader)
    : QObject(application), reader_(std::move(reader)), decimalSeparator_(reader_())
{
    application->installEventFilter(this);
}

char RegionalSettings::ReadSystemDecimalSeparator()
{
    // Qt reads LC_ALL, LC_NUMERIC and LANG itself, also for locales that the C library has
    // not generated on this machine.
    const QString symbol = QLocale::system().decimalPoint();
    if (symbol.isEmpty() || symbol.at(0).unicode() >= 0x80 || symbol.at(0).unicode() <= 0x20)
        return '.';  // the number texts are single-byte: keep the point for other symbols
    return static_cast<char>(symbol.at(0).unicode());
}

bool RegionalSettings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::LocaleChange)
        decimalSeparator_ = reader_();
    return QObject::eventFilter(watched, event);
}

}  // namespace forms
