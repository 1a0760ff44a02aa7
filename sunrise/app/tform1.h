#pragma once
// The sunrise/sunset window: seven input fields, "Calculate", two header lines and the
// table, one row per day.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {
class ListBox;
}  // namespace forms

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The toolkit's types the window's description binds its members with.
    using ControlBase = QWidget;
    using EditControl = QLineEdit;

    explicit TForm1(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;  // station A longitude
    QLineEdit* Edit2 = nullptr;  // station A latitude
    QLineEdit* Edit3 = nullptr;  // hidden: day number of the last listed row
    QLineEdit* Edit4 = nullptr;  // month
    QLineEdit* Edit5 = nullptr;  // day of month
    QPushButton* Button1 = nullptr;  // hidden, no handler
    QPushButton* Button2 = nullptr;  // "Calculate"
    QLineEdit* Edit9 = nullptr;   // year
    QLineEdit* Edit10 = nullptr;  // station B longitude
    QLineEdit* Edit11 = nullptr;  // station B latitude
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    forms::ListBox* ListBox1 = nullptr;

public slots:
    void Button2Click();

private:
    void AnnounceTable();
};
