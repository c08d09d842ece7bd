/*
 * Builds the step window and moves its table through the walk. Buttons, keys and the timer all end
 * in the same few methods, which change the number of steps shown in Table and then call ShowState
 * to bring the texts and buttons into line with it. Table alone holds the position in the walk,
 * and SetPlaying is where the timer starts and stops. Playing goes through PlayStep, which uses
 * Forward like a key press does.
 */
#include "ui/steps/StepWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "ui/keys/KeyTable.h"
#include "ui/steps/StepTable.h"
#include "ui/steps/StepText.h"

namespace {

// A button whose tool tip and description name its command's keys (ui/keys/KeyTable.h).
QPushButton* MakeButton(const char* text, KeyCommand command) {
    const QString keys = QString::fromUtf8(KeyEntryOf(command).shown);
    // Made without a parent; the widget that receives the button's layout becomes its owner.
    auto* button = new QPushButton(QString::fromUtf8(text));
    button->setToolTip(QString::fromUtf8(text) + QStringLiteral(" (") + keys + u')');
    button->setAccessibleDescription(QStringLiteral("Taste: ") + keys);
    return button;
}

// The keys of a command, from the table, for the whole window.
void OnKeys(QWidget* window, KeyCommand command, const std::function<void()>& action) {
    for (const QKeySequence& key : KeyEntryOf(command).keys) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setContext(Qt::WindowShortcut);
        // The window owns the shortcut and is also the connection's context, so an action that
        // captures it cannot run after it is gone.
        QObject::connect(shortcut, &QShortcut::activated, window, action);
    }
}

// "alle 65" when every sum is the same, otherwise each of them.
QString SumsText(const std::vector<std::int64_t>& sums) {
    QStringList texts;
    bool same = true;
    for (const std::int64_t sum : sums) {
        texts << QString::number(sum);
        same = same && sum == sums.front();
    }
    return same ? QStringLiteral("alle %1").arg(sums.front()) : texts.join(QStringLiteral(", "));
}

}  // namespace

