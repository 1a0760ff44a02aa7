#include "picture_window.h"

#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/runtime/utc_clock.h"

namespace qtforms {

// The picture, scaled to the width it is given; its accessible description is the words.
class PictureView : public QWidget {
public:
    PictureView(const char* name, QWidget* parent) : QWidget(parent) { setAccessibleName(QString::fromUtf8(name)); }

    void SetPicture(const layout::Picture& picture)
    {
        picture_ = picture;
        setAccessibleDescription(QString::fromStdString(picture.description));
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        return QSize(static_cast<int>(picture_.width * 1.25), static_cast<int>(picture_.height * 1.25));
    }
    bool hasHeightForWidth() const override { return picture_.width > 0; }
    int heightForWidth(int width) const override
    {
        return static_cast<int>(width * picture_.height / std::max(picture_.width, 1.0));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture_.width <= 0 || picture_.height <= 0)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double scale = std::min(width() / picture_.width, height() / picture_.height);
        painter.scale(scale, scale);
        QFont font = this->font();
        font.setPixelSize(std::max(1, static_cast<int>(picture_.fontSize)));
        painter.setFont(font);
        for (const layout::Shape& shape : picture_.shapes)
            Draw(painter, shape);
    }

private:
    void Draw(QPainter& painter, const layout::Shape& shape) const
    {
        const QColor colour = Colour(shape.paint);
        switch (shape.kind) {
        case layout::Shape::Kind::Area: {
            QPainterPath path;
            path.setFillRule(Qt::OddEvenFill);
            for (const auto& ring : shape.rings) {
                QPolygonF polygon;
                for (const layout::PicturePoint& p : ring)
                    polygon << QPointF(p.x, p.y);
                path.addPolygon(polygon);
                path.closeSubpath();
            }
            painter.fillPath(path, colour);
            return;
        }
        case layout::Shape::Kind::Stroke: {
            QPolygonF line;
            for (const layout::PicturePoint& p : shape.points)
                line << QPointF(p.x, p.y);
            painter.setPen(Pen(shape, colour));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(line);
            return;
        }
        case layout::Shape::Kind::Circle:
            if (shape.filled) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(colour);
            } else {
                painter.setPen(Pen(shape, colour));
                painter.setBrush(Qt::NoBrush);
            }
            painter.drawEllipse(QPointF(shape.centre.x, shape.centre.y), shape.radius, shape.radius);
            return;
        case layout::Shape::Kind::Text: {
            const QString text = QString::fromStdString(shape.text);
            const double textWidth = painter.fontMetrics().horizontalAdvance(text);
            const double x = shape.anchor == layout::Anchor::Start    ? shape.centre.x
                             : shape.anchor == layout::Anchor::Middle ? shape.centre.x - textWidth / 2
                                                                      : shape.centre.x - textWidth;
            painter.setPen(colour);
            painter.drawText(QPointF(x, shape.centre.y), text);
            return;
        }
        }
    }

    // A dash of 8 units and a gap of 5, as the picture's SVG has them; Qt counts a dash
    // pattern in the pen's widths.
    static QPen Pen(const layout::Shape& shape, const QColor& colour)
    {
        QPen pen(colour, shape.width);
        if (shape.dashed)
            pen.setDashPattern({8 / shape.width, 5 / shape.width});
        return pen;
    }

    // The theme's colours (a high-contrast theme's too) for the background, the texts, the
    // marks and the quiet areas; the colours that tell things apart stay the picture's own,
    // which differ in grey and for colour-blind eyes.
    QColor Colour(const layout::Paint& paint) const
    {
        QColor colour;
        switch (paint.role) {
        case layout::Role::Base: colour = palette().color(QPalette::Base); break;
        case layout::Role::Text: colour = palette().color(QPalette::Text); break;
        case layout::Role::Grid: colour = palette().color(QPalette::Mid); break;
        case layout::Role::Shade: colour = palette().color(QPalette::Midlight); break;
        case layout::Role::AccentA:
        case layout::Role::AccentB:
        case layout::Role::Mark:
        case layout::Role::Own: colour = QColor(paint.own.red, paint.own.green, paint.own.blue); break;
        }
        colour.setAlphaF(static_cast<float>(paint.opacity));
        return colour;
    }

    layout::Picture picture_;
};

PictureWindow::PictureWindow(const layout::PictureNames& names, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromUtf8(names.caption));
    words_ = new QPlainTextEdit(this);
    words_->setReadOnly(true);
    words_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    words_->setAccessibleName(QString::fromUtf8(names.words));
    words_->setMaximumHeight(fontMetrics().lineSpacing() * 7);
    view_ = new PictureView(names.picture, this);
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

QWidget* PictureWindow::View() const
{
    return view_;
}

void PictureWindow::SetSource(std::function<layout::Picture()> source)
{
    source_ = std::move(source);
}

void PictureWindow::Refresh()
{
    if (!source_)
        return;
    const layout::Picture picture = source_();
    if (QString::fromStdString(picture.description) == words_->toPlainText()) {
        view_->SetPicture(picture);
        return;
    }
    // A reader in the middle of the words keeps their place.
    const QTextCursor cursor = words_->textCursor();
    const int anchor = cursor.anchor(), position = cursor.position();
    SetPicture(picture);
    QTextCursor kept = words_->textCursor();
    const int end = static_cast<int>(words_->toPlainText().size());
    kept.setPosition(std::min(anchor, end));
    kept.setPosition(std::min(position, end), QTextCursor::KeepAnchor);
    words_->setTextCursor(kept);
}

void PictureWindow::WaitForNextMinute()
{
    minute_->start(runtime::MillisecondsToNextMinute());
}

void PictureWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    WaitForNextMinute();
}

void PictureWindow::hideEvent(QHideEvent* event)
{
    minute_->stop();
    QDialog::hideEvent(event);
}

void PictureWindow::SetPicture(const layout::Picture& picture)
{
    words_->setPlainText(QString::fromStdString(picture.description));
    view_->SetPicture(picture);
}

void PictureWindow::Show(const layout::Picture& picture)
{
    SetPicture(picture);
    show();
    raise();
    activateWindow();
    words_->setFocus();
}

QString PictureWindow::Words() const
{
    return words_->toPlainText();
}

}  // namespace qtforms
