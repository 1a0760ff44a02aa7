/*
 * Turns LocaleChange events into calls of a callback, by an event filter that lives as a child of
 * the application object.
 */
#include "regional_settings.h"

#include <QEvent>
#include <QObject>

namespace qtforms {

namespace {

class LocaleChangeWatcher : public QObject {
public:
    LocaleChangeWatcher(QObject& application, std::function<void()> changed)
        : QObject(&application), changed_(std::move(changed))
    {
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on a Qt application object sees other objects' events too, so the target is
        // compared.
        if (watched == parent() && event->type() == QEvent::LocaleChange)
            changed_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> changed_;
};

}  // namespace

void WatchRegionalSettings(QObject& application, std::function<void()> changed)
{
    new LocaleChangeWatcher(application, std::move(changed));  // owned by the application
}

}  // namespace qtforms
