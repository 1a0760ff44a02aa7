#pragma once
// The grid-to-grid window: two locator fields, "Calculate", the bearing and distance fields,
// and four hidden fields that carry the coordinates as text.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {
struct FormLayout;
}

class TDGrid1 : public QWidget {
    Q_OBJECT
public:
    explicit TDGrid1(QWidget* parent = nullptr);

    // The stored description the window is created from.
    static const forms::FormLayout& Description();

    QPushButton* Button1;  // "Calculate"
    QLineEdit* Edit1;      // hidden: latitude text of the second locator
    QLineEdit* Edit2;      // hidden: west-positive longitude text of the second locator
    QLineEdit* Edit4;      // first locator
    QLineEdit* Edit5;      // hidden: latitude text of the first locator
    QLineEdit* Edit6;      // hidden: west-positive longitude text of the first locator
    QLineEdit* Edit7;      // second locator
    QLineEdit* Edit3;      // bearing
    QLineEdit* Edit8;      // distance
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;

public slots:
    void Button1Click();
};
