// The application object: owns the Qt application, creates the main form from its form
// description and runs the message loop until the main form is closed.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QTranslator>
#include <memory>
#include <vector>

#include "vcl/Types.h"
#include "vcl/forms/Form.h"
#include "vcl/forms/FormLoader.h"

class TApplication {
public:
    // Starts the Qt application, unless the process already runs one (as a test does).
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Prepares the application: it ends when its last window closes, and Qt's own texts (the
    // context menu of a field, for instance) are German like the rest of the window, whatever
    // the locale, from Qt's German translation where it is installed.
    void Initialize();

    // The application's name as the desktop shows it (task bar, window list).
    String Title() const;
    void SetTitle(const String& title);

    // The icon of the application's windows, given to them from Run on.
    void SetIcon(const QIcon& icon) { icon_ = icon; }

    // Creates a form of class T from its description (T::Description()), binds its components
    // and handlers, emits its OnCreate and stores it in reference. The first form created is the
    // main form. A description that cannot be read leaves reference empty; Run then reports the
    // fault and fails.
    template <class T>
    void CreateForm(T*& reference) {
        reference = nullptr;
        if (!error_.isEmpty()) {
            return;
        }
        std::optional<vcl::FormDescriptionError> fault;
        std::unique_ptr<T> form = vcl::CreateFormFromDescription(reference, fault);
        if (!form) {
            Refuse(T::staticMetaObject.className(), *fault);
            return;
        }
        Adopt(std::move(form));
    }

    // Shows the main form and handles messages until it is closed. Returns the exit status:
    // 0, or 1 after a form description was refused (the message goes to standard error).
    int Run();

    TForm* MainForm() const { return mainForm_; }
    const String& Error() const { return error_; }

private:
    void Refuse(const char* formClass, const vcl::FormDescriptionError& fault);
    void Adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> qt_;      // unless the process already has one
    std::unique_ptr<QTranslator> qtTexts_;  // Qt's German texts; goes before qt_
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    QIcon icon_;
    String error_;
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;
