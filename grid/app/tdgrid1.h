#pragma once
// The grid-to-grid window: two locator fields, "Calculate", the bearing and distance fields,
// and four hidden fields that carry the coordinates as text.

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class TDGrid1 : public QWidget {
    Q_OBJECT
public:
    // The toolkit's types the window's description binds its members with.
    using ControlBase = QWidget;
    using EditControl = QLineEdit;

    explicit TDGrid1(QWidget* parent = nullptr);

    QPushButton* Button1 = nullptr;  // "Calculate"
    QLineEdit* Edit1 = nullptr;      // hidden: latitude text of the second locator
    QLineEdit* Edit2 = nullptr;      // hidden: west-positive longitude text of the second locator
    QLineEdit* Edit4 = nullptr;      // first locator
    QLineEdit* Edit5 = nullptr;      // hidden: latitude text of the first locator
    QLineEdit* Edit6 = nullptr;      // hidden: west-positive longitude text of the first locator
    QLineEdit* Edit7 = nullptr;      // second locator
    QLineEdit* Edit3 = nullptr;      // bearing
    QLineEdit* Edit8 = nullptr;      // distance
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;

public slots:
    void Button1Click();

private:
    void DescribeResults(bool computed, const QString& pair);
    QString resultsPair_;  // the locators the bearing and distance shown were computed for
};
