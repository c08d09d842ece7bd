// Builds a form from its description (vcl/forms/FormReader.h) through Qt's meta-object system:
//
// - Each described control is created from the table of control classes and fills the form's
//   component property of its name (Q_PROPERTY(TPanel* Panel1 MEMBER Panel1)), which must
//   exist and be of a class the control has. Every component property must be described.
// - `OnClick = Button1Click` connects the control's signal OnClick to the form's slot of that
//   name; the form's own OnCreate is emitted once the form is built.
// - Other settings are written through the Q_PROPERTY of that name (Caption, MinValue, ...)
//   when the value is of the property's kind and the property keeps it. A few mean what no
//   property says: a control's place (Left, Top, Width, Height) and TabOrder, a panel's Align,
//   the form's Color and Font.* group, and settings that only confirm the layer's one way of
//   working (PixelsPerInch = 96, OldCreateOrder = False, Font.Charset, Font.Style = []).
// - Places and sizes, of the form and of its controls alike, are bounded: Left and Top from
//   -32768 to 32767, Width, Height, ClientWidth and ClientHeight from 0 to 32767.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "vcl/forms/Form.h"
#include "vcl/forms/FormReader.h"

namespace vcl {

// Reads the description into the form. On a fault the form may hold part of its controls and
// must be discarded; nothing has been shown.
std::optional<FormDescriptionError> LoadForm(TForm& form, std::string_view description);

// Creates a T from T::Description(), stores it in reference and then emits its OnCreate, so that
// OnCreate's handler can already reach the form through reference. On a fault it returns
// nothing, leaves reference empty and fills fault.
template <class T>
std::unique_ptr<T> CreateFormFromDescription(T*& reference,
                                             std::optional<FormDescriptionError>& fault) {
    reference = nullptr;
    auto form = std::make_unique<T>();
    fault = LoadForm(*form, T::Description());
    if (fault) {
        return nullptr;
    }
    reference = form.get();
    emit form->OnCreate();
    return form;
}

}  // namespace vcl
