#pragma once
// What the form layer tells assistive technology beyond Qt's own: its edit fields through an
// accessible interface of our own (Qt 6.4's reports every text-attribute run as empty, and
// Orca then cuts the last character off every value it reads), and the main windows as
// windows (a plain top-level QWidget is exposed as a "filler").

class QWidget;
class QString;

namespace qtforms {

// Installs the form layer's accessible interfaces; called once by the application object.
void InstallAccessibility();

// Marks `form` as a main window for assistive technology.
void MarkAsMainWindow(QWidget& form);

// Has a screen reader speak `message` once, without moving focus or drawing anything: a
// notification of no size, in `window` (or the focused control's), is shown anew with the
// message. (Qt 6.4 has no announcement event, and it sends a changed name or description to
// the screen reader as an object, which Orca 43 cannot speak.)
void Announce(const QString& message, QWidget* window = nullptr);

}  // namespace qtforms
