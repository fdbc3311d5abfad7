// SPDX-License-Identifier: GPL-3.0-or-later
#include "valueview.h"

#include <QStringList>

#include "qtstrings.h"
#include "spokenvalue.h"
#include "translation.h"
#include "twips.h"
#include "valuelabel.h"

namespace platform::qt {

ValueView::ValueView(Label& label, QWidget* parent, const ViewContext& context)
    : ControlView(label, new ValueLabel(parent, context.windowFont.pixelSize()), context),
      label_(label),
      drawn_(static_cast<ValueLabel*>(Widget())) {
    if (label.look.border) drawn_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

bool ValueView::SyncContent() {
    if (label_.Caption() == caption_ && label_.StaleReason() == staleReason_) return false;
    caption_ = label_.Caption();
    staleReason_ = label_.StaleReason();
    // An empty value has no name; a value is its own name.
    if (label_.meaning.accessibleName.empty()) {
        drawn_->setAccessibleName(SpokenValue(ToQString(caption_)));
    }
    // Assistive technology is told why a value is stale, after what it is.
    const Form& form = label_.Owner();
    const QString stale = Translated(form, staleReason_);
    QStringList description;
    if (!label_.meaning.accessibleDescription.empty()) {
        description << Translated(form, label_.meaning.accessibleDescription);
    }
    if (!stale.isEmpty()) description << stale;
    drawn_->setAccessibleDescription(description.join(": "));
    drawn_->SetValue(ToQString(caption_), stale, Translated(form, label_.look.toolTip));
    return true;
}

void ValueView::Fit() {
    drawn_->Fit(Font(), Room().width < 0 ? -1 : ToPixels(Room().width));
    drawn_->update();
}

}  // namespace platform::qt
