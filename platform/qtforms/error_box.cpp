#include "error_box.h"

#include <QMessageBox>

namespace qtforms {

void ShowErrorBox(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);  // a field text that looks like markup shows as typed
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace qtforms
