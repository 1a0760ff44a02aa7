#include "regional_settings.h"

#include <QEvent>
#include <QLocale>

#include "platform/layout/decimal_symbol.h"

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
    return DecimalSeparatorFromSymbol(reinterpret_cast<const char16_t*>(symbol.utf16()));
}

bool RegionalSettings::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::LocaleChange)
        decimalSeparator_ = reader_();
    return QObject::eventFilter(watched, event);
}

}  // namespace forms
