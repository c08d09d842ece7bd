#include "vcl/FormProperties.h"

#include <span>

#include "vcl/Button.h"
#include "vcl/Colors.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/SpinEdit.h"

namespace vcl {
namespace {

using Kind = FormValue::Kind;
using Result = std::optional<std::string>;
using Apply = Result (*)(QWidget&, const FormValue&, PropertyContext&);

struct Rule {
    const char* name;
    Kind kind;
    Apply apply;
};

String Text(const FormValue& value) {
    return String::fromStdString(value.text);
}

template <class T>
T& As(QWidget& widget) {
    return *static_cast<T*>(&widget);
}

// A handler named by the description, bound to the form's declared handler of that name.
Result BindHandler(std::function<void()>& slot, const FormValue& value, PropertyContext& context) {
    const std::function<void()>* handler = context.form.FindHandler(Text(value));
    if (handler == nullptr) {
        return std::string(context.form.metaObject()->className()) + " has no handler named \"" +
               value.text + "\"";
    }
    slot = *handler;
    return std::nullopt;
}

Result ApplyColor(TColor& target, const FormValue& value) {
    const std::optional<TColor> color = ColorFromName(value.text);
    if (!color) {
        return "unknown colour \"" + value.text + "\"";
    }
    target = *color;
    return std::nullopt;
}

// Settings every control has.
constexpr Rule kControlRules[] = {
    {"Left", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         w.move(v.integer, w.y());
         return std::nullopt;
     }},
    {"Top", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         w.move(w.x(), v.integer);
         return std::nullopt;
     }},
    {"Width", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         if (v.integer < 0) {
             return "Width must not be negative";
         }
         w.resize(v.integer, w.height());
         return std::nullopt;
     }},
    {"Height", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         if (v.integer < 0) {
             return "Height must not be negative";
         }
         w.resize(w.width(), v.integer);
         return std::nullopt;
     }},
    {"TabOrder", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         if (v.integer < 0) {
             return "TabOrder must not be negative";
         }
         TForm::SetTabOrder(&w, v.integer);
         return std::nullopt;
     }},
};

constexpr Rule kPanelRules[] = {
    {"Align", Kind::Identifier,
     [](QWidget& w, const FormValue& v, PropertyContext& context) -> Result {
         if (v.text == "alNone") {
             As<TPanel>(w).SetAlign(alNone);
         } else if (v.text == "alRight") {
             if (w.parentWidget() != &context.form) {
                 return std::string("alRight is supported for panels on the form itself");
             }
             As<TPanel>(w).SetAlign(alRight);
         } else {
             return "unknown alignment \"" + v.text + "\" (alNone or alRight)";
         }
         return std::nullopt;
     }},
};

constexpr Rule kLabelRules[] = {
    {"Caption", Kind::String,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TLabel>(w).SetCaption(Text(v));
         return std::nullopt;
     }},
    {"AutoSize", Kind::Boolean,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TLabel>(w).SetAutoSize(v.boolean);
         return std::nullopt;
     }},
    {"FocusControl", Kind::Identifier,
     [](QWidget& w, const FormValue& v, PropertyContext& context) -> Result {
         QWidget* control = context.findControl(v.text);
         if (control == nullptr) {
             return "FocusControl names no control \"" + v.text + "\"";
         }
         As<TLabel>(w).SetFocusControl(control);
         return std::nullopt;
     }},
};

constexpr Rule kButtonRules[] = {
    {"Caption", Kind::String,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TButton>(w).SetCaption(Text(v));
         return std::nullopt;
     }},
    {"OnClick", Kind::Identifier,
     [](QWidget& w, const FormValue& v, PropertyContext& context) -> Result {
         return BindHandler(As<TButton>(w).OnClick, v, context);
     }},
};

constexpr Rule kSpinEditRules[] = {
    {"MinValue", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TSpinEdit>(w).SetMinValue(v.integer);
         return std::nullopt;
     }},
    {"MaxValue", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TSpinEdit>(w).SetMaxValue(v.integer);
         return std::nullopt;
     }},
    {"Increment", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         if (v.integer < 1) {
             return std::string("Increment must be at least 1");
         }
         As<TSpinEdit>(w).SetIncrement(v.integer);
         return std::nullopt;
     }},
    {"Value", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TSpinEdit>(w).SetValue(v.integer);
         return std::nullopt;
     }},
};

