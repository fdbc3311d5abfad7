// SPDX-License-Identifier: GPL-3.0-or-later
#include "valueview.h"

#include <QCoreApplication>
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
      addition_(DescriptionAddition()),
      // As news says a value (announcer), so that a review of the window reads it alike.
      named_(QCoreApplication::translate(
          "Announcer", "%1: %2",
          "news: what changed (%1, as \"Answer\") and what it now reads (%2)")),
      noted_(QCoreApplication::translate("Announcer", "%1, %2",
                                         "news (%1) and what its value rests on (%2)")),
      //: A value struck out (%1, a number), as a screen reader reads it after the reason it is
      //: struck out for ("Answer: Cannot divide by zero, 5 struck out")
      struckSaid_(QCoreApplication::translate("ValueView", "%1 struck out")) {
    if (label.look.border) drawn_->SetBorder();
}

bool ValueView::SyncContent() {
    if (label_.Caption() == caption_ && label_.Struck() == struckSource_ &&
        label_.Dotted() == dottedSource_) {
        return false;
    }
    caption_ = label_.Caption();
    if (label_.Struck() != struckSource_) {
        struckSource_ = label_.Struck();
        struck_ = TranslatedOnce(struckSource_);
    }
    if (label_.Dotted() != dottedSource_) {
        dottedSource_ = label_.Dotted();
        dotted_ = TranslatedOnce(dottedSource_);
    }
    // A value is named by what it is and what it reads, with the words that strike it out or
    // qualify it ("Answer: 5, Cannot divide by zero"): a review of the window reads the name,
    // not the description. A value of no description is its own name; an empty one has none.
    // A value struck out is no answer: its reason comes first, as news says it, and the value
    // after it as struck out ("Answer: Cannot divide by zero, 5 struck out").
    if (label_.meaning.accessibleName.empty()) {
        const QString value = SpokenValue(ToQString(caption_));
        const bool struck = !struck_.isEmpty() && !value.isEmpty();
        const QString read = struck ? struck_ : value;
        QString name =
            description_.isEmpty() || read.isEmpty() ? read : named_.arg(description_, read);
        if (struck) name = noted_.arg(name, struckSaid_.arg(value));
        if (!dotted_.isEmpty() && !value.isEmpty()) name = noted_.arg(name, dotted_);
        drawn_->setAccessibleName(name);
    }
    // Assistive technology is told the words that strike the value out or qualify it after
    // what it is.
    QStringList description;
    if (!description_.isEmpty()) description << description_;
    if (!struck_.isEmpty()) description << struck_;
    if (!dotted_.isEmpty()) description << dotted_;
    QString joined = description.value(0);
    for (qsizetype i = 1; i < description.size(); ++i)
        joined = addition_.arg(joined, description[i]);
    drawn_->setAccessibleDescription(joined);
    drawn_->SetValue(ToQString(caption_), struck_, dotted_, toolTip_);
    // A copy carries the words that strike the value out, else those that qualify it, as the
    // form says them.
    drawn_->SetCopiedMark(ToQString(struckSource_.empty() ? dottedSource_ : struckSource_));
    return true;
}

void ValueView::Fit() {
    drawn_->Fit(Font(), Room().width < 0 ? -1 : ToPixels(Room().width),
                Room().height < 0 ? -1 : ToPixels(Room().height));
}

}  // namespace platform::qt
