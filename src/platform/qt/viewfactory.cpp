// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewfactory.h"

#include "buttonview.h"
#include "captionview.h"
#include "commandbutton.h"
#include "frameview.h"
#include "operatorbutton.h"
#include "optionbutton.h"
#include "pictureview.h"
#include "pushbutton.h"
#include "textboxview.h"
#include "valueview.h"

namespace platform::qt {
namespace {

std::unique_ptr<ControlView> Make(Control& control, QWidget* parent, const ViewContext& context) {
    switch (control.GetKind()) {
        case Kind::TextBox:
            return std::make_unique<TextBoxView>(static_cast<TextBox&>(control), parent, context);
        case Kind::Label: {
            auto& label = static_cast<Label&>(control);
            if (control.look.showsValue) return std::make_unique<ValueView>(label, parent, context);
            return std::make_unique<CaptionView>(label, parent, context);
        }
        case Kind::CommandButton: {
            auto& button = static_cast<CommandButton&>(control);
            return std::make_unique<ButtonView>(button, new PushButton(parent), button.Caption(),
                                                nullptr, context);
        }
        case Kind::OptionButton: {
            auto& option = static_cast<OptionButton&>(control);
            return std::make_unique<ButtonView>(option, new OperatorButton(parent),
                                                option.Caption(), &option, context);
        }
        case Kind::Frame:
            return std::make_unique<FrameView>(control, parent, context);
        case Kind::Image:
            return std::make_unique<PictureView>(static_cast<Image&>(control), parent, context);
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<ControlView> MakeView(Control& control, QWidget* parent,
                                      const ViewContext& context) {
    return Make(control, parent, context);
}

int Layer(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::Image:
            return 0;
        case Kind::TextBox:
        case Kind::Frame:
            return 1;
        case Kind::CommandButton:
        case Kind::OptionButton:
            return 2;
    }
    return 0;
}

bool GroupsOnWindow(Kind kind) { return kind == Kind::OptionButton; }

}  // namespace platform::qt
