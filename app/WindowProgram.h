// The window and the picture files live in a program of their own, zifferon-window in
// libexec/zifferon beside the program's folder: the command line's texts start no Qt and map no Qt
// library, which would take most of a text answer's time, and the window starts as it always
// has, with Qt linked in.
#pragma once

// Replaces this process by the window program with the same arguments (argv[0] too, which
// names the window's class for the desktop). Returns only when that fails, with exit status 1
// after one line on standard error that names the program and the reason.
int RunWindowProgram(char** argv);
