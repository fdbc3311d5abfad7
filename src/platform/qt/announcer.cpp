// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QStringList>

#include "accessibility.h"
#include "label.h"

namespace platform::qt {

Announcer::Announcer(const Form& form, QWidget* host) : notice_(new QWidget(host)) {
    for (const auto& control : form.Controls()) {
        if (control->look.announced) {
            heard_.emplace_back(control.get(), static_cast<const Label&>(*control).Caption());
        }
    }
    MarkAsNotice(notice_);
    notice_->setGeometry(0, 0, 1, 1);  // draws nothing; a screen reader reads it last
    notice_->raise();
}

void Announcer::Update() {
    QStringList news;
    for (auto& [control, heard] : heard_) {
        const std::string& caption = static_cast<const Label&>(*control).Caption();
        if (caption == heard) continue;
        heard = caption;
        if (!control->Visible()) continue;  // a hidden memory display is no news
        news << QString::fromStdString(control->look.accessibleDescription + " " + caption);
    }
    if (news.isEmpty() || !notice_->window()->isVisible()) return;
    notice_->setAccessibleName(news.join(", "));
    notice_->hide();
    notice_->show();
    if (listener) listener(notice_->accessibleName());
}

}  // namespace platform::qt
