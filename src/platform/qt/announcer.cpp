// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QStringList>

#include "accessibility.h"
#include "label.h"
#include "qtstrings.h"
#include "textfit.h"

namespace platform::qt {
namespace {

const std::string& CaptionOf(const Control& control) {
    return static_cast<const Label&>(control).Caption();
}

}  // namespace

Announcer::Announcer(const Form& form, QWidget* host, std::function<bool(const Control&)> inReach)
    : inReach_(std::move(inReach)), notice_(new QWidget(host)) {
    for (const auto& control : form.Controls()) {
        // Only a label's caption is news; news of another kind of control would need its text.
        if (control->meaning.changesAreNews && control->GetKind() == Kind::Label) {
            heard_.emplace_back(control.get(), CaptionOf(*control));
        }
    }
    MarkAsNotice(notice_);
    notice_->setGeometry(0, 0, 1, 1);  // draws nothing; a screen reader reads it last
    notice_->raise();
}

void Announcer::Update() {
    QStringList news;
    for (auto& [control, heard] : heard_) {
        const std::string& caption = CaptionOf(*control);
        if (caption == heard) continue;
        heard = caption;
        // A hidden memory display, or an answer out of the window, is no news.
        if (!control->Visible() || !inReach_(*control)) continue;
        news << ToQString(control->meaning.accessibleDescription) + " " +
                    SpokenValue(ToQString(caption));
    }
    if (news.isEmpty() || !notice_->window()->isVisible()) return;
    notice_->setAccessibleName(news.join(", "));
    notice_->hide();
    notice_->show();
}

}  // namespace platform::qt