StepWindow::StepWindow(int rows, std::int32_t startNumber, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Table(new StepTable(rows, startNumber)),
      Line(new QLabel),
      Sums(new QLabel),
      FirstButton(MakeButton("Anfang", KeyCommand::StepFirst)),
      BackButton(MakeButton("Zurück", KeyCommand::StepBack)),
      ForwardButton(MakeButton("Weiter", KeyCommand::StepForward)),
      LastButton(MakeButton("Ende", KeyCommand::StepLast)),
      PlayButton(MakeButton("Abspielen", KeyCommand::StepPlay)),
      Speed(new QSlider(Qt::Horizontal)),
      RunColours(new QCheckBox(QStringLiteral("&Läufe färben"))) {
    // Closing deletes the window, so it must be created with new, and a plain pointer to it is
    // dangling afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(StepWindowTitle(rows, startNumber));
    Table->setAccessibleDescription(
        QStringLiteral("Die Zahlen des Quadrats, so weit sie gesetzt sind; in der letzten Spalte "
                       "und Zeile am Ende die Summen"));

    QFont lineFont = Line->font();
    lineFont.setPointSizeF(lineFont.pointSizeF() * 1.4);
    Line->setFont(lineFont);
    Line->setWordWrap(true);
    Line->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow setTextInteractionFlags, which sets a focus policy of its own; the same goes for
    // Sums below.
    Line->setFocusPolicy(Qt::StrongFocus);
    Sums->setWordWrap(true);
    Sums->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Sums->setFocusPolicy(Qt::NoFocus);
    Sums->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Speed->setRange(SlowestSpeed, FastestSpeed);
    // The range comes first, because a slider clamps its value to the range it has at that moment.
    Speed->setValue(4);
    Speed->setAccessibleName(QStringLiteral("Geschwindigkeit"));
    Speed->setToolTip(
        QStringLiteral("Geschwindigkeit: von einem Schritt je Sekunde bis zu "
                       "einem Schritt je Bild"));
    auto* speedLabel = new QLabel(QStringLiteral("&Geschwindigkeit"));
    speedLabel->setBuddy(Speed);

    auto* controls = new QVBoxLayout;
    for (QPushButton* button : {ForwardButton, BackButton, FirstButton, LastButton, PlayButton}) {
        controls->addWidget(button);
        // Lets eventFilter see Space before the window's shortcut can take it.
        button->installEventFilter(this);
    }
    controls->addSpacing(12);
    controls->addWidget(speedLabel);
    controls->addWidget(Speed);
    controls->addSpacing(12);
    controls->addWidget(RunColours);
    RunColours->installEventFilter(this);
    controls->addSpacing(12);
    controls->addWidget(Sums);
    controls->addStretch(1);
    auto* side = new QWidget;
    side->setLayout(controls);
    // A fixed width makes long sums wrap instead of taking room from the table.
    side->setFixedWidth(side->fontMetrics().averageCharWidth() * 30);

    auto* left = new QVBoxLayout;
    left->addWidget(Table, 1);
    left->addWidget(Line);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(left, 1);
    layout->addWidget(side);

    connect(ForwardButton, &QPushButton::clicked, this, &StepWindow::Forward);
    connect(BackButton, &QPushButton::clicked, this, &StepWindow::Back);
    connect(FirstButton, &QPushButton::clicked, this, &StepWindow::First);
    connect(LastButton, &QPushButton::clicked, this, &StepWindow::Last);
    connect(PlayButton, &QPushButton::clicked, this, &StepWindow::TogglePlay);
    connect(RunColours, &QCheckBox::toggled, Table, &StepTable::SetRunColours);
    // Changes the speed while playing; when the timer is stopped, this only stores the interval
    // and does not start it.
    connect(Speed, &QSlider::valueChanged, this, [this] { player_.setInterval(StepInterval()); });
    connect(&player_, &QTimer::timeout, this, &StepWindow::PlayStep);
    player_.setTimerType(Qt::PreciseTimer);

    OnKeys(this, KeyCommand::StepForward, [this] { Forward(); });
    OnKeys(this, KeyCommand::StepBack, [this] { Back(); });
    OnKeys(this, KeyCommand::StepFirst, [this] { First(); });
    OnKeys(this, KeyCommand::StepLast, [this] { Last(); });
    OnKeys(this, KeyCommand::StepPlay, [this] { TogglePlay(); });
    OnKeys(this, KeyCommand::StepFullScreen, [this] { ToggleFullScreen(); });
    OnKeys(this, KeyCommand::StepEscape, [this] { Escape(); });
    OnKeys(this, KeyCommand::StepClose, [this] { close(); });

    ForwardButton->setFocus();
    // Large, for a large square and a projector: four fifths of the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    resize(screen ? screen->availableGeometry().size() * 4 / 5 : QSize(1000, 760));
    // Comes last, since it fills the labels and sets the buttons made above from the table's
    // state.
    ShowState();
}

bool StepWindow::eventFilter(QObject* watched, QEvent* event) {
    // A focused button or check box keeps Space for itself, as everywhere else; the window's
    // Space steps forward from anywhere else.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier &&
            qobject_cast<QAbstractButton*>(watched) != nullptr) {
            // An accepted override makes Qt send the key to the focused widget as an ordinary
            // press instead of firing the shortcut. The cast above covers push buttons and check
            // boxes alike; Space with a modifier is left to the shortcuts.
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Does not stop the player, unlike Back, First and Last, because PlayStep calls it at each step.
void StepWindow::Forward() {
    Table->SetShown(Table->Shown() + 1);
    ShowState();
}

void StepWindow::Back() {
    // Otherwise the next tick would place again the number just taken back.
    SetPlaying(false);
    Table->SetShown(Table->Shown() - 1);
    ShowState();
}

void StepWindow::First() {
    SetPlaying(false);
    Table->SetShown(0);
    ShowState();
}

void StepWindow::Last() {
    SetPlaying(false);
    Table->SetShown(static_cast<int>(Table->Steps().size()));
    ShowState();
}

void StepWindow::TogglePlay() {
    if (!Playing() && Table->Complete()) {
        Table->SetShown(0);  // a complete walk plays again from the start
        ShowState();
    }
    SetPlaying(!Playing());
}

// Keeps the timer and the button's text in step. A call that changes nothing returns early, so
// callers need not ask first and a running timer is not restarted.
void StepWindow::SetPlaying(bool playing) {
    if (playing == Playing()) {
        return;
    }
    if (playing) {
        player_.start(StepInterval());
    } else {
        player_.stop();
    }
    PlayButton->setText(playing ? QStringLiteral("Anhalten") : QStringLiteral("Abspielen"));
}

// The slider's way from slowest to fastest becomes the exponent, so equal moves change the speed
// by equal factors. At 60 Hz a frame is 16.7 ms: fraction 0 gives 1000 ms, one half gives 129 ms,
// and 1 gives 17 ms.
int StepWindow::StepInterval() const {
    // From 1000 ms down to one frame of the screen, in even ratios.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Without a screen, or with a rate of 1 or less, 60 Hz is assumed.
    const double rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    const double frame = 1000.0 / rate;
    // The two ends must differ, or this divides by zero.
    const double fraction = static_cast<double>(Speed->value() - SlowestSpeed) /
                            static_cast<double>(FastestSpeed - SlowestSpeed);
    return static_cast<int>(std::lround(1000.0 * std::pow(frame / 1000.0, fraction)));
}

void StepWindow::PlayStep() {
    // The next step waits until the last one is on the screen, so that none is skipped.
    if (!Table->Painted()) {
        // The timer runs on, so the next tick tries again; a table that paints slowly slows the
        // playing down.
        return;
    }
    Forward();
    // Stops on the tick that places the last number, so the button offers "Abspielen" again at
    // once.
    if (Table->Complete()) {
        SetPlaying(false);
    }
}

// Derives all texts and button states from the table and remembers nothing itself, so it has to
// follow every SetShown.
void StepWindow::ShowState() {
    const int shown = Table->Shown();
    const auto& steps = Table->Steps();
    // The last step shown has index shown - 1; at 0 there is none, hence the separate text.
    QString line = shown == 0 ? QStringLiteral("Noch keine Zahl gesetzt: „Weiter“ setzt die erste.")
                              : StepLine(steps[static_cast<std::size_t>(shown - 1)]);
    if (Line->text() != line) {
        Line->setText(line);
    }
    // Stays empty until the walk is complete, which also clears the sums after a step back.
    QString sums;
    if (Table->Complete()) {
        const int n = Table->Rows();
        std::vector<std::int64_t> rowSums;
        std::vector<std::int64_t> columnSums;
        for (int i = 1; i <= n; ++i) {
            rowSums.push_back(Table->RowSum(i));
            columnSums.push_back(Table->ColumnSum(i));
        }
        // The first arg call fills %1 and %2 together, and the later ones take %3, %4 and %5 in
        // turn.
        sums = QStringLiteral(
                   "Summen der Zeilen: %1\nSummen der Spalten: %2\nHauptdiagonale: %3\n"
                   "Nebendiagonale: %4\n\n%5")
                   .arg(SumsText(rowSums), SumsText(columnSums))
                   .arg(Table->DiagonalSum())
                   .arg(Table->AntiDiagonalSum())
                   .arg(MagicConstantLine(n, steps.front().number));
    }
    // At first both texts are empty, so the branch is skipped and the constructor's NoFocus
    // stands.
    if (Sums->text() != sums) {
        Sums->setText(sums);
        // Tab reaches the sums only while there are any.
        Sums->setFocusPolicy(sums.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    }
    // At 0 there is nothing to take back and at n² nothing left to place; in between all four are
    // enabled.
    BackButton->setEnabled(shown > 0);
    FirstButton->setEnabled(shown > 0);
    ForwardButton->setEnabled(!Table->Complete());
    LastButton->setEnabled(!Table->Complete());
}

void StepWindow::ToggleFullScreen() {
    if (isFullScreen()) {
        showNormal();
    } else {
        showFullScreen();
    }
}

// In full screen the first press only returns to the normal window; the next one closes it, and
// with that deletes it.
void StepWindow::Escape() {
    if (isFullScreen()) {
        showNormal();
    } else {
        close();
    }
}
