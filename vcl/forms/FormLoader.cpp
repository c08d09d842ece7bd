#include "vcl/forms/FormLoader.h"

#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaProperty>
#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "vcl/controls/Button.h"
#include "vcl/controls/Label.h"
#include "vcl/controls/Panel.h"
#include "vcl/controls/SpinEdit.h"
#include "vcl/graphics/Colors.h"

namespace vcl {
namespace {

using Kind = FormValue::Kind;
using Fault = std::optional<std::string>;  // what is wrong with one setting
using Error = std::optional<FormDescriptionError>;

// Makes the application's font a form's for as long as it lives. A spin box's line edit lays
// out its text once while it is being built, before it inherits its parent's font, with the
// application's; with the form's font there, the controls load one font instead of two, which
// is most of what the form costs the program's start beyond Qt's own. The font is swapped
// where QFont() takes it from, leaving alone the fonts a desktop theme gives particular kinds
// of widgets (QApplication::setFont would drop those) and the widgets already made.
class ApplicationFontAs {
public:
    explicit ApplicationFontAs(const QFont& font) : saved_(QGuiApplication::font()) {
        QGuiApplication::setFont(font);
    }
    ~ApplicationFontAs() { QGuiApplication::setFont(saved_); }
    ApplicationFontAs(const ApplicationFontAs&) = delete;
    ApplicationFontAs& operator=(const ApplicationFontAs&) = delete;

private:
    const QFont saved_;
};

template <class T>
QWidget* Make(QWidget* parent) {
    return new T(parent);
}

// The classes a description may create, and whether each may hold controls.
constexpr struct {
    const char* name;
    QWidget* (*create)(QWidget* parent);
    bool holdsControls;
} kControlClasses[] = {
    {"TPanel", Make<TPanel>, true},
    {"TLabel", Make<TLabel>, false},
    {"TButton", Make<TButton>, false},
    {"TSpinEdit", Make<TSpinEdit>, false},
};

// The settings that no Q_PROPERTY says (see ApplySpecial), with the kind of value each takes.
constexpr struct {
    bool ofForm;  // a setting of the form itself, else of a control
    const char* name;
    Kind kind;
} kSpecials[] = {
    {false, "Left", Kind::Integer},           {false, "Top", Kind::Integer},
    {false, "Width", Kind::Integer},          {false, "Height", Kind::Integer},
    {false, "TabOrder", Kind::Integer},       {false, "Align", Kind::Identifier},
    {true, "Color", Kind::Identifier},        {true, "Font.Name", Kind::String},
    {true, "Font.Height", Kind::Integer},     {true, "Font.Color", Kind::Identifier},
    {true, "Font.Charset", Kind::Identifier}, {true, "Font.Style", Kind::Set},
    {true, "PixelsPerInch", Kind::Integer},   {true, "TextHeight", Kind::Integer},
    {true, "OldCreateOrder", Kind::Boolean},
};

// The places and sizes a description may give the form and its controls. Qt's geometry adds a
// widget's place and size, and layout adds sizes to places, without checking for overflow; with
// each of them within 16 bits, every edge and every such sum stays far inside int.
constexpr struct {
    const char* name;
    int least, most;
} kPlaceRanges[] = {
    {"Left", -32768, 32767}, {"Top", -32768, 32767},    {"Width", 0, 32767},
    {"Height", 0, 32767},    {"ClientWidth", 0, 32767}, {"ClientHeight", 0, 32767},
};

// The kind of value a property takes: an int, a string, a bool, or a control named by its name.
std::optional<Kind> KindOf(QMetaType type) {
    switch (type.id()) {
        case QMetaType::Int:
            return Kind::Integer;
        case QMetaType::QString:
            return Kind::String;
        case QMetaType::Bool:
            return Kind::Boolean;
    }
    if (type.flags() & QMetaType::PointerToQObject) {
        return Kind::Identifier;
    }
    return std::nullopt;
}

class Loader {
public:
    explicit Loader(TForm& form) : form_(form) {}

    Error Load(const FormObject& root) {
        const std::string formClass = form_.metaObject()->className();
        if (root.className != formClass) {
            return FormDescriptionError{root.line, "the description is of class " + root.className +
                                                       ", the form is " + formClass};
        }
        form_.setObjectName(QString::fromStdString(root.name));
        controls_[root.name] = &form_;
        Error error;
        {
            const ApplicationFontAs formFont(form_.font());
            error = Create(root, form_, true);
        }
        error = error ? error : BindComponents(root);
        error = error ? error : ApplySettings(root);
        if (error) {
            return error;
        }
        std::vector<QWidget*> chain;
        TabChain(&form_, chain);
        for (std::size_t i = 1; i < chain.size(); ++i) {
            QWidget::setTabOrder(chain[i - 1], chain[i]);
        }
        return std::nullopt;
    }

private:
    // Creates every control first, so that settings may name controls described later.
    Error Create(const FormObject& object, QWidget& widget, bool holdsControls) {
        for (const FormObject& child : object.children) {
            if (!holdsControls) {
                return FormDescriptionError{child.line, object.name + " (" + object.className +
                                                            ") cannot be the parent of " +
                                                            child.name};
            }
            const auto* type =
                std::find_if(std::begin(kControlClasses), std::end(kControlClasses),
                             [&child](const auto& known) { return child.className == known.name; });
            if (type == std::end(kControlClasses)) {
                return FormDescriptionError{
                    child.line, "unknown class " + child.className + " of " + child.name};
            }
            QWidget* control = type->create(&widget);
            control->setObjectName(QString::fromStdString(child.name));
            controls_[child.name] = control;
            created_.emplace_back(control, &child);
            if (Error error = Create(child, *control, type->holdsControls)) {
                return error;
            }
        }
        return std::nullopt;
    }

