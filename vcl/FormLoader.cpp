/*
 * Turns the text of a form description into live controls on an existing TForm, using Qt's
 * meta-object system to find properties, signals and handlers by name. LoadForm parses the text
 * and hands the tree to a Loader, which creates the controls, binds them to the form's component
 * properties, applies the settings and finally links the tab order. The later phases read the maps
 * and lists that the earlier ones fill, so their order is fixed. Settings that need rules of their
 * own come from two tables; the rest are written as meta-properties. The first fault ends the load
 * and is returned with its line.
 */
#include "vcl/FormLoader.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <algorithm>
#include <cctype>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "vcl/Button.h"
#include "vcl/Colors.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/SpinEdit.h"

namespace vcl {
namespace {

using Kind = FormValue::Kind;
using Fault = std::optional<std::string>;

// Gives every control class a creator of one signature, so that the class table can hold plain
// function pointers. The new control is a child of parent, which deletes it under Qt's ownership
// rules.
template <class T>
QWidget* Make(QWidget* parent) {
    return new T(parent);
}

// One class that a description may name. holdsControls says whether objects may be nested in it;
// Create turns nested objects down where it is false.
struct ControlClass {
    const char* name;
    QWidget* (*create)(QWidget* parent);
    bool holdsControls;
};

constexpr ControlClass kControlClasses[] = {
    {"TPanel", Make<TPanel>, true},
    {"TLabel", Make<TLabel>, false},
    {"TButton", Make<TButton>, false},
    {"TSpinEdit", Make<TSpinEdit>, false},
};

// No fault when ok, else the message.
Fault Unless(bool ok, std::string message) {
    return ok ? Fault() : Fault(std::move(message));
}

// Writes color only when the name is known, so after a fault the caller's colour is what it was.
Fault Colour(const FormValue& v, TColor& color) {
    const std::optional<TColor> named = ColorFromName(v.text);
    if (!named) {
        return "unknown colour \"" + v.text + "\"";
    }
    color = *named;
    return std::nullopt;
}

// The kind of value a property takes: an int, a string, a bool, or a control named by its name.
std::optional<Kind> KindOf(const QMetaProperty& property) {
    // Types outside these cases give no kind, and Apply then reports the property as unknown. A
    // new property type needs a case here and a matching one in the switch of Apply.
    switch (property.metaType().id()) {
        case QMetaType::Int:
            return Kind::Integer;
        case QMetaType::QString:
            return Kind::String;
        case QMetaType::Bool:
            return Kind::Boolean;
        default:
            if (property.metaType().flags() & QMetaType::PointerToQObject) {
                return Kind::Identifier;
            }
            return std::nullopt;
    }
}

// What the settings that no property says need of the form being loaded.
struct Context {
    TForm& form;
    // Refers to the loader's own map, so an entry made by a setting outlives this short-lived
    // context.
    std::map<QWidget*, int>& tabOrders;  // the TabOrder settings, applied once all are known
};

// What a setting that no property says does to a control or to the form.
struct Special {
    const char* name;
    Kind kind;
    // A plain function pointer, so the lambdas in the tables must capture nothing; what they need
    // reaches them through context. Apply has checked the value's kind before the call, so the
    // function reads the matching field without a check.
    Fault (*apply)(Context& context, QWidget& target, const FormValue& value);
};

Fault Size(QWidget& w, const FormValue& v, bool width) {
    if (v.integer < 0) {
        return std::string(width ? "Width" : "Height") + " must not be negative";
    }
    // Changes one dimension and keeps the other, so Width and Height may be written in either
    // order.
    w.resize(width ? v.integer : w.width(), width ? w.height() : v.integer);
    return std::nullopt;
}

template <class Change>
Fault EditFont(TForm& form, const FormValue& v, Change change) {
    TFont font = form.Font();
    Fault fault = change(font, v);
    if (!fault) {
        form.SetFont(font);
    }
    return fault;
}

constexpr Special kControlSpecials[] = {
    {"Left", Kind::Integer,
     [](Context&, QWidget& w, const FormValue& v) -> Fault {
         w.move(v.integer, w.y());
         return std::nullopt;
     }},
    {"Top", Kind::Integer,
     [](Context&, QWidget& w, const FormValue& v) -> Fault {
         w.move(w.x(), v.integer);
         return std::nullopt;
     }},
    {"Width", Kind::Integer,
     [](Context&, QWidget& w, const FormValue& v) { return Size(w, v, true); }},
    {"Height", Kind::Integer,
     [](Context&, QWidget& w, const FormValue& v) { return Size(w, v, false); }},
    {"TabOrder", Kind::Integer,
     [](Context& l, QWidget& w, const FormValue& v) -> Fault {
         if (v.integer < 0) {
             return "TabOrder must not be negative";
         }
         // Only noted here: the order can be linked only when the numbers of all siblings are
         // known, which is after ApplySettings has gone through the tree.
         l.tabOrders[&w] = v.integer;
         return std::nullopt;
     }},
    {"Align", Kind::Identifier,
     [](Context& l, QWidget& w, const FormValue& v) -> Fault {
         auto* panel = qobject_cast<TPanel*>(&w);
         if (panel == nullptr) {
             return std::string(w.metaObject()->className()) + " cannot be aligned";
         }
         if (v.text != "alNone" && v.text != "alRight") {
             return "unknown alignment \"" + v.text + "\" (alNone or alRight)";
         }
         // TForm::ArrangeControls looks for right-aligned panels among the form's direct children
         // only, so a panel nested in another one would never be placed.
         if (v.text == "alRight" && w.parentWidget() != &l.form) {
             return "alRight is supported for panels on the form itself";
         }
         // From here on TForm::ArrangeControls decides the panel's position and height, and of its
         // bounds only the width counts. On a form 400 wide, panels 100 and 50 wide, created in
         // that order, land at x = 300 and x = 250.
         panel->SetAlign(v.text == "alRight" ? alRight : alNone);
         return std::nullopt;
     }},
};

constexpr Special kFormSpecials[] = {
    {"Color", Kind::Identifier,
     [](Context& l, QWidget&, const FormValue& v) {
         TColor color = clBtnFace;
         Fault fault = Colour(v, color);
         if (!fault) {
             l.form.SetColor(color);
         }
         return fault;
     }},
    {"Font.Name", Kind::String,
     [](Context& l, QWidget&, const FormValue& v) {
         return EditFont(l.form, v, [](TFont& font, const FormValue& name) -> Fault {
             font.Name = QString::fromStdString(name.text);
             return std::nullopt;
         });
     }},
    {"Font.Height", Kind::Integer,
     [](Context& l, QWidget&, const FormValue& v) {
         return EditFont(l.form, v, [](TFont& font, const FormValue& height) -> Fault {
             // Zero is refused because TFont::ToQFont would replace it with 11 pixels. The sign
             // makes no difference to the size there: -11 and 11 both give 11 pixels.
             if (height.integer == 0 || height.integer < -1000 || height.integer > 1000) {
                 return "Font.Height must be a non-zero pixel height";
             }
             font.Height = height.integer;
             return std::nullopt;
         });
     }},
    {"Font.Color", Kind::Identifier,
     [](Context& l, QWidget&, const FormValue& v) {
         return EditFont(l.form, v, [](TFont& font, const FormValue& name) {
             return Colour(name, font.Color);
         });
     }},
    // Texts are Unicode: the default character set is the only one there is to ask for.
    {"Font.Charset", Kind::Identifier,
     [](Context&, QWidget&, const FormValue& v) {
         return Unless(v.text == "DEFAULT_CHARSET",
                       "unsupported character set \"" + v.text + "\" (DEFAULT_CHARSET)");
     }},
    {"Font.Style", Kind::Set,
     [](Context&, QWidget&, const FormValue& v) {
         return v.set.empty()
                    ? Fault()
                    : "unsupported font style \"" + v.set.front() + "\" (only [] is supported)";
     }},
    // Coordinates are device pixels; the form is not scaled to other resolutions.
    {"PixelsPerInch", Kind::Integer,
     [](Context&, QWidget&, const FormValue& v) {
         return Unless(v.integer == 96,
                       "PixelsPerInch must be 96: forms are laid out in device pixels");
     }},
    // The designed height of a line of text in the form's font: any positive height is
    // taken and kept for reference only, since the text height follows from the font.
    {"TextHeight", Kind::Integer,
     [](Context&, QWidget&, const FormValue& v) {
         return Unless(v.integer >= 1, "TextHeight must be positive");
     }},
    // OnCreate always runs once the whole form is built.
    {"OldCreateOrder", Kind::Boolean,
     [](Context&, QWidget&, const FormValue& v) {
         return Unless(!v.boolean, "OldCreateOrder = True is not supported");
     }},
};

class Loader {
public:
    explicit Loader(TForm& form) : form_(form) {}

