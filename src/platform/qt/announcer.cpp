// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "accessiblemarks.h"
#include "label.h"
#include "qtstrings.h"
#include "spokenvalue.h"
#include "textbox.h"
#include "translation.h"

namespace platform::qt {

Announcer::Announcer(const Form& form, QWidget* host)
    : form_(form),
      // The sentence news is said in, set by the translator, translated once.
      //: Said to a screen reader when a value changes ("Answer: 42"): punctuate it as the
      //: language writes a label before a value (French: a no-break space before the colon)
      sentence_(QCoreApplication::translate(
          "Announcer", "%1: %2",
          "news: what changed (%1, as \"Answer\") and what it now reads (%2)")),
      //: Said to a screen reader after a changed value (%1, as "Answer: 42") when that value
      //: rests on something that is not all it seems (%2, as "Computed from a value read only
      //: in part"): punctuate it as the language joins such an aside
      noted_(QCoreApplication::translate("Announcer", "%1, %2",
                                         "news (%1) and what its value rests on (%2)")),
      notice_(new qt::Notice(host)) {
    for (const auto& control : form.Controls()) {
        names_[control.get()] = Translated(form.Name(), control->meaning.accessibleName);
        // Only a label's caption is news; news of another kind of control would need its text.
        const auto* label = As<Label>(*control);
        if (!control->meaning.changesAreNews || label == nullptr) continue;
        Source source{label, control->meaning.newsReads,
                      Translated(form.Name(), control->meaning.accessibleDescription)};
        if (source.read.empty()) source.read.push_back(label);
        sources_.push_back(std::move(source));
    }
    // A screen reader asks for the name a moment after the notice shows.
    constexpr int kReadingTimeMs = 1500;
    withdraw_ = new QTimer(notice_);
    withdraw_->setSingleShot(true);
    withdraw_->setInterval(kReadingTimeMs);
    QObject::connect(withdraw_, &QTimer::timeout, notice_, &qt::Notice::Withdraw);
}

// The source's description and what its labels read ("Total: 42"); empty where there is
// nothing to say.
QString Announcer::Spoken(const Source& source) const {
    QStringList read;
    QStringList notes;
    for (const Label* label : source.read) {
        if (label->Struck().empty() && !label->Dotted().empty()) {
            const QString note = TranslatedOnce(form_.Name(), label->Dotted());
            if (!notes.contains(note)) notes << note;
        }
        // A value struck out is heard as the words that strike it, instead of itself.
        const auto& names = label->meaning.spokenCaptions;
        const auto name = std::find_if(names.begin(), names.end(), [label](const auto& named) {
            return named.first == label->Caption();
        });
        const QString spoken = !label->Struck().empty()
                                   ? TranslatedOnce(form_.Name(), label->Struck())
                               : name != names.end() ? TranslatedOnce(form_.Name(), name->second)
                                                     : SpokenValue(ToQString(label->Caption()));
        if (!spoken.isEmpty()) read << spoken;
    }
    if (read.isEmpty()) return {};  // labels emptied are no news
    QString news = sentence_.arg(source.said, read.join(" "));
    for (const QString& note : notes) news = noted_.arg(news, note);
    return news;
}

// Words with their value ("Copied: 42"); a value's news; a box's name and value ("First
// Value: 42"); another control's name ("Times").
QString Announcer::Spoken(const Form::Announcement& said) const {
    if (said.control == nullptr) {
        const QString words = TranslatedSaying(form_.Name(), said.words, said.argument);
        return said.value.empty() ? words
                                  : sentence_.arg(words, SpokenValue(ToQString(said.value)));
    }
    const Control* control = said.control;
    const auto source = std::find_if(sources_.begin(), sources_.end(),
                                     [control](const Source& s) { return s.control == control; });
    if (source != sources_.end()) return Spoken(*source);
    if (const auto* box = As<TextBox>(*control)) {
        return sentence_.arg(names_.at(control), SpokenValue(ToQString(box->Text())));
    }
    return names_.at(control);
}

void Announcer::Update(const std::vector<Form::Announcement>& said) {
    QStringList news;
    for (const Form::Announcement& announcement : said) {
        const Control* control = announcement.control;
        if (control != nullptr && (!control->Visible() || !control->InReach())) continue;
        const QString spoken = Spoken(announcement);
        if (!spoken.isEmpty() && !news.contains(spoken)) news << spoken;
    }
    if (news.isEmpty() || !notice_->window()->isVisible()) return;
    notice_->Say(news.join(", "));
    withdraw_->start();
}

}  // namespace platform::qt
