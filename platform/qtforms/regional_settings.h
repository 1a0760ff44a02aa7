#pragma once
// Qt announces changed regional settings with a LocaleChange event to the application.

#include <functional>

class QObject;

namespace qtforms {

// Calls `changed` whenever `application` receives a LocaleChange event.
void WatchRegionalSettings(QObject& application, std::function<void()> changed);

}  // namespace qtforms