    // The form's own properties that point to a control are its components.
    bool IsComponent(int index) const {
        return index >= TForm::staticMetaObject.propertyCount() &&
               (form_.metaObject()->property(index).metaType().flags() &
                QMetaType::PointerToQObject);
    }

    Error BindComponents(const FormObject& root) {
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
            property.write(&form_, QVariant(property.metaType(), &pointer));
        }
        for (int index = 0; index < meta.propertyCount(); ++index) {
            if (IsComponent(index) &&
                meta.property(index).read(&form_).value<QObject*>() == nullptr) {
                return FormDescriptionError{
                    root.line, "component " + std::string(meta.property(index).name()) + " of " +
                                   formClass + " is not described"};
            }
        }
        return std::nullopt;
    }

    Error ApplySettings(const FormObject& object) {
        QWidget& widget = *controls_.at(object.name);
        for (const FormProperty& property : object.properties) {
            if (Fault fault = Apply(widget, property.name, property.value)) {
                return FormDescriptionError{property.line, object.name + ": " + *fault};
            }
        }
        for (const FormObject& child : object.children) {
            if (Error error = ApplySettings(child)) {
                return error;
            }
        }
        return std::nullopt;
    }

    Fault Apply(QWidget& target, const std::string& name, const FormValue& value) {
        const QMetaObject& meta = *target.metaObject();
        const std::string className = meta.className();
        const auto takes = [&](Kind kind) -> Fault {
            if (value.kind == kind) {
                return std::nullopt;
            }
            return name + " of " + className + " takes " + KindName(kind) + ", not " +
                   KindName(value.kind);
        };
        const bool isForm = &target == &form_;
        for (const auto& range : kPlaceRanges) {
            if (name == range.name && value.kind == Kind::Integer &&
                (value.integer < range.least || value.integer > range.most)) {
                return name + " must be from " + std::to_string(range.least) + " to " +
                       std::to_string(range.most) + ", not " + std::to_string(value.integer);
            }
        }
        for (const auto& special : kSpecials) {
            if (special.ofForm == isForm && name == special.name) {
                Fault fault = takes(special.kind);
                return fault ? fault : ApplySpecial(target, name, value);
            }
        }
        // OnClick = Button1Click connects a signal to a slot of the form's own class.
        const int signal = meta.indexOfSignal((name + "()").c_str());
        if (name.starts_with("On") && signal >= 0) {
            const QMetaObject& formMeta = *form_.metaObject();
            const int slot = formMeta.indexOfMethod((value.text + "()").c_str());
            if (Fault fault = takes(Kind::Identifier)) {
                return fault;
            }
            if (slot < TForm::staticMetaObject.methodCount()) {
                return std::string(formMeta.className()) + " has no handler named \"" + value.text +
                       "\"";
            }
            QObject::connect(&target, meta.method(signal), &form_, formMeta.method(slot));
            return std::nullopt;
        }
        // Settings are the classic, capitalised names: not Qt's own properties, nor a component.
        const int index = meta.indexOfProperty(name.c_str());
        const QMetaProperty property = meta.property(index);
        const bool known = index >= 0 && std::isupper(static_cast<unsigned char>(name[0])) &&
                           !(isForm && IsComponent(index)) && property.isWritable();
        const std::optional<Kind> kind = known ? KindOf(property.metaType()) : std::nullopt;
        if (!kind) {
            return "unknown property \"" + name + "\" of " + className;
        }
        if (Fault fault = takes(*kind)) {
            return fault;
        }
        if (*kind == Kind::Identifier) {
            const auto found = controls_.find(value.text);
            if (found == controls_.end()) {
                return name + " names no control \"" + value.text + "\"";
            }
            QObject* control = found->second;
            const QMetaObject* wanted = property.metaType().metaObject();
            if (!control->metaObject()->inherits(wanted)) {
                return name + " must name a " + wanted->className();
            }
            if (property.write(&target, QVariant(property.metaType(), &control))) {
                return std::nullopt;
            }
            return name + " of " + className + " refuses \"" + value.text + "\"";
        }
        const QVariant written = *kind == Kind::Integer ? QVariant(value.integer)
                                 : *kind == Kind::String
                                     ? QVariant(QString::fromStdString(value.text))
                                     : QVariant(value.boolean);
        if (property.write(&target, written) && property.read(&target) == written) {
            return std::nullopt;
        }
        return name + " of " + className + " refuses " +
               (value.kind == Kind::String ? QuoteForMessage(value.text)
                                           : written.toString().toStdString());
    }

