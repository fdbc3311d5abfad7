// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include "label.h"

namespace platform::qt {

Announcer::Announcer(const Form& form) : form_(form) {
    for (const auto& control : form.Controls()) {
        if (control->look.announced) {
            heard_.emplace_back(control.get(), static_cast<const Label&>(*control).Caption());
        }
    }
}

void Announcer::Update(QWidget* focused) {
    QStringList news;
    for (auto& [control, heard] : heard_) {
        const std::string& caption = static_cast<const Label&>(*control).Caption();
        if (caption == heard) continue;
        heard = caption;
        if (!control->Visible()) continue;  // a hidden memory display is no news
        news << QString::fromStdString(control->look.accessibleDescription + " " + caption);
    }
    if (news.isEmpty() || focused == nullptr) return;
    if (focused != speaker_) {
        Restore();
        speaker_ = focused;
        ownDescription_ = focused->accessibleDescription();
        // Once focus has moved on: the focus event reaches the screen reader first.
        focusWatch_ = QObject::connect(
            qApp, &QApplication::focusChanged, focused,
            [this, focused] { QTimer::singleShot(0, focused, [this] { Restore(); }); },
            Qt::SingleShotConnection);
    }
    focused->setAccessibleDescription(news.join(", "));
    if (listener) listener(focused, news.join(", "));
}

void Announcer::Restore() {
    QObject::disconnect(focusWatch_);
    if (speaker_ != nullptr) speaker_->setAccessibleDescription(ownDescription_);
    speaker_ = nullptr;
}

}  // namespace platform::qt
