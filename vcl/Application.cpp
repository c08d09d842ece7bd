/*
 * Owns the program's forms and takes it from start to event loop: Load fills a form from its
 * description, Adopt takes it over, and Run shows the main form. A failed Load only records its
 * message, which Run prints before returning 1 without showing a form.
 */
#include "vcl/Application.h"

#include <QIcon>
#include <cstdio>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : qt_(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    // Forms go before the Qt application that their widgets need.
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() {
    QApplication::setQuitOnLastWindowClosed(true);
}

String TApplication::Title() const {
    return QGuiApplication::applicationDisplayName();
}

void TApplication::SetTitle(const String& title) {
    QGuiApplication::setApplicationDisplayName(title);
}

bool TApplication::Load(TForm& form, std::string_view description) {
    const std::optional<FormDescriptionError> error = LoadForm(form, description);
    if (!error) {
        return true;
    }
    error_ = String::fromStdString("form description of " +
                                   std::string(form.metaObject()->className()) + ", " +
                                   error->ToString());
    return false;
}

// The first form adopted becomes the main form. OnCreate runs after the form is stored, through a
// plain pointer taken earlier because the move empties the parameter.
void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
    }
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    if (created->OnCreate) {
        created->OnCreate();
    }
}

int TApplication::Run() {
    if (!error_.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(error_));
        return 1;
    }
    if (mainForm_ == nullptr) {
        return 0;
    }
    mainForm_->show();
    return QApplication::exec();
}
