#include "kit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <QEvent>
#include <QWindow>
#include <algorithm>
#include <map>

#include "accessibility.h"
#include "button.h"
#include "edit.h"
#include "fonts.h"
#include "list_box.h"
#include "upper_case_edit.h"

namespace qtforms {

using layout::ControlKind;
using layout::ControlLayout;
using layout::FormDescriptionError;
using layout::SystemColour;

namespace {

QColor ColourOf(const QWidget& widget, SystemColour colour)
{
    switch (colour) {
    case SystemColour::BtnFace:
        return widget.palette().color(QPalette::Button);
    case SystemColour::InfoBk:
        return widget.palette().color(QPalette::ToolTipBase);
    case SystemColour::Inherit:
        break;
    }
    // An invalid colour stands for "inherit"; the builder skips the palette change in that case.
    return {};
}

// Labels size themselves to their text; a word-wrapped one keeps its width (or that of its
// widest word) and takes the height of its wrapped lines.
void AutoSizeLabel(QLabel& label, const ControlLayout& layout)
{
    if (!layout.wordWrap) {
        label.adjustSize();
        return;
    }
    label.setWordWrap(true);
    int widest = layout.width;
    const QFontMetrics metrics(label.font());
    // A word cannot be broken, so the label grows to the widest one plus a pixel: with a width of
    // 60 and a longest word of 72, it becomes 73. The label's font must be set before this
    // measurement.
    for (const QString& word : ToQString(layout.text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word) + 1);
    label.resize(widest, label.heightForWidth(widest));
}

// Keeps the window's outer size and position as described while the frame around it changes.
class OuterGeometryKeeper : public QObject {
public:
    // The form is the parent, so the keeper lives exactly as long as the form it refers to.
    OuterGeometryKeeper(QWidget& form, QRect outer) : QObject(&form), form_(form), outer_(outer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (watched == &form_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize))
            Fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit()
    {
        // There is no native window, and so no frame to measure, until the form has been given
        // one.
        const QWindow* window = form_.windowHandle();
        if (!window)
            return;
        const QMargins frame = window->frameMargins();
        if (fitted_ && frame == fittedFor_)
            return;  // the user's own moves and resizes are theirs
        // Recorded before the resize and move below: their events come back through this filter
        // and must find this frame already fitted, or Fit would call itself again.
        fitted_ = true;
        fittedFor_ = frame;
        // An outer size of 400 by 300 with frame margins of 4 left, 4 right, 30 top and 4 bottom
        // leaves a client area of 392 by 266. It never falls below one pixel each way.
        form_.resize(std::max(1, outer_.width() - frame.left() - frame.right()),
                     std::max(1, outer_.height() - frame.top() - frame.bottom()));
        form_.move(outer_.topLeft());  // positions the frame's outer corner
    }

    QWidget& form_;
    QRect outer_;
    bool fitted_ = false;
    QMargins fittedFor_;
};

QWidget* CreateControl(QWidget& form, const ControlLayout& layout)
{
    switch (layout.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(ToQString(layout.text), &form);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = layout.upperCase ? new UpperCaseEdit(&form) : new Edit(&form);
        edit->setText(ToQString(layout.text));
        edit->setReadOnly(layout.readOnly);
        return edit;
    }
    case ControlKind::Button: {
        return new Button(ToQString(layout::TextWithAccessKey(layout)), &form);  // never the default button
    }
    case ControlKind::ListBox:
        return new ListBox(layout.itemHeight, &form);
    }
    return nullptr;
}

}  // namespace

std::map<std::string, QWidget*> Kit::BuildControls(QWidget& form, const layout::WindowLayout& window,
                                                   const std::vector<ControlLayout>& controls)
{
    form.setObjectName(ToQString(window.name));
    MarkAsMainWindow(form);
    form.setWindowTitle(ToQString(window.caption));
    form.setFont(WindowFont(window.font));
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));  // clBtnFace
    form.setPalette(palette);
    form.setAutoFillBackground(true);

    std::map<std::string, QWidget*> byName;
    std::map<int, QWidget*> byTabOrder;
    for (const ControlLayout& c : controls) {
        if (c.needsLocation)
            continue;  // a desktop program here has no location service to ask
        QWidget* control = CreateControl(form, c);
        if (!byName.emplace(c.name, control).second)
            throw FormDescriptionError("two controls are named " + c.name);
        control->setObjectName(ToQString(c.name));
        control->setFont(WindowFont(c.font));
        if (c.colour != SystemColour::Inherit) {
            QPalette p = control->palette();
            const QColor colour = ColourOf(*control, c.colour);
            p.setColor(c.kind == ControlKind::Label ? QPalette::Window : QPalette::Base, colour);
            control->setPalette(p);
            control->setAutoFillBackground(c.kind == ControlKind::Label);
        }
        control->move(c.left, c.top);
        if (auto* label = qobject_cast<QLabel*>(control))
            AutoSizeLabel(*label, c);
        else
            control->resize(c.width, c.height);
        if (!c.accessibleName.empty())
            control->setAccessibleName(ToQString(c.accessibleName));
        if (!c.accessibleDescription.empty())
            control->setAccessibleDescription(ToQString(c.accessibleDescription));
        control->setVisible(c.visible);
        if (c.tabOrder >= 0)
            byTabOrder[c.tabOrder] = control;
        else
            control->setFocusPolicy(Qt::NoFocus);
    }
    // Hidden controls keep their place in the order; Tab passes over them.
    QWidget* previous = nullptr;
    for (const auto& [order, control] : byTabOrder) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }

    form.move(window.left, window.top);
    form.resize(window.width, window.height);
    form.installEventFilter(new OuterGeometryKeeper(form, QRect(window.left, window.top, window.width, window.height)));
    return byName;
}

}  // namespace qtforms