// Settings of the form itself. Its font and colour pass on to its controls and its canvas.
constexpr Rule kFormRules[] = {
    {"Left", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TForm>(w).SetLeft(v.integer);
         return std::nullopt;
     }},
    {"Top", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TForm>(w).SetTop(v.integer);
         return std::nullopt;
     }},
    {"Width", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TForm>(w).SetWidth(v.integer);
         return std::nullopt;
     }},
    {"Height", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TForm>(w).SetHeight(v.integer);
         return std::nullopt;
     }},
    {"ClientWidth", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TForm>(w).SetClientWidth(v.integer);
         return std::nullopt;
     }},
    {"ClientHeight", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TForm>(w).SetClientHeight(v.integer);
         return std::nullopt;
     }},
    {"Caption", Kind::String,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         As<TForm>(w).SetCaption(Text(v));
         return std::nullopt;
     }},
    {"Color", Kind::Identifier,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         TColor color = clBtnFace;
         if (Result fault = ApplyColor(color, v)) {
             return fault;
         }
         As<TForm>(w).SetColor(color);
         return std::nullopt;
     }},
    {"Font.Name", Kind::String,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         TFont font = As<TForm>(w).Font();
         font.Name = Text(v);
         As<TForm>(w).SetFont(font);
         return std::nullopt;
     }},
    {"Font.Height", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         if (v.integer == 0 || v.integer < -1000 || v.integer > 1000) {
             return std::string("Font.Height must be a non-zero pixel height");
         }
         TFont font = As<TForm>(w).Font();
         font.Height = v.integer;
         As<TForm>(w).SetFont(font);
         return std::nullopt;
     }},
    {"Font.Color", Kind::Identifier,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         TFont font = As<TForm>(w).Font();
         if (Result fault = ApplyColor(font.Color, v)) {
             return fault;
         }
         As<TForm>(w).SetFont(font);
         return std::nullopt;
     }},
    {"Font.Charset", Kind::Identifier,
     [](QWidget&, const FormValue& v, PropertyContext&) -> Result {
         // Texts are Unicode; the one character set there is to ask for is the default.
         if (v.text != "DEFAULT_CHARSET") {
             return "unsupported character set \"" + v.text + "\" (DEFAULT_CHARSET)";
         }
         return std::nullopt;
     }},
    {"Font.Style", Kind::Set,
     [](QWidget&, const FormValue& v, PropertyContext&) -> Result {
         if (!v.set.empty()) {
             return "unsupported font style \"" + v.set.front() + "\" (only [] is supported)";
         }
         return std::nullopt;
     }},
    {"PixelsPerInch", Kind::Integer,
     [](QWidget&, const FormValue& v, PropertyContext&) -> Result {
         // Coordinates are device pixels; the form is not scaled to other resolutions.
         if (v.integer != 96) {
             return std::string("PixelsPerInch must be 96: forms are laid out in device pixels");
         }
         return std::nullopt;
     }},
    {"TextHeight", Kind::Integer,
     [](QWidget&, const FormValue& v, PropertyContext&) -> Result {
         // The designed height of a text line in the form's font, kept for reference only.
         if (v.integer < 1) {
             return std::string("TextHeight must be positive");
         }
         return std::nullopt;
     }},
    {"OldCreateOrder", Kind::Boolean,
     [](QWidget&, const FormValue& v, PropertyContext&) -> Result {
         // OnCreate always runs once the whole form is built.
         if (v.boolean) {
             return std::string("OldCreateOrder = True is not supported");
         }
         return std::nullopt;
     }},
    {"OnCreate", Kind::Identifier,
     [](QWidget& w, const FormValue& v, PropertyContext& context) -> Result {
         return BindHandler(As<TForm>(w).OnCreate, v, context);
     }},
};

struct ClassRules {
    const char* className;
    std::span<const Rule> own;
    bool isControl;
};

// Classes are looked up by their exact name; a form's own class derives from TForm.
const ClassRules* RulesOf(const QWidget& widget) {
    static const ClassRules classes[] = {
        {"TPanel", kPanelRules, true},   {"TLabel", kLabelRules, true},
        {"TButton", kButtonRules, true}, {"TSpinEdit", kSpinEditRules, true},
        {"TForm", kFormRules, false},
    };
    for (const ClassRules& rules : classes) {
        if (widget.inherits(rules.className)) {
            return &rules;
        }
    }
    return nullptr;
}

const Rule* Find(std::span<const Rule> rules, const std::string& name) {
    for (const Rule& rule : rules) {
        if (name == rule.name) {
            return &rule;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> ApplyProperty(QWidget& target, const FormProperty& property,
                                         PropertyContext& context) {
    const ClassRules* rules = RulesOf(target);
    const char* className = target.metaObject()->className();
    if (rules == nullptr) {
        return std::string(className) + " takes no settings";
    }
    const Rule* rule = Find(rules->own, property.name);
    if (rule == nullptr && rules->isControl) {
        rule = Find(kControlRules, property.name);
    }
    if (rule == nullptr) {
        return "unknown property \"" + property.name + "\" of " + className;
    }
    if (property.value.kind != rule->kind) {
        return property.name + " of " + className + " takes " + KindName(rule->kind) + ", not " +
               KindName(property.value.kind);
    }
    return rule->apply(target, property.value, context);
}

QWidget* CreateControl(const std::string& className, QWidget* parent) {
    if (className == "TPanel") {
        return new TPanel(parent);
    }
    if (className == "TLabel") {
        return new TLabel(parent);
    }
    if (className == "TButton") {
        return new TButton(parent);
    }
    if (className == "TSpinEdit") {
        return new TSpinEdit(parent);
    }
    return nullptr;
}

bool CanHoldControls(const QWidget& widget) {
    return widget.inherits("TForm") || widget.inherits("TPanel");
}

}  // namespace vcl
