#pragma once
// The decimal separator of the user's regional settings: read at start and again whenever
// the system announces a change of settings.

#include <QObject>
#include <functional>

namespace forms {

class RegionalSettings : public QObject {
    Q_OBJECT
public:
    using Reader = std::function<char()>;
    // Watches `application` for announcements of changed settings; `reader` reads the
    // separator (the system's, unless a test passes its own).
    explicit RegionalSettings(QObject* application, Reader reader = ReadSystemDecimalSeparator);
    char DecimalSeparator() const { return decimalSeparator_; }
    // Reads the separator from the system locale; "." when it is not one plain character.
    static char ReadSystemDecimalSeparator();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Reader reader_;
    char decimalSeparator_;
};

}  // namespace forms
