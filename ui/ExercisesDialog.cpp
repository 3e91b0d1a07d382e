#include "ExercisesDialog.h"
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace tesselo {

namespace {

constexpr int MaxExercises = 200; // as tesselo-solve --exercises allows

// The largest seed: tesselo-solve reads it as a signed 64-bit number.
constexpr std::uint64_t MaxSeed = 9223372036854775807ull;

} // namespace

TExercisesDialog::TExercisesDialog(QWidget* parent, std::shared_ptr<TLatexRunner> latex)
    : QDialog(parent), latex_(std::move(latex)) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Count = new QSpinBox(this);
    Count->setRange(1, MaxExercises);
    Count->setValue(10);
    countLabel_ = new QLabel(this);
    countLabel_->setBuddy(Count);
    form->addRow(countLabel_, Count);
    auto* seedRow = new QHBoxLayout;
    Seed = new QLineEdit("1", this); // the tool's default seed: the same choices, the same sheet
    Seed->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,19}"), Seed));
    NewSeed = new QPushButton(this);
    seedRow->addWidget(Seed, 1);
    seedRow->addWidget(NewSeed);
    seedLabel_ = new QLabel(this);
    seedLabel_->setBuddy(Seed);
    form->addRow(seedLabel_, seedRow);
    layout->addLayout(form);

    auto* mix = mixBox_ = new QGroupBox(this);
    auto* mixLayout = new QVBoxLayout(mix);
    auto row = [&](std::initializer_list<QCheckBox**> boxes) {
        auto* line = new QHBoxLayout;
        for (QCheckBox** box : boxes) {
            *box = new QCheckBox(mix);
            line->addWidget(*box);
        }
        line->addStretch(1);
        mixLayout->addLayout(line);
    };
    row({&Max, &Min});
    row({&LessEqual, &GreaterEqual, &Equal});
    row({&Kinds[0], &Kinds[1], &Kinds[2]});
    row({&Kinds[3], &Kinds[4], &Kinds[5]});
    // TExerciseMix's defaults: both senses, <= and >=, a unique optimum.
    const TExerciseMix defaults;
    Max->setChecked(defaults.Max);
    Min->setChecked(defaults.Min);
    LessEqual->setChecked(defaults.LessEqual);
    GreaterEqual->setChecked(defaults.GreaterEqual);
    Equal->setChecked(defaults.Equal);
    for (TExerciseKind kind : defaults.Kinds)
        Kinds[std::size_t(kind)]->setChecked(true);
    layout->addWidget(mix);

    auto* folderRow = new QHBoxLayout;
    folderLabel_ = new QLabel(this);
    Folder = new QLineEdit(this);
    folderLabel_->setBuddy(Folder);
    // A folder of its own under the documents by default: the sheet is several files.
    Folder->setText(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                        .filePath("exercises"));
    Browse = new QPushButton(this);
    folderRow->addWidget(folderLabel_);
    folderRow->addWidget(Folder, 1);
    folderRow->addWidget(Browse);
    layout->addLayout(folderRow);

    Busy = new QProgressBar(this);
    Busy->setRange(0, 0); // how long pdflatex takes is not known: a busy bar, not a fraction
    Busy->setTextVisible(false);
    Busy->hide();
    layout->addWidget(Busy);
    Result = new QLabel(this);
    Result->setWordWrap(true);
    Result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(Result);
    layout->addStretch(1);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    WriteButton = Buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    WriteButton->setDefault(true);
    layout->addWidget(Buttons);

    Command = new QAction(this);
    connect(Command, &QAction::triggered, this, [this] {
        show();
        raise();
        activateWindow();
    });
    connect(WriteButton, &QPushButton::clicked, this, [this] { WriteClicked(); });
    // Closing while the files are written only hides the dialog: the writing goes on and its
    // result is there when the dialog is opened again.
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(NewSeed, &QPushButton::clicked, this, [this] {
        Seed->setText(QString::number(QRandomGenerator::global()->bounded(quint64(MaxSeed))));
    });
    connect(Browse, &QPushButton::clicked, this, [this] {
        const QString dir =
            QFileDialog::getExistingDirectory(this, tr("Folder for the exercises"), Folder->text());
        if (!dir.isEmpty()) Folder->setText(dir);
    });
    RetranslateUi();
}

void TExercisesDialog::AddTo(QMenu* menu, QAction* after) {
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(after);
    menu->insertAction(at >= 0 && at + 1 < actions.size() ? actions[at + 1] : nullptr, Command);
}

