// The settings that form descriptions may give each class of control, and how they apply.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "vcl/FormDescription.h"

class TForm;

namespace vcl {

// Looks up another control of the form by name, for settings that name one (FocusControl).
using ControlLookup = std::function<QWidget*(const std::string& name)>;

// Where a setting that needs the whole form (a handler, another control) finds it.
struct PropertyContext {
    TForm& form;
    ControlLookup findControl;
};

// Applies one setting to a control or to the form itself; returns the fault's message, without
// its line, when the class has no such setting or the value does not fit it.
std::optional<std::string> ApplyProperty(QWidget& target, const FormProperty& property,
                                         PropertyContext& context);

// Creates a control of the named class under parent, or nullptr for an unknown class.
QWidget* CreateControl(const std::string& className, QWidget* parent);

// Whether a control of this widget's class can hold other controls.
bool CanHoldControls(const QWidget& widget);

}  // namespace vcl
