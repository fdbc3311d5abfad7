// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace platform::qt {

// A label that shows a value: on one line, in its font while the value
// fits, else smaller down to a floor, else shortened in the middle. The whole value is what
// is copied (Ctrl+C, or "Copy" in the context menu); the tooltip and a screen reader give it
// whole where it is short, else its start, end and length. The mouse selects in it.
class ValueLabel : public QLabel {
    Q_OBJECT

  public:
    ValueLabel(QWidget* parent, int floorPixels);

    // A sunken panel around it.
    void SetBorder();

    // What it shows. struck: words that strike the value out (Label::Struck), which is drawn
    // struck through in italics inside a dashed outline, the words in its tooltip; empty: none.
    // dotted: words that qualify it (Label::Dotted), drawn as a dotted underline, the words in
    // its tooltip. Drawn as it was fitted last, until fitted again.
    void SetValue(const QString& value, const QString& struck, const QString& dotted,
                  const QString& toolTip);
    // Fits the value to the label's size as it is now, in `font` or smaller. room: pixels from
    // the left edge that the text may use, as where a neighbour begins within the label; -1
    // for all of it. roomHeight: pixels from the top edge up to a control drawn over the
    // label; -1 for all of it. Never more than the window shows of the label; fitted again as
    // that changes.
    void Fit(QFont font, int room = -1, int roomHeight = -1);
    const QString& Value() const { return value_; }
    QString SpokenValue() const;  // the value as the tooltip and a screen reader give it
    bool Shortened() const { return text() != value_; }
    int TextWidth() const;  // pixels the text may take: the room shown, less frame and indent
    // The selection where a part of a whole value is selected, else the whole value.
    QString CopiedText() const;
    // What a copy carries beside the value (see CopyNumber): the form's own words for it.
    void SetCopiedMark(const QString& mark) { copiedMark_ = mark; }
    void Copy() const;
    void CopyWhole() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void SetSelectable(bool selectable);
    QRect Box() const;  // inside the frame: where the marks and the focus are drawn

    int floorPixels_;
    QString value_;
    QString copiedMark_;
    QString toolTip_;
    QString struck_;
    QString dotted_;
    QFont font_;  // as last fitted in
    int room_ = -1;
    int roomHeight_ = -1;
    bool fitted_ = false;
    int shownWidth_ = 0;  // of the label, as last fitted
    int border_ = 0;      // the sunken panel's width in pixels; 0: none
};

}  // namespace platform::qt