    std::optional<FormDescriptionError> Load(const FormObject& root) {
        // The class name of the object's actual type, not TForm, so a description loads only into
        // the form class that its header names.
        const std::string formClass = form_.metaObject()->className();
        if (root.className != formClass) {
            return FormDescriptionError{root.line, "the description is of class " + root.className +
                                                       ", the form is " + formClass};
        }
        form_.setObjectName(QString::fromStdString(root.name));
        // The form is entered under its own name too, because ApplySettings looks up the root
        // object in the same way as the controls.
        controls_[root.name] = &form_;
        std::optional<FormDescriptionError> fault = Create(root, form_, true);
        if (!fault) {
            // Components are bound before any setting is applied. If a setting makes a control
            // emit a signal that is already connected, the handler finds the form's component
            // properties filled.
            fault = BindComponents(root);
        }
        if (!fault) {
            fault = ApplySettings(root);
        }
        if (fault) {
            return fault;
        }
        std::vector<QWidget*> chain;
        TabChain(&form_, chain);
        // Links neighbours from front to back: a chain A, B, C gives the pairs (A, B) and (B, C).
        // With fewer than two entries nothing is linked.
        for (std::size_t i = 1; i < chain.size(); ++i) {
            QWidget::setTabOrder(chain[i - 1], chain[i]);
        }
        return std::nullopt;
    }

private:
    // Creates every control first, so that settings may name controls described later.
    std::optional<FormDescriptionError> Create(const FormObject& object, QWidget& widget,
                                               bool holdsControls) {
        for (const FormObject& child : object.children) {
            // Checked inside the loop, so a class that cannot hold controls is fine as long as
            // nothing is nested in it.
            if (!holdsControls) {
                return FormDescriptionError{child.line, object.name + " (" + object.className +
                                                            ") cannot be the parent of " +
                                                            child.name};
            }
            const auto* type =
                std::find_if(std::begin(kControlClasses), std::end(kControlClasses),
                             [&child](const ControlClass& c) { return child.className == c.name; });
            if (type == std::end(kControlClasses)) {
                return FormDescriptionError{
                    child.line, "unknown class " + child.className + " of " + child.name};
            }
            QWidget* control = type->create(&widget);
            control->setObjectName(QString::fromStdString(child.name));
            controls_[child.name] = control;
            // Recorded before the recursion, so a parent stands ahead of its children and siblings
            // keep their written order. The entry points into the parsed tree.
            created_.emplace_back(control, &child);
            if (auto fault = Create(child, *control, type->holdsControls)) {
                return fault;
            }
        }
        return std::nullopt;
    }

