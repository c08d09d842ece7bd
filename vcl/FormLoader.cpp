#include "vcl/FormLoader.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vcl/Form.h"
#include "vcl/FormProperties.h"

namespace {

using Fault = std::optional<FormDescriptionError>;

class Loader {
public:
    explicit Loader(TForm& form) : form_(form) {}

    Fault Load(const FormObject& root) {
        const std::string formClass = form_.metaObject()->className();
        if (root.className != formClass) {
            return FormDescriptionError{root.line, "the description is of class " + root.className +
                                                       ", the form is " + formClass};
        }
        form_.setObjectName(String::fromStdString(root.name));
        controls_[root.name] = &form_;
        if (Fault fault = CreateChildren(root, form_)) {
            return fault;
        }
        if (Fault fault = BindComponents(root)) {
            return fault;
        }
        vcl::PropertyContext context{form_, [this](const std::string& name) -> QWidget* {
                                         auto found = controls_.find(name);
                                         return found == controls_.end() ? nullptr : found->second;
                                     }};
        if (Fault fault = ApplySettings(root, context)) {
            return fault;
        }
        form_.ArrangeControls();
        form_.ApplyTabOrder();
        return std::nullopt;
    }

private:
    // Creates every control first, so that settings may name controls described later.
    Fault CreateChildren(const FormObject& object, QWidget& widget) {
        for (const FormObject& child : object.children) {
            if (!vcl::CanHoldControls(widget)) {
                return FormDescriptionError{child.line, object.name + " (" + object.className +
                                                            ") cannot be the parent of " +
                                                            child.name};
            }
            QWidget* control = vcl::CreateControl(child.className, &widget);
            if (control == nullptr) {
                return FormDescriptionError{
                    child.line, "unknown class " + child.className + " of " + child.name};
            }
            control->setObjectName(String::fromStdString(child.name));
            controls_[child.name] = control;
            objects_.emplace_back(control, &child);
            if (Fault fault = CreateChildren(child, *control)) {
                return fault;
            }
        }
        return std::nullopt;
    }

    Fault ApplySettings(const FormObject& object, vcl::PropertyContext& context) {
        QWidget& widget = *controls_.at(object.name);
        for (const FormProperty& property : object.properties) {
            if (std::optional<std::string> fault = vcl::ApplyProperty(widget, property, context)) {
                return FormDescriptionError{property.line, object.name + ": " + *fault};
            }
        }
        for (const FormObject& child : object.children) {
            if (Fault fault = ApplySettings(child, context)) {
                return fault;
            }
        }
        return std::nullopt;
    }

    // Every control fills the form's component field of its name, and every field is filled.
    Fault BindComponents(const FormObject& root) {
        const std::string formClass = form_.metaObject()->className();
        auto& declared = form_.ComponentSlots();
        for (const auto& [control, object] : objects_) {
            auto slot = std::find_if(declared.begin(), declared.end(), [object](const auto& s) {
                return s.name == String::fromStdString(object->name);
            });
            if (slot == declared.end()) {
                return FormDescriptionError{object->line,
                                            formClass + " declares no component " + object->name};
            }
            if (!slot->bind(control)) {
                return FormDescriptionError{object->line, formClass + " declares " + object->name +
                                                              " as " + slot->className + ", not " +
                                                              object->className};
            }
            slot->bound = true;
        }
        for (const auto& slot : declared) {
            if (!slot.bound) {
                return FormDescriptionError{root.line, "component " + slot.name.toStdString() +
                                                           " of " + formClass +
                                                           " is not described"};
            }
        }
        return std::nullopt;
    }

    TForm& form_;
    std::map<std::string, QWidget*> controls_;
    std::vector<std::pair<QWidget*, const FormObject*>> objects_;  // in creation order
};

}  // namespace

std::optional<FormDescriptionError> LoadForm(TForm& form, std::string_view description) {
    ParseResult parsed = ParseFormDescription(description);
    if (!parsed.Ok()) {
        return parsed.Error();
    }
    return Loader(form).Load(parsed.Root());
}
