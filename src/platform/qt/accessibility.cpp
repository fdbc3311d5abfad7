// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "accessiblemarks.h"
#include "pushbutton.h"
#include "textboxaccessible.h"
#include "valuelabel.h"

namespace platform::qt {
namespace {

// A control's widget under the rule of reach: out of reach it reports itself not showing.
class ReachAccessible : public QAccessibleWidget {
  public:
    ReachAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // Starts from Qt's widget state and adds the out-of-reach marks; a widget with no bound reach
    // keeps Qt's state unchanged.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        MarkOutOfReach(widget(), state);
        return state;
    }
};

// Accessible for a ValueLabel: static text that also answers the text interface, read-only, with
// every offset taken over the string Read() returns.
class ValueAccessible : public ReachAccessible, public QAccessibleTextInterface {
  public:
    explicit ValueAccessible(ValueLabel* label) : ReachAccessible(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Hands out the text interface from this object itself; any other interface type falls
        // back to the widget's own.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return ReachAccessible::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override {
        // The Name is exactly the accessible name, empty or not; the label's value is reached only
        // through the text interface.
        if (type == QAccessible::Name) return widget()->accessibleName();
        return ReachAccessible::text(type);
    }

    // What a review of the window reads: the value with what it is and the words on it (its
    // name), however the label has to draw it.
    QString text(int start, int end) const override { return Read().mid(start, end - start); }
    // Counts the same string that text(start, end) slices, so the offsets given out agree with the
    // text read.
    int characterCount() const override { return int(Read().size()); }
    // No selection and a caret fixed at zero; the setters below do nothing, so the value cannot be
    // changed through this interface.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    // No character is found at any point, in line with the empty rectangle characterRect gives.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // A single run covering the whole text, with no attributes in it.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    // The accessible name when one is set, else the label's own Value(): a label named "Answer:
    // 42" reads that, while an unnamed one reads its bare value.
    QString Read() const {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? static_cast<ValueLabel*>(widget())->Value() : name;
    }
};

// A caption or a picture: a label of Qt's own, under the rule of reach.
class CaptionAccessible : public ReachAccessible {
  public:
    // The role is Graphic where the label holds a pixmap, else StaticText; it is fixed when the
    // accessible is made.
    explicit CaptionAccessible(QLabel* label)
        : ReachAccessible(
              label, label->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic) {}

    QString text(QAccessible::Text type) const override {
        // Without an accessible name, the label's own text names it.
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<QLabel*>(widget())->text();
        }
        return ReachAccessible::text(type);
    }
};

// A frame's group, under the rule of reach.
class GroupAccessible : public ReachAccessible {
  public:
    explicit GroupAccessible(QWidget* group) : ReachAccessible(group, QAccessible::Grouping) {}
};

// Accessible for a PushButton: a radio button where it is checkable, else a plain button, with the
// role fixed when made.
class ButtonAccessible : public ReachAccessible {
  public:
    explicit ButtonAccessible(PushButton* button)
        : ReachAccessible(button,
                          button->isCheckable() ? QAccessible::RadioButton : QAccessible::Button) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Button()->text();
        }
        return ReachAccessible::text(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = ReachAccessible::state();
        // Only a checkable button reports checkable and checked state.
        if (Button()->isCheckable()) {
            state.checkable = true;
            state.checked = Button()->isChecked();
        }
        if (Button()->isDown()) state.pressed = true;
        return state;
    }
    QStringList actionNames() const override {
        // Press always comes first, toggle follows for a checkable button, then Qt's own widget
        // actions.
        QStringList names{pressAction()};
        if (Button()->isCheckable()) names << toggleAction();
        return names + ReachAccessible::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() || name == toggleAction()) {
            // Press and toggle both click; a button that is disabled, hidden or out of reach
            // ignores them, while any other action name goes to Qt's handling.
            if (Button()->isEnabled() && Button()->isVisible() && IsInReach(Button())) {
                Button()->click();
            }
            return;
        }
        ReachAccessible::doAction(name);
    }
    // No key binding is reported for any action.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // The cast holds because Factory makes this accessible only for a PushButton.
    PushButton* Button() const { return static_cast<PushButton*>(widget()); }
};

// A container whose children are read in an order of their own.
class ReadingOrderAccessible : public QAccessibleWidget {
  public:
    explicit ReadingOrderAccessible(QWidget* container) : QAccessibleWidget(container) {}

    // Count, child and index all come from the same Children() list, rebuilt on each call, so they
    // agree with each other.
    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = Children();
        // An index out of range gives nullptr.
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        // A child that is not a widget, or not in the list, gives -1 from indexOf.
        return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

  private:
    // What Qt would list (a container's widgets, in stacking order), in reading order, less
    // those read as part of another.
    QWidgetList Children() const {
        // Widgets that are windows of their own, and those marked unread, are left out.
        QWidgetList stacked;
        for (QObject* child : widget()->children()) {
            auto* childWidget = qobject_cast<QWidget*>(child);
            if (childWidget != nullptr && !childWidget->isWindow() &&
                !childWidget->property(kUnreadProperty).toBool()) {
                stacked.append(childWidget);
            }
        }
        QWidgetList read;
        const QVariantList order = widget()->property(kReadingOrderProperty).toList();
        // Listed widgets come first in listed order; an entry no longer among the children is
        // skipped, and one listed twice is read once. Example: order [C, A] over stacked [A, B, C]
        // gives [C, A, B].
        for (const QVariant& entry : order) {
            // Compared, never followed: a listed widget may be gone.
            const QObject* listed = entry.value<QObject*>();
            for (QWidget* child : stacked) {
                if (child == listed && !read.contains(child)) read.append(child);
            }
        }
        // Children not listed follow in stacking order.
        for (QWidget* child : stacked) {
            if (!read.contains(child)) read.append(child);
        }
        return read;
    }
};

// Checks in order: ValueLabel and PushButton by cast, then Qt's exact QLineEdit and QLabel types,
// then the marker properties; nullptr leaves the object to Qt's own accessibles.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* label = qobject_cast<ValueLabel*>(object)) return new ValueAccessible(label);
    if (auto* button = qobject_cast<PushButton*>(object)) return new ButtonAccessible(button);
    // qobject_cast gives nullptr for a null object, so the casts above need no check; from here
    // on, anything that is not a widget gets nothing.
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    // Exactly Qt's own classes, as the renderer makes them: not a tooltip's label, say.
    if (object->metaObject() == &QLineEdit::staticMetaObject) {
        return new TextBoxAccessible(static_cast<QLineEdit*>(object));
    }
    if (object->metaObject() == &QLabel::staticMetaObject) {
        return new CaptionAccessible(static_cast<QLabel*>(object));
    }
    auto* widget = static_cast<QWidget*>(object);
    // A widget carrying several marks gets the first that matches: group, then notice, then
    // dialog, then reading order.
    if (object->property(kGroupProperty).toBool()) return new GroupAccessible(widget);
    if (object->property(kNoticeProperty).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    if (object->property(kDialogProperty).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    }
    // isValid rather than toBool: any reading order that has been set, even an empty list, takes
    // this accessible.
    if (object->property(kReadingOrderProperty).isValid()) {
        return new ReadingOrderAccessible(widget);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    // Installs the factory once per process; any later call returns at once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace platform::qt
