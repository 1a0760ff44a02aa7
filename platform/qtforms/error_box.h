#pragma once

#include <QString>

class QWidget;

namespace qtforms {

// The platform's error box: modal, stop icon, one OK button, the caption given, the text
// shown as plain text exactly as passed.
void ShowErrorBox(QWidget* owner, const QString& caption, const QString& text);

}  // namespace qtforms
