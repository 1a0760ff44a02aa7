#pragma once
// The sunrise/sunset window: seven input fields, "Calculate", two header lines and the
// table, one row per day.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {
class ListBox;
struct FormLayout;
}  // namespace forms

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // The stored description the window is created from.
    static const forms::FormLayout& Description();

    QLineEdit* Edit1;  // station A longitude
    QLineEdit* Edit2;  // station A latitude
    QLineEdit* Edit3;  // hidden: day number of the last listed row
    QLineEdit* Edit4;  // month
    QLineEdit* Edit5;  // day of month
    QPushButton* Button1;  // hidden, no handler
    QPushButton* Button2;  // "Calculate"
    QLineEdit* Edit9;   // year
    QLineEdit* Edit10;  // station B longitude
    QLineEdit* Edit11;  // station B latitude
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    forms::ListBox* ListBox1;

public slots:
    void Button2Click();
};
