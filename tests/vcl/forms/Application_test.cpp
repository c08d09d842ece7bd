// The application object: a form whose description is refused is never shown, and running the
// application then reports the fault and fails.
#include <gtest/gtest.h>

#include <string>

#include "vcl/controls/Button.h"
#include "vcl/forms/Application.h"

class TSmallForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TButton* Button1 MEMBER Button1)

public:
    // Reads text at the moment of the call, so a test must fill text before CreateForm. The view
    // points into that string, which must not change while the view is in use.
    static std::string_view Description() { return text; }
    static inline std::string text;

    TButton* Button1 = nullptr;
    bool created = false;

public slots:
    // Bound by name through the line OnCreate = FormCreate, so slot and description must be
    // renamed together.
    void FormCreate() { created = true; }
};

namespace {

int argc = 1;
char name[] = "zifferon";
char* argv[] = {name, nullptr};

TEST(Application, CreatesTheMainFormAndRunsItsOnCreate) {
    TSmallForm::text =
        "Form1 : TSmallForm {\n  OnCreate = FormCreate\n  Button1 : TButton {\n  }\n}\n";
    TApplication application(argc, argv);
    EXPECT_EQ(Application, &application);
    application.Initialize();
    application.SetTitle("Zifferon");
    EXPECT_EQ(application.Title(), "Zifferon");
    TSmallForm* form = nullptr;
    application.CreateForm(form);
    ASSERT_NE(form, nullptr);
    // The handler has already run when CreateForm returns, without any call to Run.
    EXPECT_TRUE(form->created);
    EXPECT_EQ(application.MainForm(), form);
    EXPECT_FALSE(form->isVisible());  // shown by Run
}

TEST(Application, ARefusedDescriptionShowsNothingAndFails) {
    TSmallForm::text =
        "Form1 : TSmallForm {\n  OnCreate = FormCreate\n  Button1 : TButton {\n"
        "    Caption = 12\n  }\n}\n";
    TApplication application(argc, argv);
    TSmallForm* form = nullptr;
    application.CreateForm(form);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(application.MainForm(), nullptr);
    // CreateForm keeps the fault and Run prints it, so capturing must begin before Run.
    testing::internal::CaptureStderr();
    EXPECT_EQ(application.Run(), 1);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("form description of TSmallForm, line 4: Button1: Caption of "
                           "TButton takes string, not integer"),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1);  // one line
}

}  // namespace

#include "Application_test.moc"