    // The form's own properties that point to a control are its components.
    bool IsComponent(int index) const {
        // Indexes below TForm's property count belong to TForm and its bases. The comparison also
        // turns away the -1 of a name that was not found, before property(index) is asked for.
        return index >= TForm::staticMetaObject.propertyCount() &&
               (form_.metaObject()->property(index).metaType().flags() &
                QMetaType::PointerToQObject);
    }

    // Checks both directions: each described control needs a component property of a fitting
    // class, and each component property must end up with a control.
    std::optional<FormDescriptionError> BindComponents(const FormObject& root) {
        const QMetaObject& meta = *form_.metaObject();
        const std::string formClass = meta.className();
        for (const auto& [control, object] : created_) {
            const int index = meta.indexOfProperty(object->name.c_str());
            if (!IsComponent(index)) {
                return FormDescriptionError{object->line,
                                            formClass + " declares no component " + object->name};
            }
            const QMetaProperty property = meta.property(index);
            const QMetaObject* declared = property.metaType().metaObject();
            if (!control->metaObject()->inherits(declared)) {
                return FormDescriptionError{object->line, formClass + " declares " + object->name +
                                                              " as " + declared->className() +
                                                              ", not " + object->className};
            }
            QObject* pointer = control;
            // The variant copies the pointer from the address given and carries the property's own
            // pointer type, so the write needs no conversion.
            property.write(&form_, QVariant(property.metaType(), &pointer));
        }
        for (int index = 0; index < meta.propertyCount(); ++index) {
            if (IsComponent(index) &&
                meta.property(index).read(&form_).value<QObject*>() == nullptr) {
                // A missing component has no line of its own, so the fault points to the header of
                // the root object.
                return FormDescriptionError{
                    root.line, "component " + std::string(meta.property(index).name()) + " of " +
                                   formClass + " is not described"};
            }
        }
        return std::nullopt;
    }

