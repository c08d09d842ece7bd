// Qt's system locale in German, whatever the locale the program was started in.
#pragma once

#include <optional>
#include <string>

// Qt reads its system locale (QLocale::system(), with which its file dialog writes sizes and
// dates) from the environment once, when it first needs it; the default locale does not change
// it. While an object of this class lives, the environment names the German locale; when it
// goes, Qt has read its system locale, and the environment and the C library's locale are the
// program's own again. Made around the construction of the QApplication.
class GermanSystemLocale {
public:
    GermanSystemLocale();
    ~GermanSystemLocale();
    GermanSystemLocale(const GermanSystemLocale&) = delete;
    GermanSystemLocale& operator=(const GermanSystemLocale&) = delete;

private:
    std::optional<std::string> allBefore_;  // LC_ALL as it was, nothing when it was not set
};
