// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewfactory.h"

#include "buttonview.h"
#include "captionview.h"
#include "commandbutton.h"
#include "frame.h"
#include "frameview.h"
#include "graphicaloption.h"
#include "image.h"
#include "optionbutton.h"
#include "pictureview.h"
#include "pushbutton.h"
#include "textboxview.h"
#include "valueedit.h"
#include "valueview.h"
#include "windowkeys.h"

namespace platform::qt {
namespace {

// Turns a control into its view by double dispatch: MakeView hands it to the control's Accept,
// which calls the Visit overload for the control's own kind, and that overload leaves the new view
// in made.
class Maker final : public ControlVisitor {
  public:
    Maker(QWidget* parent, const ViewContext& context) : parent_(parent), context_(context) {}

    // The Undo and Redo of a value box's menu are the window's, as its keys are.
    void Visit(TextBox& box) override {
        made = std::make_unique<TextBoxView>(box, parent_, context_);
        // The Undo and Redo given to the box are the form's own key commands for those standard
        // keys, run through the context's dispatch; where the form binds neither, FormCommandFor
        // returns an empty function.
        static_cast<ValueEdit*>(made->Widget())
            ->SetHistory(FormCommandFor(box.Owner(), QKeySequence::Undo, context_.dispatch),
                         FormCommandFor(box.Owner(), QKeySequence::Redo, context_.dispatch));
    }
    void Visit(Label& label) override {
        // One Label type gets two views: a value shown on one line, with a spoken name built from
        // it, or a plain caption.
        if (label.look.showsValue) {
            made = std::make_unique<ValueView>(label, parent_, context_);
        } else {
            made = std::make_unique<CaptionView>(label, parent_, context_);
        }
    }
    void Visit(CommandButton& button) override {
        // Both button kinds share ButtonView and differ in the widget made for them, which parent_
        // owns as a Qt parent does, and in the fourth argument: null here, the option itself for
        // an option button.
        made = std::make_unique<ButtonView>(button, new PushButton(parent_), button.Caption(),
                                            nullptr, context_);
    }
    void Visit(OptionButton& option) override {
        made = std::make_unique<ButtonView>(option, new GraphicalOption(parent_), option.Caption(),
                                            &option, context_);
    }
    void Visit(Frame& frame) override {
        made = std::make_unique<FrameView>(frame, parent_, context_);
    }
    void Visit(Image& image) override {
        made = std::make_unique<PictureView>(image, parent_, context_);
    }

    std::unique_ptr<ControlView> made;

  private:
    QWidget* parent_;
    const ViewContext& context_;
};

}  // namespace

std::unique_ptr<ControlView> MakeView(Control& control, QWidget* parent,
                                      const ViewContext& context) {
    Maker maker(parent, context);
    control.Accept(maker);
    // made stays null if Accept reaches no Visit that sets it, and the caller gets that null.
    return std::move(maker.made);
}

}  // namespace platform::qt