    // Applies an object's own settings in written order, then those of its children, even where a
    // child is written before a property. Create has entered every object in controls_, so the
    // lookup cannot miss.
    std::optional<FormDescriptionError> ApplySettings(const FormObject& object) {
        QWidget& widget = *controls_.at(object.name);
        for (const FormProperty& property : object.properties) {
            if (Fault fault = Apply(widget, property)) {
                return FormDescriptionError{property.line, object.name + ": " + *fault};
            }
        }
        for (const FormObject& child : object.children) {
            if (auto fault = ApplySettings(child)) {
                return fault;
            }
        }
        return std::nullopt;
    }

    // Tries three meanings in turn: an entry of the special table, a signal whose name starts with
    // "On", then a writable meta-property. A special entry therefore wins over a property of the
    // same name.
    Fault Apply(QWidget& target, const FormProperty& setting) {
        const std::string& name = setting.name;
        const FormValue& value = setting.value;
        const std::string className = target.metaObject()->className();
        const auto takes = [&](Kind kind) -> Fault {
            if (value.kind == kind) {
                return std::nullopt;
            }
            // For example "Left of TPanel takes integer, not string".
            return name + " of " + className + " takes " + KindName(kind) + ", not " +
                   KindName(value.kind);
        };
        const bool isForm = &target == &form_;
        // The two tables are arrays of different lengths and so of different types; spans give
        // both branches one type.
        const auto& specials = isForm ? std::span<const Special>(kFormSpecials)
                                      : std::span<const Special>(kControlSpecials);
        for (const Special& special : specials) {
            if (name == special.name) {
                Fault fault = takes(special.kind);
                Context context{form_, tabOrders_};
                return fault ? fault : special.apply(context, target, value);
            }
        }
        if (name.starts_with("On")) {
            // Only signals without parameters match: OnClick is looked up as "OnClick()". A name
            // that matches none goes on to the property lookup.
            const int signal = target.metaObject()->indexOfSignal((name + "()").c_str());
            if (signal >= 0) {
                if (Fault fault = takes(Kind::Identifier)) {
                    return fault;
                }
                return Connect(target, signal, value.text);
            }
        }
        // Settings are the classic, capitalised names: not Qt's own properties, nor a component.
        const int index = target.metaObject()->indexOfProperty(name.c_str());
        if (index < 0 || !std::isupper(static_cast<unsigned char>(name[0])) ||
            (isForm && IsComponent(index)) || !target.metaObject()->property(index).isWritable()) {
            return "unknown property \"" + name + "\" of " + className;
        }
        const QMetaProperty property = target.metaObject()->property(index);
        const std::optional<Kind> kind = KindOf(property);
        if (!kind) {
            return "unknown property \"" + name + "\" of " + className;
        }
        if (Fault fault = takes(*kind)) {
            return fault;
        }
        QVariant written;
        switch (*kind) {
            case Kind::Integer:
                written = value.integer;
                break;
            case Kind::String:
                written = QString::fromStdString(value.text);
                break;
            case Kind::Boolean:
                written = value.boolean;
                break;
            default: {
                // Every control exists by now, so the name may belong to one described further
                // down.
                const auto found = controls_.find(value.text);
                if (found == controls_.end()) {
                    return name + " names no control \"" + value.text + "\"";
                }
                QObject* control = found->second;
                if (!control->metaObject()->inherits(property.metaType().metaObject())) {
                    return name + " must name a " + property.metaType().metaObject()->className();
                }
                return property.write(&target, QVariant(property.metaType(), &control))
                           ? Fault()
                           : name + " of " + className + " refuses \"" + value.text + "\"";
            }
        }
        // Reads the value back because a setter may adjust what it is given. If one limits 200 to
        // 100, the comparison fails and the setting is reported as refused rather than silently
        // changed.
        if (!property.write(&target, written) || property.read(&target) != written) {
            return name + " of " + className + " refuses " +
                   (value.kind == Kind::String ? QuoteForMessage(value.text)
                                               : written.toString().toStdString());
        }
        return std::nullopt;
    }

