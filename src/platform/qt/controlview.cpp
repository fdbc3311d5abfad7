// SPDX-License-Identifier: GPL-3.0-or-later
#include "controlview.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <limits>
#include <utility>

#include "accessibility.h"
#include "commandbutton.h"
#include "fonts.h"
#include "image.h"
#include "label.h"
#include "operatorbutton.h"
#include "optionbutton.h"
#include "pictures.h"
#include "pushbutton.h"
#include "textbox.h"
#include "twips.h"
#include "valuelabel.h"

namespace platform::qt {
namespace {

// A label shows no more than this; a longer caption could never fit its fixed size anyway.
constexpr qsizetype kLongestLabelText = 1000;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// Raises a text box's Click when the user clicks into it, after the box has placed its caret.
class ClickFilter : public QObject {
  public:
    ClickFilter(QObject* parent, std::function<void()> onClick)
        : QObject(parent), onClick_(std::move(onClick)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            watched->event(event);
            onClick_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> onClick_;
};

}  // namespace

ControlView::ControlView(Control& control, QWidget* parent, const QFont& windowFont,
                         Dispatch dispatch)
    : control_(control),
      windowFont_(windowFont),
      font_(control.look.font ? ToQFont(*control.look.font) : windowFont),
      dispatch_(std::move(dispatch)),
      widget_(Create(parent)) {
    widget_->setObjectName(ToQString(control.Name()));
    Describe();
    Sync();
}

QWidget* ControlView::Create(QWidget* parent) {
    switch (control_.GetKind()) {
        case Kind::TextBox:
            return CreateTextBox(parent);
        case Kind::Label:
            if (control_.look.value) return new ValueLabel(parent, windowFont_.pixelSize());
            return CreateCaption(parent);
        case Kind::CommandButton:
        case Kind::OptionButton: {
            auto* button = control_.GetKind() == Kind::OptionButton ? new OperatorButton(parent)
                                                                    : new PushButton(parent);
            // A press by mouse, Space, Enter, arrow key or assistive technology.
            QObject::connect(button, &QPushButton::clicked, button,
                             [this] { dispatch_([this] { control_.UserClick(); }); });
            return button;
        }
        case Kind::Frame: {
            auto* frame = new QWidget(parent);
            MarkAsGroup(frame);
            return frame;
        }
        case Kind::Image: {
            auto* picture = new QLabel(parent);
            picture->setPixmap(
                Picture(static_cast<Image&>(control_).Picture(), parent->devicePixelRatioF()));
            picture->setScaledContents(true);
            return picture;
        }
    }
    return new QWidget(parent);
}

QWidget* ControlView::CreateTextBox(QWidget* parent) {
    auto& box = static_cast<TextBox&>(control_);
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(std::numeric_limits<int>::max());  // input boxes have no limit
    // Every change of the widget's text that the renderer did not make itself: typing, paste,
    // drag and drop, undo, an input method, assistive technology. The control decides; the
    // sync afterwards shows what it holds, so a refused change is put back.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this, &box](const QString& now) {
        if (syncing_) return;
        text_ = now.toStdString();
        if (text_ != box.Text()) dispatch_([&box, text = text_] { box.SetText(text); });
    });
    edit->installEventFilter(new ClickFilter(edit, [this, edit] {
        dispatch_([this] { control_.UserClick(); });
        SelectLoneZero(edit);
    }));
    return edit;
}

QWidget* ControlView::CreateCaption(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void ControlView::Describe() {
    const Look& look = control_.look;
    widget_->setFont(font_);
    widget_->setToolTip(ToQString(look.toolTip));
    const std::string& description =
        look.accessibleDescription.empty() ? look.toolTip : look.accessibleDescription;
    widget_->setAccessibleDescription(ToQString(description));
    if (!look.accessibleName.empty()) widget_->setAccessibleName(ToQString(look.accessibleName));
    if (auto* label = qobject_cast<QLabel*>(widget_); label && look.border) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
}

const std::string& ControlView::Shown() const {
    static const std::string kNone;
    switch (control_.GetKind()) {
        case Kind::TextBox:
            return static_cast<const TextBox&>(control_).Text();
        case Kind::Label:
            return static_cast<const Label&>(control_).Caption();
        case Kind::CommandButton:
            return static_cast<const CommandButton&>(control_).Caption();
        case Kind::OptionButton:
            return static_cast<const OptionButton&>(control_).Caption();
        default:
            return kNone;
    }
}

void ControlView::ShowText(const std::string& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        syncing_ = true;
        edit->setText(ToQString(text));
        syncing_ = false;
        SelectLoneZero(edit);
    } else if (auto* value = dynamic_cast<ValueLabel*>(widget_)) {
        ShowValue();
        // An empty store cell has no name; a value is its own name.
        if (control_.look.accessibleName.empty())
            value->setAccessibleName(value->Value().trimmed());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        button->setText(ToQString(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget_); label && label->pixmap().isNull()) {
        const QString caption = ToQString(text).left(kLongestLabelText);
        label->setText(caption);
        // A blank caption (an unwritten heading) has no name.
        const QString name = caption.trimmed().isEmpty() ? QString() : caption;
        if (control_.look.accessibleName.empty()) label->setAccessibleName(name);
    }
}

void ControlView::SetTextWidth(int twips) {
    textWidth_ = twips;
    if (dynamic_cast<ValueLabel*>(widget_) != nullptr) ShowValue();
}

void ControlView::ShowValue() {
    auto* value = static_cast<ValueLabel*>(widget_);
    const int room = textWidth_ < 0 ? -1 : ToPixels(textWidth_);
    value->Show(ToQString(text_), font_, ToQString(control_.look.toolTip), room);
}

// A "0" that the user meets in a box is selected, so that typing replaces it.
void ControlView::SelectLoneZero(QLineEdit* edit) {
    if (edit->text() == "0") edit->selectAll();
}

void ControlView::FitFont() {
    if (dynamic_cast<ValueLabel*>(widget_) != nullptr) return;  // fits itself
    QSize box = ToPixels(control_.Bounds()).size();
    if (textHeight_ >= 0) box.setHeight(std::min(box.height(), ToPixels(textHeight_)));
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        button->setFont(FittedFont(font_, button->text(), box, false));
    } else if (auto* label = qobject_cast<QLabel*>(widget_)) {
        const int frame = 2 * label->frameWidth();
        label->setFont(FittedFont(font_, label->text(), box - QSize(frame, frame), true));
    }
}

void ControlView::Sync() {
    const bool resized = control_.Width() != place_.width || control_.Height() != place_.height;
    if (control_.Bounds() != place_) {
        place_ = control_.Bounds();
        widget_->setGeometry(ToPixels(place_).translated(-origin_));
    }
    const bool retitled = Shown() != text_;
    if (retitled) {
        text_ = Shown();
        ShowText(text_);
    }
    if (resized || retitled) FitFont();
    if (widget_->isHidden() == control_.Visible()) widget_->setVisible(control_.Visible());
    if (auto* option = dynamic_cast<OptionButton*>(&control_)) {
        auto* button = static_cast<QPushButton*>(widget_);
        if (button->isChecked() != option->Value()) button->setChecked(option->Value());
    }
}

}  // namespace platform::qt
