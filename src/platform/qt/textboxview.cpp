// SPDX-License-Identifier: GPL-3.0-or-later
#include "textboxview.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <limits>
#include <utility>

#include "qtstrings.h"

namespace platform::qt {
namespace {

// Raises a text box's Click when the user clicks into it, after the box has placed its caret,
// and tells the box when the user enters and leaves it. (Focus that goes only for a while, to
// another window or a popup menu, does not leave it.)
class BoxEvents : public QObject {
  public:
    BoxEvents(QObject* parent, std::function<void()> onClick, std::function<void(bool)> onFocus)
        : QObject(parent), onClick_(std::move(onClick)), onFocus_(std::move(onFocus)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
                watched->event(event);
                onClick_();
                return true;
            case QEvent::FocusIn:
                onFocus_(true);
                break;
            case QEvent::FocusOut: {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                    onFocus_(false);
                }
                break;
            }
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> onClick_;
    std::function<void(bool)> onFocus_;
};

}  // namespace

TextBoxView::TextBoxView(TextBox& box, QWidget* parent, const ViewContext& context)
    : ControlView(box, new QLineEdit(parent), context),
      box_(box),
      edit_(static_cast<QLineEdit*>(Widget())) {
    edit_->setMaxLength(std::numeric_limits<int>::max());  // input boxes have no limit
    changed_ = QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString& now) {
        if (settingText_) return;
        held_ = now.toStdString();
        if (held_ != box_.Text()) Context().dispatch([this, text = held_] { box_.SetText(text); });
    });
    events_ = new BoxEvents(
        edit_,
        [this] {
            Context().dispatch([this] { box_.UserClick(); });
            SelectLoneZero();
        },
        [this](bool focused) { Context().dispatch([this, focused] { box_.UserFocus(focused); }); });
    edit_->installEventFilter(events_);
}

// The edit outlives its view by a moment, as a child of the window: it must not call back.
TextBoxView::~TextBoxView() {
    QObject::disconnect(changed_);
    delete events_;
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
