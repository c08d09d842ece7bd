/*
 * Turns the settings of a form description into calls on live widgets, and creates the controls
 * that the description names. Settings are rows in constexpr tables, one per class, each pairing a
 * name with the kind of value it takes and the function that applies it. ApplyProperty picks the
 * table by the widget's class, falls back to the settings shared by controls, checks the kind and
 * only then calls the row's function. Those functions therefore read the matching member of the
 * value without testing its kind. A fault travels back as a message, and std::nullopt means the
 * setting was accepted.
 */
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

// One row of a table. The kind is checked before apply runs, so a row must name the kind whose
// member its function reads.
struct Rule {
    const char* name;
    Kind kind;
    // A plain function pointer, which is why the lambdas in the tables capture nothing; that also
    // lets the tables be constexpr.
    Apply apply;
};

String Text(const FormValue& value) {
    return String::fromStdString(value.text);
}

// The cast is unchecked. It relies on RulesOf having chosen the table by the widget's class, so a
// row may only cast to the class its table is registered for, or to a base of it.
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
    // Copies the handler and replaces whatever the slot held. On the fault above the slot keeps
    // its old content.
    slot = *handler;
    return std::nullopt;
}

// Writes target only when the name is known, so on a fault the caller's colour is unchanged.
Result ApplyColor(TColor& target, const FormValue& value) {
    const std::optional<TColor> color = ColorFromName(value.text);
    if (!color) {
        return "unknown colour \"" + value.text + "\"";
    }
    target = *color;
    return std::nullopt;
}

// Rules for settings that go straight to a setter of the control's class.
template <class T, void (T::*Set)(int)>
Result SetInteger(QWidget& w, const FormValue& v, PropertyContext&) {
    (As<T>(w).*Set)(v.integer);
    return std::nullopt;
}
template <class T, void (T::*Set)(const String&)>
Result SetString(QWidget& w, const FormValue& v, PropertyContext&) {
    (As<T>(w).*Set)(Text(v));
    return std::nullopt;
}
template <class T, void (T::*Set)(bool)>
Result SetBoolean(QWidget& w, const FormValue& v, PropertyContext&) {
    (As<T>(w).*Set)(v.boolean);
    return std::nullopt;
}
// A setting that must stay at the one value the layer supports, and is otherwise refused.
template <auto Check>
Result Require(QWidget&, const FormValue& v, PropertyContext&) {
    // Check sees the value but not the widget, so such a setting changes nothing: PixelsPerInch =
    // 96 is accepted and leaves no trace, while 120 comes back as a fault.
    return Check(v);
}
// A change to one part of the form's font, which then passes on to its controls and canvas.
template <auto Change>
Result EditFont(QWidget& w, const FormValue& v, PropertyContext&) {
    // Works on a copy of the form's current font, so parts set by earlier Font.* settings survive,
    // and a fault returns before the form is touched.
    TFont font = As<TForm>(w).Font();
    if (Result fault = Change(font, v)) {
        return fault;
    }
    As<TForm>(w).SetFont(font);
    return std::nullopt;
}

// Settings every control has.
constexpr Rule kControlRules[] = {
    {"Left", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         // Passes the current y back in, so Left and Top each change one coordinate and may come
         // in either order.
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
         // As with the position, the other dimension is read back from the widget. Zero is
         // accepted; only negative sizes are refused.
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
             // Compares the direct parent only, so a panel inside another panel is refused alRight
             // even though it belongs to the same form.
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
    {"Caption", Kind::String, SetString<TLabel, &TLabel::SetCaption>},
    {"AutoSize", Kind::Boolean, SetBoolean<TLabel, &TLabel::SetAutoSize>},
    {"FocusControl", Kind::Identifier,
     [](QWidget& w, const FormValue& v, PropertyContext& context) -> Result {
         // The context's lookup decides which names resolve; a null result becomes a fault here
         // and never reaches SetFocusControl.
         QWidget* control = context.findControl(v.text);
         if (control == nullptr) {
             return "FocusControl names no control \"" + v.text + "\"";
         }
         As<TLabel>(w).SetFocusControl(control);
         return std::nullopt;
     }},
};

constexpr Rule kButtonRules[] = {
    {"Caption", Kind::String, SetString<TButton, &TButton::SetCaption>},
    {"OnClick", Kind::Identifier,
     [](QWidget& w, const FormValue& v, PropertyContext& context) -> Result {
         return BindHandler(As<TButton>(w).OnClick, v, context);
     }},
};

// The limits and the value are handed to their setters one at a time, with no comparison between
// them here. Row order does not decide the order in which settings are applied; that follows from
// the calls to ApplyProperty.
constexpr Rule kSpinEditRules[] = {
    {"MinValue", Kind::Integer, SetInteger<TSpinEdit, &TSpinEdit::SetMinValue>},
    {"MaxValue", Kind::Integer, SetInteger<TSpinEdit, &TSpinEdit::SetMaxValue>},
    {"Increment", Kind::Integer,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         if (v.integer < 1) {
             return std::string("Increment must be at least 1");
         }
         As<TSpinEdit>(w).SetIncrement(v.integer);
         return std::nullopt;
     }},
    {"Value", Kind::Integer, SetInteger<TSpinEdit, &TSpinEdit::SetValue>},
};

