#include "vcl/forms/GermanSystemLocale.h"

#include <QLocale>
#include <clocale>
#include <cstdlib>

GermanSystemLocale::GermanSystemLocale() {
    if (const char* all = std::getenv("LC_ALL")) {
        allBefore_ = all;
    }
    // LC_ALL stands above every other setting, Qt's reading as the C library's.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
}

GermanSystemLocale::~GermanSystemLocale() {
    // Read now, if Qt has not yet.
    (void)QLocale::system().name();
    if (allBefore_) {
        setenv("LC_ALL", allBefore_->c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    // The C library's locale, which QCoreApplication set from the environment, as the program
    // was started: its messages and character set are the user's.
    std::setlocale(LC_ALL, "");
}
