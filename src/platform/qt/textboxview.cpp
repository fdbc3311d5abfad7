// SPDX-License-Identifier: GPL-3.0-or-later
#include "textboxview.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <limits>
#include <utility>

#include "qtstrings.h"

namespace platform::qt {
namespace {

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

TextBoxView::TextBoxView(TextBox& box, QWidget* parent, const ViewContext& context)
    : ControlView(box, new QLineEdit(parent), context),
      box_(box),
      edit_(static_cast<QLineEdit*>(Widget())) {
    edit_->setMaxLength(std::numeric_limits<int>::max());  // input boxes have no limit
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString& now) {
        if (settingText_) return;
        held_ = now.toStdString();
        if (held_ != box_.Text()) Context().dispatch([this, text = held_] { box_.SetText(text); });
    });
    edit_->installEventFilter(new ClickFilter(edit_, [this] {
        Context().dispatch([this] { box_.UserClick(); });
        SelectLoneZero();
    }));
}

bool TextBoxView::SyncContent() {
    if (box_.Text() == held_) return false;
    held_ = box_.Text();
    settingText_ = true;
    edit_->setText(ToQString(held_));
    settingText_ = false;
    SelectLoneZero();
    return true;
}

// A "0" that the user meets in a box is selected, so that typing replaces it.
void TextBoxView::SelectLoneZero() {
    if (edit_->text() == "0") edit_->selectAll();
}

}  // namespace platform::qt
