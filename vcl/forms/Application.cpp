#include "vcl/forms/Application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <cstdio>

#include "vcl/forms/GermanSystemLocale.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) {
    if (QCoreApplication::instance() == nullptr) {
        const GermanSystemLocale german;
        qt_ = std::make_unique<QApplication>(argc, argv);
    }
    Application = this;
}

// Forms go before the Qt application that their widgets need: members are destroyed in reverse
// order of declaration.
TApplication::~TApplication() {
    Application = nullptr;
}

void TApplication::Initialize() {
    QApplication::setQuitOnLastWindowClosed(true);
    // The window is German, so Qt's widgets show numbers and dates the German way too, whatever
    // the locale the program was started in; its dialogs read the system locale, which the
    // constructor makes German ("1,50 KiB", "04.03.25 05:06").
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (!qtTexts_) {
        qtTexts_ = std::make_unique<QTranslator>();
        if (qtTexts_->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qtTexts_.get());
        }
    }
}

String TApplication::Title() const {
    return QGuiApplication::applicationDisplayName();
}

void TApplication::SetTitle(const String& title) {
    QGuiApplication::setApplicationDisplayName(title);
}

void TApplication::Refuse(const char* formClass, const vcl::FormDescriptionError& fault) {
    error_ = String::fromStdString("form description of " + std::string(formClass) + ", " +
                                   fault.ToString());
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
    }
    forms_.push_back(std::move(form));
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
    // Qt converts the application's icon for every native window it creates, and again when the
    // window's widget takes it over; given once the main form's window exists, it is converted
    // once (for an icon in eight sizes, each conversion costs about a fiftieth of the start).
    mainForm_->winId();
    if (!icon_.isNull()) {
        QApplication::setWindowIcon(icon_);
    }
    mainForm_->show();
    return QApplication::exec();
}
