// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace platform::qt {

// Why the form refused the user's last action (Form::SayBeside), in words beside the widget of the
// control it was refused at: a note in the tooltip's colours over the client area, in the free
// place nearest that widget, over nothing a person may click or read. It shows while the form
// refuses and the control is in sight, takes no click, and the next key, click or change ends it.
class RefusalNote {
  public:
    // `said`: how many refusals the form has said before (Form::TimesSaid).
    RefusalNote(QWidget* client, int said);

    // After each sync, and as the client changes size: the refusal as the form holds it now,
    // its words asked for only where they are news.
    void Show(const QWidget& beside, int refusals, const std::function<QString()>& words);
    void Hide();

  private:
    void PlaceBeside(const QWidget& widget);
    std::vector<QRect> Occupied() const;
    static std::optional<QRect> FreePlace(const QRect& control, const QRect& client,
                                          const std::vector<QRect>& occupied, QSize size);

    QWidget* client_;
    QLabel* note_;
    int said_;  // the form's count of refusals, as last shown
};

}  // namespace platform::qt
