// SPDX-License-Identifier: GPL-3.0-or-later
#include "valueview.h"

#include <QStringList>

#include "language.h"
#include "qtstrings.h"
#include "spokenvalue.h"
#include "twips.h"
#include "valuelabel.h"

namespace platform::qt {

ValueView::ValueView(Label& label, QWidget* parent, const ViewContext& context)
    : ControlView(label, new ValueLabel(parent, context.windowFont.pixelSize()), context),
      label_(label),
      drawn_(static_cast<ValueLabel*>(Widget())),
      // The fixed texts translated once: a value's change, a keystroke's, translates nothing.
      description_(Translated(label.meaning.accessibleDescription)),
      toolTip_(Translated(label.look.toolTip)),
      addition_(DescriptionAddition()) {
    if (label.look.border) drawn_->SetBorder();
}

bool ValueView::SyncContent() {
    if (label_.Caption() == caption_ && label_.StaleReason() == staleReason_ &&
        label_.Note() == noteSource_) {
        return false;
    }
    caption_ = label_.Caption();
    if (label_.StaleReason() != staleReason_) {
        staleReason_ = label_.StaleReason();
        stale_ = TranslatedOnce(staleReason_);
    }
    if (label_.Note() != noteSource_) {
        noteSource_ = label_.Note();
        note_ = TranslatedOnce(noteSource_);
    }
    // An empty value has no name; a value is its own name.
    if (label_.meaning.accessibleName.empty()) {
        drawn_->setAccessibleName(SpokenValue(ToQString(caption_)));
    }
    // Assistive technology is told why a value is stale, and what it rests on, after what it is.
    QStringList description;
    if (!description_.isEmpty()) description << description_;
    if (!stale_.isEmpty()) description << stale_;
    if (!note_.isEmpty()) description << note_;
    QString joined = description.value(0);
    for (qsizetype i = 1; i < description.size(); ++i)
        joined = addition_.arg(joined, description[i]);
    drawn_->setAccessibleDescription(joined);
    drawn_->SetValue(ToQString(caption_), stale_, note_, toolTip_);
    // A copy carries why the value is kept, else what it rests on, as the form says it.
    drawn_->SetCopiedMark(ToQString(staleReason_.empty() ? noteSource_ : staleReason_));
    return true;
}

void ValueView::Fit() {
    drawn_->Fit(Font(), Room().width < 0 ? -1 : ToPixels(Room().width),
                Room().height < 0 ? -1 : ToPixels(Room().height));
}

}  // namespace platform::qt
