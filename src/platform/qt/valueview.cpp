// SPDX-License-Identifier: GPL-3.0-or-later
#include "valueview.h"

#include <QStringList>

#include "qtstrings.h"
#include "twips.h"
#include "valuelabel.h"

namespace platform::qt {

ValueView::ValueView(Label& label, QWidget* parent, const ViewContext& context)
    : ControlView(label, new ValueLabel(parent, context.windowFont.pixelSize()), context),
      label_(label),
      shown_(static_cast<ValueLabel*>(Widget())) {
    if (label.look.border) shown_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void ValueView::SetTextRoom(int /*height*/, int width) {
    textWidth_ = width;
    Show();
}

bool ValueView::SyncContent() {
    if (label_.Caption() == caption_ && label_.StaleReason() == staleReason_) return false;
    caption_ = label_.Caption();
    staleReason_ = label_.StaleReason();
    Show();
    shown_->SetStale(ToQString(staleReason_));
    // Assistive technology is told why too, after what the value is.
    QStringList description;
    if (!label_.meaning.accessibleDescription.empty()) {
        description << ToQString(label_.meaning.accessibleDescription);
    }
    if (!staleReason_.empty()) description << ToQString(staleReason_);
    shown_->setAccessibleDescription(description.join(": "));
    // An empty store cell has no name; a value is its own name.
    if (label_.meaning.accessibleName.empty()) shown_->setAccessibleName(shown_->SpokenValue());
    return true;
}

// The label fits the value itself, also when it is resized.
void ValueView::Show() {
    const int room = textWidth_ < 0 ? -1 : ToPixels(textWidth_);
    shown_->Show(ToQString(caption_), Font(), ToQString(label_.look.toolTip), room);
}

}  // namespace platform::qt
