// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace platform::qt {

// A notification object that draws nothing: a screen reader reads its name each time it is
// shown to assistive technology.
class Notice : public QWidget {
    Q_OBJECT

  public:
    explicit Notice(QWidget* parent);

    // Shows it anew, named `news`.
    void Say(const QString& news);
    // Hides it, nameless, so that a review of the window finds no old news.
    void Withdraw();

  signals:
    void Said(const QString& news);
};

}  // namespace platform::qt
