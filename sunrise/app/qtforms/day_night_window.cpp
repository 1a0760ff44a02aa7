#include "day_night_window.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "sunrise/app/day_and_night.h"

namespace almanor {

// The picture, scaled to the width it is given; its accessible description is the words.
class DayNightView : public QWidget {
public:
    explicit DayNightView(QWidget* parent) : QWidget(parent) { setAccessibleName(QString::fromUtf8(kPictureName)); }

    void SetChart(const sunrise::DayNightChart& chart)
    {
        chart_ = chart;
        setAccessibleDescription(QString::fromStdString(chart.description));
        // The preferred size depends on the chart, so the layout has to be told to ask again; the
        // repaint is a separate request.
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        return QSize(static_cast<int>(chart_.width * 1.25), static_cast<int>(chart_.height * 1.25));
    }
    bool hasHeightForWidth() const override { return chart_.width > 0; }
    int heightForWidth(int width) const override
    {
        // Keeps the chart's proportions: a 400 by 300 chart given 640 pixels is 480 high. The
        // lower bound of 1.0 prevents a division by zero.
        return static_cast<int>(width * chart_.height / std::max(chart_.width, 1.0));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (chart_.width <= 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double scale = std::min(width() / chart_.width, height() / chart_.height);
        painter.scale(scale, scale);
        for (const sunrise::ChartRect& r : chart_.rects)
            painter.fillRect(QRectF(r.x, r.y, r.width, r.height), Colour(r.ink));
        for (const sunrise::ChartLine& l : chart_.lines) {
            painter.setPen(QPen(Colour(l.ink), sunrise::StrokeOf(l.ink)));
            painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
        }
        QFont font = this->font();
        font.setPixelSize(static_cast<int>(chart_.fontSize));
        painter.setFont(font);
        painter.setPen(Colour(sunrise::ChartInk::Text));
        for (const sunrise::ChartText& t : chart_.texts) {
            const QString text = QString::fromStdString(t.text);
            const double textWidth = painter.fontMetrics().horizontalAdvance(text);
            const double x = t.anchor == sunrise::TextAnchor::Start    ? t.x
                             : t.anchor == sunrise::TextAnchor::Middle ? t.x - textWidth / 2
                                                                       : t.x - textWidth;
            painter.drawText(QPointF(x, t.y), text);
        }
    }

private:
    // The theme's colours (a high-contrast theme's too); the two daylights and twilights keep
    // the picture's own orange and blue, which differ in grey and for colour-blind eyes (a
    // twilight is told from its daylight by its thinner bar).
    QColor Colour(sunrise::ChartInk ink) const
    {
        switch (ink) {
        case sunrise::ChartInk::Background: return palette().color(QPalette::Base);
        case sunrise::ChartInk::DaylightA:
        case sunrise::ChartInk::DaylightB:
        case sunrise::ChartInk::TwilightA:
        case sunrise::ChartInk::TwilightB:
        case sunrise::ChartInk::Now: {
            const sunrise::InkColour colour = sunrise::ColourOf(ink);
            return QColor(colour.red, colour.green, colour.blue);
        }
        case sunrise::ChartInk::BothDark: return palette().color(QPalette::Midlight);
        case sunrise::ChartInk::GreyLine: return palette().color(QPalette::Text);
        case sunrise::ChartInk::Grid: return palette().color(QPalette::Mid);
        case sunrise::ChartInk::Text: return palette().color(QPalette::Text);
        }
        return palette().color(QPalette::Text);
    }

    sunrise::DayNightChart chart_;
};

DayNightWindow::DayNightWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(kDayAndNightCaption));
    words_ = new QPlainTextEdit(this);
    words_->setReadOnly(true);
    words_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    words_->setAccessibleName(QString::fromUtf8(kCommonHoursName));
    words_->setMaximumHeight(fontMetrics().lineSpacing() * 7);
    view_ = new DayNightView(this);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(view_);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(words_);
    layout->addWidget(scroll, 1);
    resize(640, 720);
    minute_ = new QTimer(this);
    minute_->setSingleShot(true);
    connect(minute_, &QTimer::timeout, this, [this] {
        Refresh();
        WaitForNextMinute();
    });
}

void DayNightWindow::SetSource(std::function<sunrise::DayNightChart()> source)
{
    source_ = std::move(source);
}

void DayNightWindow::Refresh()
{
    if (!source_)
        return;
    const sunrise::DayNightChart chart = source_();
    if (QString::fromStdString(chart.description) == words_->toPlainText()) {
        view_->SetChart(chart);
        return;
    }
    // A reader in the middle of the words keeps their place.
    const QTextCursor cursor = words_->textCursor();
    const int anchor = cursor.anchor(), position = cursor.position();
    SetChart(chart);
    QTextCursor kept = words_->textCursor();
    const int end = static_cast<int>(words_->toPlainText().size());
    kept.setPosition(std::min(anchor, end));
    kept.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
    words_->setTextCursor(kept);
}

void DayNightWindow::WaitForNextMinute()
{
    minute_->start(almanor::MillisecondsToNextMinute());
}

void DayNightWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    WaitForNextMinute();
}

void DayNightWindow::hideEvent(QHideEvent* event)
{
    minute_->stop();
    QDialog::hideEvent(event);
}

void DayNightWindow::SetChart(const sunrise::DayNightChart& chart)
{
    words_->setPlainText(QString::fromStdString(chart.description));
    view_->SetChart(chart);
}

void DayNightWindow::Show(const sunrise::DayNightChart& chart)
{
    // The chart is set before the window appears, so an older one is not shown first. The calls
    // after it also bring forward a window that is already open.
    SetChart(chart);
    show();
    raise();
    activateWindow();
    words_->setFocus();
}

QString DayNightWindow::Words() const
{
    return words_->toPlainText();
}

}  // namespace almanor