void TExercisesDialog::RetranslateUi() {
    setWindowTitle(tr("Exercise sheet"));
    Command->setText(tr("Exercise s&heet..."));
    Command->setToolTip(tr("Fresh problems with an empty grid each, and their key, as PDF and "
                           "LaTeX; the problems as LP files"));
    countLabel_->setText(tr("&Number of exercises:"));
    seedLabel_->setText(tr("&Seed:"));
    Seed->setToolTip(tr("The same seed and choices give the same files, byte for byte."));
    NewSeed->setText(tr("New s&eed"));
    mixBox_->setTitle(tr("The problems hold"));
    Max->setText(tr("Max"));
    Min->setText(tr("Min"));
    LessEqual->setText(tr("<="));
    GreaterEqual->setText(tr(">="));
    Equal->setText(tr("="));
    LessEqual->setAccessibleName(tr("Conditions with <="));
    GreaterEqual->setAccessibleName(tr("Conditions with >="));
    Equal->setAccessibleName(tr("Conditions with ="));
    Kinds[0]->setText(tr("a unique optimum"));
    Kinds[1]->setText(tr("a degenerate optimum"));
    Kinds[2]->setText(tr("an optimal edge"));
    Kinds[3]->setText(tr("unbounded"));
    Kinds[4]->setText(tr("infeasible"));
    Kinds[5]->setText(tr("in whole numbers"));
    folderLabel_->setText(tr("&Folder:"));
    Browse->setText(tr("&Browse..."));
    WriteButton->setText(tr("&Write"));
    Busy->setAccessibleName(tr("Writing the exercises"));
}

void TExercisesDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

bool TExercisesDialog::Writing() const {
    return job_.Busy();
}

std::optional<TExerciseMix> TExercisesDialog::ChosenMix(QString& missing) const {
    TExerciseMix mix;
    mix.Max = Max->isChecked();
    mix.Min = Min->isChecked();
    mix.LessEqual = LessEqual->isChecked();
    mix.GreaterEqual = GreaterEqual->isChecked();
    mix.Equal = Equal->isChecked();
    mix.Kinds.clear();
    for (std::size_t k = 0; k < Kinds.size(); ++k)
        if (Kinds[k]->isChecked()) mix.Kinds.push_back(TExerciseKind(k));
    // Each group needs one choice at least; the tool's --mix takes a group left out as its
    // defaults, but a box left empty here is more likely a slip than a wish.
    if (!mix.Max && !mix.Min)
        missing = tr("Choose Max, Min or both.");
    else if (!mix.LessEqual && !mix.GreaterEqual && !mix.Equal)
        missing = tr("Choose at least one kind of condition: <=, >= or =.");
    else if (mix.Kinds.empty())
        missing = tr("Choose at least one kind of answer.");
    else
        return mix;
    return std::nullopt;
}

void TExercisesDialog::WriteClicked() {
    if (Writing()) return;
    QString missing;
    const std::optional<TExerciseMix> mix = ChosenMix(missing);
    bool seedRead = false;
    const std::uint64_t seed = Seed->text().toULongLong(&seedRead);
    if (mix && (!seedRead || seed > MaxSeed))
        missing = tr("The seed is a whole number from 0 to %1.").arg(MaxSeed);
    const QString folder = QDir::cleanPath(Folder->text().trimmed());
    if (missing.isEmpty() && Folder->text().trimmed().isEmpty())
        missing = tr("Choose a folder for the files.");
    // A folder typed that is not there yet is made: the sheet is several files, and a new
    // folder for each week's sheet is what a teacher would type.
    if (missing.isEmpty() && !QDir().mkpath(folder))
        missing = tr("The folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder));
    if (!missing.isEmpty()) {
        Result->setText(missing);
        return;
    }
    folder_ = folder;
    written_.reset();
    Result->setText(tr("Writing the sheet, the key and the LP files..."));
    Busy->show();
    WriteButton->setEnabled(false);
    // The worker has its own copies of the choices and shares the runner: it touches no widget.
    job_.Start(
        [latex = latex_, count = Count->value(), seed, mix = *mix, dir = folder.toStdString()] {
            return WriteExerciseSheet(MakeExerciseSheet(count, seed, mix), dir, *latex);
        },
        [this](TSheetWritten&& written) { Finished(std::move(written)); });
}

void TExercisesDialog::Finished(TSheetWritten&& written) {
    Busy->hide();
    WriteButton->setEnabled(true);
    written_ = std::move(written);
    QStringList lines;
    QStringList others;
    int lp = 0;
    for (const std::string& path : written_->Written) {
        const QString name = QFileInfo(QString::fromStdString(path)).fileName();
        if (name.endsWith(".lp"))
            ++lp;
        else
            others << name;
    }
    const QString where = QDir::toNativeSeparators(folder_);
    const QString first = QString::fromStdString(ExerciseLpName(1));
    const QString lpFiles =
        lp == 1 ? first : tr("%1 to %2").arg(first, QString::fromStdString(ExerciseLpName(lp)));
    if (lp > 0 && !others.isEmpty())
        lines << tr("Written in %1: %2; the problems as LP files: %3.")
                     .arg(where, others.join(", "), lpFiles);
    else if (lp > 0)
        lines << tr("Written in %1: the problems as LP files: %2.").arg(where, lpFiles);
    if (!written_->NoPdf.empty())
        lines << tr("No PDF: %1.").arg(QString::fromStdString(written_->NoPdf));
    for (const std::string& failure : written_->Failures)
        lines << tr("Not written: %1").arg(QString::fromStdString(failure));
    Result->setText(lines.join("\n"));
}

} // namespace tesselo
