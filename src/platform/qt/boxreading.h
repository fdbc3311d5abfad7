// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <string>

class QLabel;
class QLineEdit;

namespace platform::qt {

// What a value box reads its text as, at the box's foot: its reading hint ("= 12.5"; to
// assistive technology "Read as 12.5"), else its footnote (in the user's language where it has
// a translation), shortened only where it must be and whole in the box's tooltip. The box's
// text moves up, or aside, to make room, and keeps clear of a control drawn over the box.
class BoxReading {
  public:
    // `textContext`: where the footnotes' translations are found.
    BoxReading(QLineEdit& edit, QFont font, std::string textContext);

    // Shows the box's hint or footnote; true where either changed.
    bool Show(const std::string& hint, const std::string& footnote);
    void Refit();  // the line follows the box's size
    void Place();  // under the text, or over it where a control covers the box's foot

  private:
    int Width() const;  // the room of the line under the text

    static constexpr int kInset = 3;  // pixels between the line and the box's edges

    QLineEdit& edit_;
    QLabel* line_;
    const std::string textContext_;
    std::string hint_;          // the box's reading hint, as last shown
    std::string footnote_;      // the box's footnote, as last shown
    QString description_;       // the box's own description, in the user's language
    const QString addition_;    // "%1: %2", as the language punctuates it
    const QString readAsSaid_;  // "Read as %1", translated once
};

}  // namespace platform::qt
