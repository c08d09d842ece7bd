// The window that shows the Siamese walk of one square step by step: the table, empty at first,
// a line under it that names the number just placed and the rule that placed it, and the
// controls. "Weiter" (Right, Space) places the next number, "Zurück" (Left, BackSpace) takes it
// back, "Anfang" (Home) empties the table, "Ende" (End) shows the finished square with its sums,
// "Abspielen" (P) plays the walk at the speed chosen. F11 toggles full screen, Escape leaves
// it or else closes the window, as Ctrl+W does.
#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class QSlider;
class StepTable;

class StepWindow : public QWidget {
    Q_OBJECT

public:
    // The speed control's range: the slowest plays a step a second, the fastest one a frame.
    static constexpr int SlowestSpeed = 0;
    static constexpr int FastestSpeed = 10;

    StepWindow(int rows, std::int32_t startNumber, QWidget* parent = nullptr);

    StepTable* const Table;
    QLabel* const Line;  // what the last step did
    QLabel* const Sums;  // the sums and the magic constant, once the walk is complete
    QPushButton* const FirstButton;
    QPushButton* const BackButton;
    QPushButton* const ForwardButton;
    QPushButton* const LastButton;
    QPushButton* const PlayButton;
    QSlider* const Speed;
    QCheckBox* const RunColours;

    void Forward();
    void Back();
    void First();
    void Last();
    void TogglePlay();
    bool Playing() const { return player_.isActive(); }
    // The time between two steps while playing at the chosen speed, in milliseconds.
    int StepInterval() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowState();
    void PlayStep();
    void SetPlaying(bool playing);
    void ToggleFullScreen();
    void Escape();

    QTimer player_;
};
