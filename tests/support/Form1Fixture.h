// A main window built from its real description and shown on the test platform, with access to
// its square state.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Form1.h"
#include "vcl/forms/FormLoader.h"

// Reaches the window's private square state and operations.
class TForm1Access {
public:
    static int Rows(const TForm1& form) { return form.Rows; }
    static int StartNumber(const TForm1& form) { return form.StartNumber; }
    static int Cell(const TForm1& form, int row, int column) { return form.Cells(row, column); }
    static void Build(TForm1& form, int rows, int startNumber) {
        form.Rows = rows;
        form.StartNumber = startNumber;
        form.BuildSquare();
    }
    static void Draw(TForm1& form) { form.DrawSquare(); }
    // Puts any numbers into the square, row after row, as if they had been built.
    static void Fill(TForm1& form, int rows, const std::vector<std::int32_t>& cells) {
        form.Rows = rows;
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= rows; ++c) {
                form.Cells(r, c) = cells.at(static_cast<std::size_t>((r - 1) * rows + c - 1));
            }
        }
    }
};

class Form1Fixture : public testing::Test {
protected:
    void SetUp() override {
        std::optional<vcl::FormDescriptionError> fault;
        form_ = vcl::CreateFormFromDescription(Form1, fault);
        ASSERT_TRUE(form_) << fault->ToString();
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }
    void TearDown() override {
        form_.reset();
        Form1 = nullptr;
    }

    TForm1& form() { return *form_; }

    // What the window shows now, after pending updates.
    QImage Shot() {
        // The picture's update and the scroll bars' layout after it are queued one after the
        // other.
        QApplication::processEvents();
        QApplication::processEvents();
        return form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<TForm1> form_;
};