    // Connects the target's signal to the handler of that name, a slot of the form's own class.
    Fault Connect(QWidget& target, int signal, const std::string& handler) {
        const QMetaObject& meta = *form_.metaObject();
        const int slot = meta.indexOfMethod((handler + "()").c_str());
        // Methods of TForm and its bases have the lower indexes, and an unknown name gives -1. One
        // comparison turns both away, so a description cannot connect a signal to an inherited
        // slot such as QWidget's close().
        if (slot < TForm::staticMetaObject.methodCount()) {
            return std::string(meta.className()) + " has no handler named \"" + handler + "\"";
        }
        QObject::connect(&target, target.metaObject()->method(signal), &form_, meta.method(slot));
        return std::nullopt;
    }

    // The keyboard order: the controls of one parent by TabOrder, each followed by its own.
    void TabChain(QWidget* parent, std::vector<QWidget*>& chain) {
        std::vector<QWidget*> ordered;
        for (const auto& [control, object] : created_) {
            // A control without a TabOrder setting is passed over together with everything inside
            // it, since the recursion only enters controls collected here.
            if (control->parentWidget() == parent && tabOrders_.contains(control)) {
                ordered.push_back(control);
            }
        }
        // The sort is stable, so controls with equal TabOrder keep their creation order.
        std::stable_sort(ordered.begin(), ordered.end(), [this](QWidget* a, QWidget* b) {
            return tabOrders_.at(a) < tabOrders_.at(b);
        });
        for (QWidget* control : ordered) {
            // A control that takes no Tab focus stays out of the chain, but its children are still
            // visited. If such a panel has TabOrder 0 and holds two buttons, both come before a
            // sibling with TabOrder 1.
            if (control->focusPolicy() & Qt::TabFocus) {
                chain.push_back(control);
            }
            TabChain(control, chain);
        }
    }

    TForm& form_;
    std::map<std::string, QWidget*> controls_;
    // The objects belong to the parsed tree, which must outlive the loader.
    std::vector<std::pair<QWidget*, const FormObject*>> created_;  // in creation order
    std::map<QWidget*, int> tabOrders_;
};

}  // namespace

// Returns nothing on success. A parse fault is returned before the form is touched; a later fault
// leaves the controls created so far on the form. Each call creates new controls, and OnCreate is
// only connected here, not emitted.
std::optional<FormDescriptionError> LoadForm(TForm& form, std::string_view description) {
    const ParseResult parsed = ParseFormDescription(description);
    if (!parsed.Ok()) {
        return parsed.Error();
    }
    // parsed stays alive until Load returns, which keeps the loader's pointers into the tree
    // valid.
    return Loader(form).Load(parsed.Root());
}

}  // namespace vcl
