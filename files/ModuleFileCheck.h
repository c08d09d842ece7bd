// The check of a shared library before it is loaded: a library that is damaged (cut short,
// empty, built for another machine, or another library altogether) would otherwise crash the
// program while it is mapped or when its code is called. Plain C++ without Qt.
#pragma once

#include <string>

// Reads the file at path (never maps it) and checks that it is a regular file holding an ELF
// shared object of this machine's class, byte order and architecture, whose size covers its
// program headers, the segments they map and its section headers, and whose dynamic symbol
// table exports a defined symbol named entryPoint. Returns what is wrong as a German phrase that
// completes "Das Modul … ", such as "fehlt." or "ist unvollständig (abgeschnitten).";
// empty when the file passes.
std::string CheckModuleFile(const std::string& path, const std::string& entryPoint);
