// Creating a form of a given class from its form description.
#pragma once

#include <memory>
#include <optional>

#include "vcl/FormLoader.h"

// Creates a T from T::Description(), stores it in reference and then runs its OnCreate, so
// that OnCreate can already reach the form through reference. On a fault in the description
// it returns nothing, leaves reference empty and fills fault.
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
    if (form->OnCreate) {
        form->OnCreate();
    }
    return form;
}
