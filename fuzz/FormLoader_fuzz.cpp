// Any description loaded onto a form either builds the form, which then shows, lays out, resizes
// and paints without a crash or undefined behaviour, or is refused with a fault on one of its
// lines. The form is of the shape of the main window: a panel holding a label, two spin edits
// and a button, with handlers to connect.
#include <QApplication>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "support/Expect.h"
#include "support/OffscreenQt.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Label.h"
#include "vcl/controls/Panel.h"
#include "vcl/controls/SpinEdit.h"
#include "vcl/forms/Form.h"
#include "vcl/forms/FormLoader.h"

class TFuzzForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TPanel* Side MEMBER Side)
    Q_PROPERTY(TLabel* Caption1 MEMBER Caption1)
    Q_PROPERTY(TSpinEdit* First MEMBER First)
    Q_PROPERTY(TSpinEdit* Second MEMBER Second)
    Q_PROPERTY(TButton* Go MEMBER Go)

public:
    TPanel* Side = nullptr;
    TLabel* Caption1 = nullptr;
    TSpinEdit* First = nullptr;
    TSpinEdit* Second = nullptr;
    TButton* Go = nullptr;

public slots:
    void Created() { Canvas->TextOut(2, 2, "Zifferon"); }
    void GoClick() {
        Canvas->MoveTo(0, First->Value() % 64);
        Canvas->LineTo(Second->Value() % 64, 0);
    }
};

namespace {

int LineCount(std::string_view text) {
    const auto breaks = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return std::max(1, breaks + 1 - (!text.empty() && text.back() == '\n' ? 1 : 0));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartOffscreenQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto form = std::make_unique<TFuzzForm>();
    if (const auto fault = vcl::LoadForm(*form, text)) {
        FUZZ_EXPECT(fault->line >= 1 && fault->line <= LineCount(text));
        FUZZ_EXPECT(!fault->message.empty());
        return 0;
    }
    FUZZ_EXPECT(form->Side && form->Caption1 && form->First && form->Second && form->Go);
    // Every widget's edges are ints: Qt keeps a widget's right edge as left + width - 1, which
    // wraps around beyond the int range.
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.append(form.get());
    for (const QWidget* widget : widgets) {
        const QRect place = widget->geometry();
        FUZZ_EXPECT(place.right() >= place.left() - 1 && place.bottom() >= place.top() - 1);
    }
    emit form->OnCreate();
    // The offscreen platform keeps a shown window as one image of its size, which for the
    // largest form a description may give (32767 x 32767) would be 4 GB; that allocation is
    // the platform's, not the form's. The form is shown at most 1000 x 800, its controls
    // keeping whatever places and sizes the description gave them.
    form->resize(std::min(form->width(), 1000), std::min(form->height(), 800));
    form->show();
    QApplication::processEvents();
    form->Go->click();
    form->resize(form->width() + 7, form->height() + 3);
    form->grab();
    return 0;
}

#include "FormLoader_fuzz.moc"
