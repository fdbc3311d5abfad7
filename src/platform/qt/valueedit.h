// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QRect>
#include <functional>

class QPainter;

namespace platform::qt {

// The line edit of a value box. What it copies or cuts is one of the calculator's own copies
// (see CopyNumber), and it tells a text that goes in from one of them from a text from outside.
// It keeps no history of its own: its undo and redo keys are left to the window, and the Undo
// and Redo of its menu run the window's (SetHistory). A box that is not being edited shows its text
// from the first character, with "…" where the box, or the window, cuts it; the box being edited
// scrolls with its caret and shows "…" where that cuts the text. The text itself stays whole,
// for the clipboard and assistive technology.
// (Without a meta-object of its own, it is a QLineEdit to the accessibility factory.)
class ValueEdit final : public QLineEdit {
  public:
    explicit ValueEdit(QWidget* parent);

    // What the Undo and Redo of its menu do.
    void SetHistory(std::function<void()> undo, std::function<void()> redo);

    // Whether the text going in now comes from the calculator itself: a paste or drop of one
    // of its own copies (or its own window system selection), a drag within it.
    bool OwnText() const { return ownText_; }
    // The mark that one of the calculator's own copies going in now carries (see OwnMark).
    const QString& OwnTextMark() const { return ownMark_; }

    bool event(QEvent* event) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Where the line edit draws its text: its contents, the band of the line within them, where
    // its text begins unscrolled, and where what the window shows of it ends.
    struct Line {
        QRect contents;
        QRect band;
        int textStart;
        int shownEnd;
    };
    void ClearUnderText(QPainter& painter, const QRect& area) const;
    void DrawStart(QPainter& painter, const Line& line, const QString& shown) const;
    void MarkCuts(QPainter& painter, const Line& line) const;
    template <class Act>
    void Own(bool own, Act act, const QString& mark = {});
    void PasteFrom(QClipboard::Mode mode);
    void CopyOrCut(bool cut);
    bool Edited() const;  // the window's focus is in it

    bool ownText_ = false;
    QString ownMark_;
    std::function<void()> undo_;
    std::function<void()> redo_;
};

}  // namespace platform::qt
