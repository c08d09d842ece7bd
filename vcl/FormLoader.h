// Builds a form from its description: creates the controls, applies their settings, binds them
// to the form's declared component fields and handlers by name.
#pragma once

#include <optional>
#include <string_view>

#include "vcl/FormDescriptionParser.h"

class TForm;

// Reads the description into the form. On a fault nothing is shown and the message names the
// line and the fault; the form may then hold a partial set of controls and must be discarded.
std::optional<FormDescriptionError> LoadForm(TForm& form, std::string_view description);
