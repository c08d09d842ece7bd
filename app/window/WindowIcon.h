// The window's icon in every size drawn for it, so that a task bar or a window switcher takes a
// sharp one instead of scaling.
#pragma once

#include <QIcon>

// Made from the compiled-in pixels without copying or converting them: each size stays in the
// format (ARGB32) that the X window property for icons takes.
QIcon WindowIcon();