    // A setting of kSpecials, whose value is of its kind: a control's place and keyboard order, a
    // panel's Align, the form's colour and font, and settings that only confirm the layer's one
    // way of working.
    Fault ApplySpecial(QWidget& target, const std::string& name, const FormValue& value) {
        const int number = value.integer;
        const std::optional<TColor> color = ColorFromName(value.text);  // Color, Font.Color
        if (name == "TabOrder" && number < 0) {
            return name + " must not be negative";
        }
        if ((name == "Color" || name == "Font.Color") && !color) {
            return "unknown colour \"" + value.text + "\"";
        }
        if (name == "Font.Height" && (number == 0 || number < -1000 || number > 1000)) {
            return "Font.Height must be a non-zero pixel height";
        }
        // Texts are Unicode: the default character set is the only one there is to ask for.
        if (name == "Font.Charset" && value.text != "DEFAULT_CHARSET") {
            return "unsupported character set \"" + value.text + "\" (DEFAULT_CHARSET)";
        }
        if (name == "Font.Style" && !value.set.empty()) {
            return "unsupported font style \"" + value.set.front() + "\" (only [] is supported)";
        }
        // Coordinates are device pixels; the form is not scaled to other resolutions.
        if (name == "PixelsPerInch" && number != 96) {
            return "PixelsPerInch must be 96: forms are laid out in device pixels";
        }
        // The designed height of a line of text in the form's font: any positive height is
        // taken and kept for reference only, since the text height follows from the font.
        if (name == "TextHeight" && number < 1) {
            return "TextHeight must be positive";
        }
        // OnCreate always runs once the whole form is built.
        if (name == "OldCreateOrder" && value.boolean) {
            return "OldCreateOrder = True is not supported";
        }
        if (name == "Align") {
            return Align(target, value.text);
        }
        TFont font = form_.Font();
        if (name == "Left" || name == "Top") {
            target.move(name == "Left" ? number : target.x(), name == "Top" ? number : target.y());
        } else if (name == "Width" || name == "Height") {
            target.resize(name == "Width" ? number : target.width(),
                          name == "Height" ? number : target.height());
        } else if (name == "TabOrder") {
            tabOrders_[&target] = number;
        } else if (name == "Color") {
            form_.SetColor(*color);
        } else if (name == "Font.Name") {
            font.Name = QString::fromStdString(value.text);
        } else if (name == "Font.Height") {
            font.Height = number;
        } else if (name == "Font.Color") {
            font.Color = *color;
        }
        if (font != form_.Font()) {
            form_.SetFont(font);
        }
        return std::nullopt;
    }

    Fault Align(QWidget& target, const std::string& align) {
        auto* panel = qobject_cast<TPanel*>(&target);
        if (panel == nullptr) {
            return std::string(target.metaObject()->className()) + " cannot be aligned";
        }
        if (align != "alNone" && align != "alRight") {
            return "unknown alignment \"" + align + "\" (alNone or alRight)";
        }
        if (align == "alRight" && target.parentWidget() != &form_) {
            return "alRight is supported for panels on the form itself";
        }
        panel->SetAlign(align == "alRight" ? alRight : alNone);
        return std::nullopt;
    }

    // The keyboard order: the controls of one parent by TabOrder, each followed by its own.
    void TabChain(QWidget* parent, std::vector<QWidget*>& chain) {
        std::vector<QWidget*> ordered;
        for (const auto& [control, object] : created_) {
            if (control->parentWidget() == parent && tabOrders_.contains(control)) {
                ordered.push_back(control);
            }
        }
        std::stable_sort(ordered.begin(), ordered.end(), [this](QWidget* a, QWidget* b) {
            return tabOrders_.at(a) < tabOrders_.at(b);
        });
        for (QWidget* control : ordered) {
            if (control->focusPolicy() & Qt::TabFocus) {
                chain.push_back(control);
            }
            TabChain(control, chain);
        }
    }

    TForm& form_;
    std::map<std::string, QWidget*> controls_;
    std::vector<std::pair<QWidget*, const FormObject*>> created_;  // in creation order
    std::map<QWidget*, int> tabOrders_;
};

}  // namespace

std::optional<FormDescriptionError> LoadForm(TForm& form, std::string_view description) {
    const ParseResult parsed = ParseFormDescription(description);
    if (!parsed.Ok()) {
        return parsed.Error();
    }
    return Loader(form).Load(parsed.Root());
}

}  // namespace vcl