// Settings of the form itself. Its font and colour pass on to its controls and its canvas.
constexpr Rule kFormRules[] = {
    {"Left", Kind::Integer, SetInteger<TForm, &TForm::SetLeft>},
    {"Top", Kind::Integer, SetInteger<TForm, &TForm::SetTop>},
    {"Width", Kind::Integer, SetInteger<TForm, &TForm::SetWidth>},
    {"Height", Kind::Integer, SetInteger<TForm, &TForm::SetHeight>},
    {"ClientWidth", Kind::Integer, SetInteger<TForm, &TForm::SetClientWidth>},
    {"ClientHeight", Kind::Integer, SetInteger<TForm, &TForm::SetClientHeight>},
    {"Caption", Kind::String, SetString<TForm, &TForm::SetCaption>},
    {"Color", Kind::Identifier,
     [](QWidget& w, const FormValue& v, PropertyContext&) -> Result {
         // The starting colour is only a placeholder: ApplyColor either overwrites it or reports a
         // fault, and then SetColor is not reached.
         TColor color = clBtnFace;
         if (Result fault = ApplyColor(color, v)) {
             return fault;
         }
         As<TForm>(w).SetColor(color);
         return std::nullopt;
     }},
    {"Font.Name", Kind::String, EditFont<([](TFont& font, const FormValue& v) -> Result {
         font.Name = Text(v);
         return std::nullopt;
     })>},
    {"Font.Height", Kind::Integer, EditFont<([](TFont& font, const FormValue& v) -> Result {
         // Either sign is accepted and passed on as written: -11 and 11 both pass, while 0, 1001
         // and -1001 are refused.
         if (v.integer == 0 || v.integer < -1000 || v.integer > 1000) {
             return std::string("Font.Height must be a non-zero pixel height");
         }
         font.Height = v.integer;
         return std::nullopt;
     })>},
    {"Font.Color", Kind::Identifier, EditFont<([](TFont& font, const FormValue& v) -> Result {
         return ApplyColor(font.Color, v);
     })>},
    // Texts are Unicode; the one character set there is to ask for is the default.
    {"Font.Charset", Kind::Identifier, Require<([](const FormValue& v) -> Result {
         if (v.text != "DEFAULT_CHARSET") {
             return "unsupported character set \"" + v.text + "\" (DEFAULT_CHARSET)";
         }
         return std::nullopt;
     })>},
    {"Font.Style", Kind::Set, Require<([](const FormValue& v) -> Result {
         // The emptiness test comes first because front() needs an element. For [fsBold] the
         // message names fsBold; for a longer set it names just the first entry.
         if (!v.set.empty()) {
             return "unsupported font style \"" + v.set.front() + "\" (only [] is supported)";
         }
         return std::nullopt;
     })>},
    // Coordinates are device pixels; the form is not scaled to other resolutions.
    {"PixelsPerInch", Kind::Integer, Require<([](const FormValue& v) -> Result {
         if (v.integer != 96) {
             return std::string("PixelsPerInch must be 96: forms are laid out in device pixels");
         }
         return std::nullopt;
     })>},
    // The designed height of a text line in the form's font, kept for reference only.
    {"TextHeight", Kind::Integer, Require<([](const FormValue& v) -> Result {
         if (v.integer < 1) {
             return std::string("TextHeight must be positive");
         }
         return std::nullopt;
     })>},
    // OnCreate always runs once the whole form is built.
    {"OldCreateOrder", Kind::Boolean, Require<([](const FormValue& v) -> Result {
         if (v.boolean) {
             return std::string("OldCreateOrder = True is not supported");
         }
         return std::nullopt;
     })>},
    {"OnCreate", Kind::Identifier,
     [](QWidget& w, const FormValue& v, PropertyContext& context) -> Result {
         // Binds the handler without running it; CreateFormFromDescription emits OnCreate after
         // LoadForm has succeeded.
         return BindHandler(As<TForm>(w).OnCreate, v, context);
     }},
};

// Ties a class name to its table. isControl says whether kControlRules is searched as well; the
// form leaves it false because its own table has Left, Top, Width and Height with its own setters,
// and it takes no TabOrder.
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
    // inherits() also matches base classes, so a form class derived from TForm finds the TForm
    // row. The first match wins, so a class derived from another listed one would have to stand
    // before it.
    for (const ClassRules& rules : classes) {
        if (widget.inherits(rules.className)) {
            return &rules;
        }
    }
    return nullptr;
}

// Names match exactly, including case. A dotted name such as Font.Name is one flat key, just as
// the parser joins it.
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
    // Taken from the widget's actual class, so messages about a form show the derived form's name
    // rather than TForm.
    const char* className = target.metaObject()->className();
    if (rules == nullptr) {
        return std::string(className) + " takes no settings";
    }
    const Rule* rule = Find(rules->own, property.name);
    // The class's own table is searched first, so a row there would take precedence over a shared
    // row of the same name.
    if (rule == nullptr && rules->isControl) {
        rule = Find(kControlRules, property.name);
    }
    if (rule == nullptr) {
        return "unknown property \"" + property.name + "\" of " + className;
    }
    // Guards every apply function against reading the wrong member. Left = "10" on a TPanel stops
    // here, because the value is a string and the rule wants an integer.
    if (property.value.kind != rule->kind) {
        return property.name + " of " + className + " takes " + KindName(rule->kind) + ", not " +
               KindName(property.value.kind);
    }
    return rule->apply(target, property.value, context);
}

// Returns a bare pointer because a Qt parent deletes its child widgets. A class added here also
// needs a row in RulesOf, unless it inherits a listed class; otherwise ApplyProperty refuses all
// its settings.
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

// Derived classes count too, so the form's own class qualifies through TForm.
bool CanHoldControls(const QWidget& widget) {
    return widget.inherits("TForm") || widget.inherits("TPanel");
}

}  // namespace vcl
