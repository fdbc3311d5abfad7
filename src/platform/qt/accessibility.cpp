// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "operatorbutton.h"
#include "pushbutton.h"
#include "valuelabel.h"

namespace platform::qt {
namespace {

const char* const kGroupProperty = "quarnelGroup";
const char* const kNoticeProperty = "quarnelNotice";

class ValueAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ValueAccessible(ValueLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name) return widget()->accessibleName();
        return QAccessibleWidget::text(type);
    }

    // The whole value, however the label has to draw it.
    QString text(int start, int end) const override { return Value().mid(start, end - start); }
    int characterCount() const override { return int(Value().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    const QString& Value() const { return static_cast<ValueLabel*>(widget())->Value(); }
};

class ButtonAccessible : public QAccessibleWidget {
  public:
    explicit ButtonAccessible(PushButton* button)
        : QAccessibleWidget(
              button, button->isCheckable() ? QAccessible::RadioButton : QAccessible::Button) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Button()->text();
        }
        return QAccessibleWidget::text(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (Button()->isCheckable()) {
            state.checkable = true;
            state.checked = Button()->isChecked();
        }
        if (Button()->isDown()) state.pressed = true;
        return state;
    }
    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (Button()->isCheckable()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() || name == toggleAction()) {
            if (Button()->isEnabled() && Button()->isVisible()) Button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    PushButton* Button() const { return static_cast<PushButton*>(widget()); }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* label = dynamic_cast<ValueLabel*>(object)) return new ValueAccessible(label);
    if (auto* button = dynamic_cast<PushButton*>(object)) return new ButtonAccessible(button);
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (object->property(kGroupProperty).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    if (object->property(kNoticeProperty).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

void MarkAsGroup(QWidget* container) { container->setProperty(kGroupProperty, true); }

void MarkAsNotice(QWidget* notice) { notice->setProperty(kNoticeProperty, true); }

}  // namespace platform::qt
