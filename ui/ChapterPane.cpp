/*
 * Runs the chosen method on the problem handed over, turns its result into a list of stops and
 * lets the user step through them. Run and the problem, form and range changes all lead to
 * Rebuild, which clears the stops, lets the Build function of the chosen method fill them, and
 * ends in ShowStop. A stop is a piece of HTML and a function that draws over the main picture;
 * those functions share or copy the results they need, so they still work after the Build function
 * has returned. OnChanged then tells the owner, which calls DrawOver for the present stop. The
 * dual and the parametric analysis also set second_, which makes DrawSecondView paint a picture of
 * their own below the text.
 */
#include "ChapterPane.h"
#include "ChapterPicture.h"
#include "Cuts.h"
#include "Decorations.h"
#include "MixedInteger.h"
#include "PictureView.h"
#include "SpinEdit.h"
#include "Translate.h"
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <cmath>
#include <memory>

namespace tesselo {

// Tableaux of more conditions than this are left out (a row per condition, a column per
// variable), as the tool leaves them out; the stops are shown all the same.
constexpr std::size_t PaneTableauLimit = 40;

// What the second view is painted from, kept between calls so that a resize can paint again
// without running the method again. Plane, Extras and the two names serve TSecond::Dual, Pieces
// and Parameter serve TSecond::Plot. The view is handed a pointer to Picture, which is why the
// bitmap lives here and not in DrawSecondView.
struct TChapterPane::TSecondData {
    std::optional<TDualPlane> Plane;
    TShowOptions Extras;
    std::string Name1, Name2;
    std::vector<TPlotPiece> Pieces;
    std::string Parameter;
    std::optional<TBitmap> Picture;
};

namespace {

// Trims as well as escapes: texts such as " Standard form:" bring a leading blank that has no use
// inside a tag. Where blanks carry the layout, Lines is used instead.
QString Html(const std::string& text) {
    return QString::fromStdString(text).trimmed().toHtmlEscaped();
}

// An empty text gives no paragraph at all, so callers can append optional texts without testing
// them first.
QString Paragraph(const std::string& text) {
    return text.empty() ? QString() : "<p>" + Html(text) + "</p>";
}

QString TableHtml(const std::vector<std::string>& header,
                  const std::vector<std::vector<std::string>>& rows) {
    QString h = "<table border='1' cellspacing='0' cellpadding='3'><tr>";
    for (const std::string& c : header)
        h += "<th>" + Html(c) + "</th>";
    h += "</tr>";
    for (const auto& row : rows) {
        h += "<tr>";
        for (const std::string& c : row)
            h += "<td align='right'>" + Html(c) + "</td>";
        h += "</tr>";
    }
    return h + "</table>";
}

// The tableau with the entering column and the leaving row marked, the pivot in bold, and
// the ratio test in its own column (the dual method's ratios in a row of their own).
QString TableauHtml(const TSimplexRun& run, const TTableau& t) {
    // Columns, Basic, Entering and Leaving all speak of variables by their index in
    // Form.Variables, so they can be compared with one another and named here.
    auto name = [&](int v) { return Html(run.Form.Variables[std::size_t(v)].Name); };
    const QString entering = " bgcolor='#fff2a8'", leaving = " bgcolor='#ffd0d0'";
    QString h = "<table border='1' cellspacing='0' cellpadding='3'><tr><th>" +
                Html(Tr("Simplex", "basic")) + "</th>";
    for (const int c : t.Columns)
        h += "<th" + (t.Entering == c ? entering : QString()) + ">" + name(c) + "</th>";
    h += "<th>" + Html(Tr("Simplex", "rhs")) + "</th><th>" + Html(Tr("Simplex", "ratio")) +
         "</th></tr>";
    for (std::size_t r = 0; r < t.Basic.size(); ++r) {
        // The leaving row is found by the variable that is basic in it, not by a row number.
        const bool out = t.Leaving == t.Basic[r];
        h += QString("<tr") + (out ? leaving : QString()) + "><td><b>" + name(t.Basic[r]) +
             "</b></td>";
        for (std::size_t c = 0; c < t.Columns.size(); ++c) {
            // The leaving row's colour sits on its tr, so a cell of the entering column inside
            // that row gets no colour of its own. The cell that is both in and out is the pivot.
            const bool in = t.Entering == t.Columns[c];
            const QString cell = Html(t.Entries[r][c].Text());
            h += "<td align='right'" + (in && !out ? entering : QString()) + ">" +
                 (in && out ? "<b><u>" + cell + "</u></b>" : cell) + "</td>";
        }
        // Ratios may be shorter than the rows or hold no value for a row; the cell then stays
        // blank, but it is still written so that the columns line up.
        h += "<td align='right'>" + Html(t.Rhs[r].Text()) + "</td><td align='right'>" +
             (t.Ratios.size() > r && t.Ratios[r] ? Html(t.Ratios[r]->Text()) : QString()) +
             "</td></tr>";
    }
    // In phase 1 the bottom row belongs to the auxiliary objective w, otherwise to z.
    h += QString("<tr><td>") + (t.Phase == 1 ? "w: cj-zj" : "z: cj-zj") + "</td>";
    for (std::size_t c = 0; c < t.Columns.size(); ++c)
        h += "<td align='right'" + (t.Entering == t.Columns[c] ? entering : QString()) + ">" +
             Html(t.ReducedCosts[c].Text()) + "</td>";
    h += "<td align='right'>" + Html(t.Value.Text()) + "</td><td></td></tr>";
    // The dual method picks the leaving row first and compares ratios across the columns, so they
    // need a row rather than a column. DualRatios is read for each column without a size check: it
    // must be as long as Columns whenever a row leaves.
    if (run.Form.Method == TSimplexMethod::Dual && t.Leaving) {
        h += "<tr><td>" + Html(Tr("Simplex", "ratio")) + "</td>";
        for (std::size_t c = 0; c < t.Columns.size(); ++c)
            h += "<td align='right'>" +
                 (t.DualRatios[c] ? Html(t.DualRatios[c]->Text()) : QString()) + "</td>";
        h += "<td></td><td></td></tr>";
    }
    return h + "</table>";
}

// Escapes without trimming, unlike Html: inside pre the leading blanks are what keeps the lines
// aligned.
QString Lines(const std::vector<std::string>& lines) {
    QString h = "<pre>";
    for (const std::string& l : lines)
        h += QString::fromStdString(l).toHtmlEscaped() + "\n";
    return h + "</pre>";
}

TFraction Whole(std::int64_t v) {
    return {v, 1};
}

} // namespace

// Builds the widgets without their words. BuildMenu has to come before RetranslateUi, which writes
// into the menu, its actions and the labels made here.
TChapterPane::TChapterPane(QWidget* parent)
    : QWidget(parent), data_(std::make_unique<TSecondData>()) {
    auto* layout = new QVBoxLayout(this);
    Title = new QLabel(this);
    Title->setWordWrap(true);
    QFont bold = Title->font();
    bold.setBold(true);
    Title->setFont(bold);
    layout->addWidget(Title);
    auto* stops = new QHBoxLayout;
    BackButton = new QPushButton(this);
    StopLabel = new QLabel(this);
    NextButton = new QPushButton(this);
    Form = new QComboBox(this);
    // Empty entries that hold the places; RetranslateUi fills them by index, so their number and
    // order must agree with it.
    Form->addItems({QString(), QString()});
    stops->addWidget(BackButton);
    stops->addWidget(StopLabel);
    stops->addWidget(NextButton);
    stops->addStretch(1);
    stops->addWidget(Form);
    layout->addLayout(stops);
    RangeRow = new QWidget(this);
    auto* range = new QHBoxLayout(RangeRow);
    range->setContentsMargins(0, 0, 0, 0);
    Parameter = new QComboBox(RangeRow);
    Parameter->addItems({QString(), QString(), QString()});
    // Just the one row for now; BuildParametric widens the range to the number of conditions.
    RowField = new TSpinEdit(RangeRow, 1, 1);
    FromField = new TSpinEdit(RangeRow, -1000000, 1000000);
    ToField = new TSpinEdit(RangeRow, -1000000, 1000000);
    rowLabel_ = new QLabel(RangeRow);
    fromLabel_ = new QLabel(RangeRow);
    toLabel_ = new QLabel(RangeRow);
    rowLabel_->setBuddy(RowField);
    fromLabel_->setBuddy(FromField);
    toLabel_->setBuddy(ToField);
    range->addWidget(Parameter);
    range->addWidget(rowLabel_);
    range->addWidget(RowField);
    range->addWidget(fromLabel_);
    range->addWidget(FromField);
    range->addWidget(toLabel_);
    range->addWidget(ToField);
    range->addStretch(1);
    layout->addWidget(RangeRow);
    Text = new QTextBrowser(this);
    Text->setOpenLinks(false);
    layout->addWidget(Text, 3);
    SecondView = new TPictureView(this);
    SecondView->setMinimumSize(200, 160);
    layout->addWidget(SecondView, 2);
    // The second picture is painted at the view's size in pixels, so a new size needs a new
    // picture.
    SecondView->OnResized = [this] { DrawSecondView(); };
    SecondView->hide();
    RangeRow->hide();
    Form->hide();
    connect(BackButton, &QPushButton::clicked, this, [this] {
        if (stop_ > 0) GoTo(stop_ - 1);
    });
    connect(NextButton, &QPushButton::clicked, this, [this] {
        if (stop_ + 1 < stops_.size()) GoTo(stop_ + 1);
    });
    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so Rebuild can
    // set this box without being called again from here. The same holds for Parameter below.
    connect(Form, &QComboBox::activated, this, [this](int i) {
        choice_.Dictionary = i == 1;
        Rebuild();
    });
    connect(Parameter, &QComboBox::activated, this, [this] {
        // The old range belonged to another quantity; without this BuildParametric would keep it
        // instead of working out one around the new value.
        choice_.RangeGiven = false;
        // The box lists c1, c2, right-hand side, while Which counts 1, 2, 0: index 0 gives 1,
        // index 1 gives 2, and index 2 gives 0.
        choice_.Range.Which = Parameter->currentIndex() == 2 ? 0 : Parameter->currentIndex() + 1;
        Rebuild();
    });
    for (TSpinEdit* field : {RowField, FromField, ToField})
        connect(field, &QSpinBox::editingFinished, this, [this] { RangeEdited(); });
    BuildMenu();
    RetranslateUi();
}

// Defined here, where TSecondData is a complete type, as the unique_ptr that deletes it requires.
TChapterPane::~TChapterPane() = default;

// The order of the add calls is the order of the texts in RetranslateUi, which pairs them by
// position: a method added, moved or taken out here must be changed there too.
void TChapterPane::BuildMenu() {
    menu_ = new QMenu(this);
    auto add = [this](TChapterChoice choice) {
        QAction* a = menu_->addAction(QString());
        connect(a, &QAction::triggered, this, [this, choice] {
            // The action keeps its own fixed choice; the copy takes over the tableau or dictionary
            // form in use now, so that changing the method does not undo it.
            TChapterChoice c = choice;
            c.Dictionary = choice_.Dictionary;
            Run(c);
        });
        actions_.push_back(a);
    };
    auto choice = [](TChapterMethod method, bool bland = false, int variable = 1, int which = 1) {
        TChapterChoice c;
        c.Method = method;
        c.Bland = bland;
        c.Variable = variable;
        c.Range.Which = which;
        return c;
    };
    add(choice(TChapterMethod::Simplex));
    add(choice(TChapterMethod::Simplex, true));
    add(choice(TChapterMethod::DualSimplex));
    menu_->addSeparator();
    add(choice(TChapterMethod::Dual));
    menu_->addSeparator();
    add(choice(TChapterMethod::Cuts));
    add(choice(TChapterMethod::Mixed, false, 1));
    add(choice(TChapterMethod::Mixed, false, 2));
    menu_->addSeparator();
    // c1, c2, then the right-hand side, as the last three texts in RetranslateUi have them.
    for (const int which : {1, 2, 0})
        add(choice(TChapterMethod::Parametric, false, 1, which));
    menu_->addSeparator();
    nextAction_ = menu_->addAction(QString());
    nextAction_->setShortcut(QKeySequence(Qt::Key_F8));
    backAction_ = menu_->addAction(QString());
    backAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    closeAction_ = menu_->addAction(QString());
    // The menu items and their keys go through the buttons. A disabled button ignores click(), so
    // F8 at the last stop and Shift+F8 at the first do nothing.
    connect(nextAction_, &QAction::triggered, NextButton, &QPushButton::click);
    connect(backAction_, &QAction::triggered, BackButton, &QPushButton::click);
    connect(closeAction_, &QAction::triggered, this, [this] { Close(); });
    for (QAction* a : {nextAction_, backAction_, closeAction_})
        a->setEnabled(false);
}

// Runs at construction, on a change of language and at the end of each Rebuild, the last because
// the second view's accessible name depends on second_.
void TChapterPane::RetranslateUi() {
    menu_->setTitle(tr("&Method"));
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget())) dock->setWindowTitle(tr("Method"));
    const QString texts[] = {tr("&Simplex method (Dantzig's rule)"),
                             tr("Simplex method (&Bland's rule)"),
                             tr("D&ual simplex method"),
                             tr("The &dual and complementary slackness"),
                             tr("&Gomory's cutting planes"),
                             tr("&Mixed integer: x1 whole"),
                             tr("Mi&xed integer: x2 whole"),
                             tr("Parametric analysis of &c1"),
                             tr("Parametric analysis of c&2"),
                             tr("Parametric analysis of a &right-hand side")};
    // The loop runs over the actions, ten of them against ten texts; an action without a text here
    // would read past the end of the array.
    for (std::size_t i = 0; i < actions_.size(); ++i)
        actions_[i]->setText(texts[i]);
    nextAction_->setText(tr("&Next stop"));
    backAction_->setText(tr("&Previous stop"));
    closeAction_->setText(tr("C&lose the method"));
    BackButton->setText(tr("&Back"));
    NextButton->setText(tr("&Next"));
    BackButton->setToolTip(tr("The stop before (Shift+F8)"));
    NextButton->setToolTip(tr("The next stop (F8)"));
    Form->setItemText(0, tr("Tableau"));
    Form->setItemText(1, tr("Dictionary"));
    Parameter->setItemText(0, "c1");
    Parameter->setItemText(1, "c2");
    Parameter->setItemText(2, tr("right-hand side"));
    rowLabel_->setText(tr("of &condition"));
    fromLabel_->setText(tr("&from"));
    toLabel_->setText(tr("&to"));
    setAccessibleName(tr("Method pane"));
    Title->setAccessibleName(tr("Method"));
    StopLabel->setAccessibleName(tr("Stop"));
    BackButton->setAccessibleName(tr("Back to the stop before"));
    NextButton->setAccessibleName(tr("On to the next stop"));
    Form->setAccessibleName(tr("Tableau or dictionary"));
    Parameter->setAccessibleName(tr("What runs over the range"));
    RowField->setAccessibleName(tr("The condition whose right-hand side runs"));
    FromField->setAccessibleName(tr("The range's start"));
    ToField->setAccessibleName(tr("The range's end"));
    Text->setAccessibleName(tr("The stop's tableau and words"));
    SecondView->setAccessibleName(second_ == TSecond::Plot ? tr("The parametric plot")
                                                           : tr("The dual's own picture"));
}

void TChapterPane::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // The stops hold finished HTML in the language they were built in, so they are built
        // again. Rebuild keeps the stop's number, so the reader stays in place.
        if (running_) Rebuild();
    }
}

// With no method running the problem is just stored for the next Run. With one running, its stops
// are built anew while the choice stays, and the present stop is kept as far as the new list
// reaches.
void TChapterPane::SetProblem(std::vector<TCondition> conds, const TTarget& target,
                              std::vector<std::string> rowNames, const TVariableNames& names) {
    conds_ = std::move(conds);
    target_ = target;
    rowNames_ = std::move(rowNames);
    names_ = names;
    if (running_) Rebuild();
}

void TChapterPane::SetWhatIfCondition(int condition) {
    whatIfCondition_ = condition;
    // The what-if panel's condition matters to a right-hand-side analysis whose range is still
    // open. Once BuildParametric has settled the range, a new number is merely stored, and it is
    // used when the range is next worked out afresh.
    if (running_ && choice_.Method == TChapterMethod::Parametric && choice_.Range.Which == 0 &&
        !choice_.RangeGiven)
        Rebuild();
}

// OnRun is called before anything here changes. The stop goes back to the first, unlike in a plain
// Rebuild, since the stops of another method have nothing to do with the old position.
void TChapterPane::Run(const TChapterChoice& choice) {
    if (OnRun) OnRun();
    choice_ = choice;
    running_ = true;
    stop_ = 0;
    for (QAction* a : {nextAction_, backAction_, closeAction_})
        a->setEnabled(true);
    Rebuild();
    // The first control a student uses next: Next, or the range where there are no stops.
    if (stops_.size() > 1)
        NextButton->setFocus();
    else if (choice_.Method == TChapterMethod::Parametric)
        FromField->setFocus();
}

// Everything is put away before OnChanged is called, because the listener asks Running() to decide
// whether to hide the dock and show the plain picture. The problem and the choice are kept.
void TChapterPane::Close() {
    running_ = false;
    stops_.clear();
    stop_ = 0;
    second_ = TSecond::None;
    SecondView->hide();
    for (QAction* a : {nextAction_, backAction_, closeAction_})
        a->setEnabled(false);
    if (OnChanged) OnChanged();
}

void TChapterPane::GoTo(std::size_t stop) {
    if (stop >= stops_.size()) return;
    stop_ = stop;
    ShowStop();
}

void TChapterPane::DrawOver(TCanvas& canvas, const TFrame& frame) const {
    // Stops without a drawing, such as a refusal or a parametric table, have an empty function,
    // which must not be called; the picture then stays as it was.
    if (running_ && stop_ < stops_.size() && stops_[stop_].Draw) stops_[stop_].Draw(canvas, frame);
}

const QString& TChapterPane::StopHtml() const {
    // A reference is returned, so the empty answer needs a string that outlives the call. A
    // reference to a stop's own text holds until the stops are next cleared.
    static const QString none;
    return stop_ < stops_.size() ? stops_[stop_].Html : none;
}

// Clears what the last method left before the Build function runs, since that one appends to
// stops_ and may set second_. Visibility, names and text follow after it, as they depend on what
// it has set.
void TChapterPane::Rebuild() {
    stops_.clear();
    second_ = TSecond::None;
    data_->Picture.reset();
    Form->setVisible(choice_.Method == TChapterMethod::Simplex ||
                     choice_.Method == TChapterMethod::DualSimplex);
    Form->setCurrentIndex(choice_.Dictionary ? 1 : 0);
    RangeRow->setVisible(choice_.Method == TChapterMethod::Parametric);
    switch (choice_.Method) {
    case TChapterMethod::Simplex:
        BuildSimplex(false);
        break;
    case TChapterMethod::DualSimplex:
        BuildSimplex(true);
        break;
    case TChapterMethod::Dual:
        BuildDual();
        break;
    case TChapterMethod::Cuts:
        BuildCuts();
        break;
    case TChapterMethod::Mixed:
        BuildMixed();
        break;
    case TChapterMethod::Parametric:
        BuildParametric();
        break;
    }
    // At least one stop must exist, or size() - 1 in the next line would wrap round to a huge
    // number. With three stops, a stop_ of 5 becomes 2, the last one.
    if (stops_.empty()) stops_.push_back({});
    stop_ = std::min(stop_, stops_.size() - 1);
    SecondView->setVisible(second_ != TSecond::None);
    RetranslateUi();
    ShowStop();
}

void TChapterPane::BuildSimplex(bool dualMethod) {
    // Held by a shared pointer because the drawing function of each stop needs the whole run, long
    // after this method has returned.
    const auto run = std::make_shared<TSimplexRun>(RunSimplex(
        conds_, target_, dualMethod ? TSimplexMethod::Dual : TSimplexMethod::Primal,
        choice_.Bland ? TPivotRule::Bland : TPivotRule::Dantzig, TLeavingTie::Lowest, rowNames_));
    Title->setText(QString::fromStdString(SimplexTitle(dualMethod, choice_.Bland)));
    // A refusal becomes the sole stop, with no drawing.
    if (const std::string refusal = SimplexRefusal(*run, dualMethod); !refusal.empty()) {
        stops_.push_back({Paragraph(refusal), {}});
        return;
    }
    const QString form =
        "<p>" + Html(Tr("Chapter", " Standard form:")) + "</p>" + Lines(StandardFormLines(*run));
    // Exactly 40 conditions still get their tableaux, 41 do not.
    const bool tables = conds_.size() <= PaneTableauLimit;
    for (std::size_t k = 0; k < run->Stops.size(); ++k) {
        QString h = "<p><b>" + Html(SimplexStopHeading(*run, k, names_)) + "</b></p>";
        if (tables) {
            const TTableau t = TableauAt(conds_, *run, k);
            h += choice_.Dictionary ? Lines(DictionaryLines(*run, t)) : TableauHtml(*run, t);
            h += Paragraph(RatioTestText(*run, t));
        } else {
            h += Paragraph(Fill(Tr("Chapter", " (tableaux left out: more than %1 conditions)"),
                                {std::to_string(PaneTableauLimit)}));
        }
        h += Paragraph(PivotText(*run, k)) + Paragraph(PhaseEndText(*run, k));
        // The closing text belongs to the last stop alone; the standard form, by contrast, is put
        // below every stop.
        if (k + 1 == run->Stops.size())
            h += "<p><b>" + Html(SimplexEndText(*run, dualMethod)) + "</b></p>";
        stops_.push_back({h + form, [run, k](TCanvas& canvas, const TFrame& frame) {
                              DrawSimplexPath(canvas, frame, run->Stops, k);
                          }});
    }
}

// Gives a single stop: the dual problem and its optimum, the slackness tables when there is a
// solution, and either the dual's own picture or the reason why there is none.
void TChapterPane::BuildDual() {
    Title->setText(QString::fromStdString(Tr("Chapter", "The dual problem:")));
    const TSimplexRun run = RunSimplex(conds_, target_, TSimplexMethod::Primal, TPivotRule::Dantzig,
                                       TLeavingTie::Lowest, rowNames_);
    const TDualText d = DualText(conds_, target_, rowNames_, names_, run);
    QString h = Lines(d.Problem) + "<p><b>" + Html(d.Optimum) + "</b></p>";
    std::function<void(TCanvas&, const TFrame&)> draw;
    if (d.Solved) {
        h += Paragraph(Tr("Chapter", " Complementary slackness (each product is 0):")) +
             TableHtml(d.Slackness.Header, d.Slackness.Rows) + "<br>" +
             TableHtml(d.ReducedCosts.Header, d.ReducedCosts.Rows) + Paragraph(d.Cone);
        // Dereferenced without a check: this relies on d.Solved being true only when DualAnswer
        // has an answer for the same run.
        const auto answer = std::make_shared<TDualAnswer>(*DualAnswer(conds_, run));
        // The target is copied into the function instead of being read through this, so the cone
        // is drawn with the target its answer was computed for.
        draw = [answer, target = target_](TCanvas& canvas, const TFrame& frame) {
            DrawOptimalityCone(canvas, frame, *answer, target);
        };
        h += "<p>" +
             tr("On the picture: the target's gradient (orange) and each binding condition's "
                "normal times its dual value (blue), from the optimal vertex.")
                 .toHtmlEscaped() +
             "</p>";
    }
    // Tried whether or not the problem was solved, as the picture needs the plane and not the
    // optimum. When there is no plane, why selects the sentence that says so.
    TDualPlaneRefusal why{};
    data_->Plane = DualPlane(conds_, target_, &why);
    if (data_->Plane) {
        second_ = TSecond::Dual;
        // Where the plane holds a variable with its sign turned, the axis name gets a minus, so
        // that the label matches what is drawn.
        data_->Name1 = (data_->Plane->Negated[0] ? "-" : "") + DualVariableName(rowNames_, 0);
        data_->Name2 = (data_->Plane->Negated[1] ? "-" : "") + DualVariableName(rowNames_, 1);
        h += "<p>" + tr("Below: the dual's own picture, by the same method.").toHtmlEscaped() +
             "</p>";
    } else if (why == TDualPlaneRefusal::NotTwoConditions) {
        h += "<p>" + tr("The dual's own picture needs exactly two conditions.").toHtmlEscaped() +
             "</p>";
    } else if (why == TDualPlaneRefusal::FreeVariable) {
        h += "<p>" +
             tr("An \"=\" condition has a dual variable of any sign, which the picture's first "
                "quadrant cannot show: no picture of the dual.")
                 .toHtmlEscaped() +
             "</p>";
    } else {
        h += "<p>" + tr("The dual's numbers are too large for its own picture.").toHtmlEscaped() +
             "</p>";
    }
    stops_.push_back({h, draw});
}

void TChapterPane::BuildCuts() {
    Title->setText(QString::fromStdString(Tr("Chapter", "Gomory's fractional cuts:")));
    const auto loop =
        std::make_shared<TCutLoop>(GomoryCuts(conds_, target_, GomoryCutLimit, rowNames_));
    const TCutsText t = CutsText(*loop, names_);
    const std::size_t n = conds_.size();
    // The first stop is the state before any cut. Without cuts it is also the last, so it carries
    // the end text; otherwise that goes to the last cut's stop.
    stops_.push_back({Paragraph(t.First) +
                          (loop->Steps.empty() ? "<p><b>" + Html(t.End) + "</b></p>" : QString()),
                      {}});
    for (std::size_t i = 0; i < loop->Steps.size(); ++i) {
        QString h = Paragraph(t.First) + "<p><b>" + Html(t.Cuts[i].first) + "</b></p>" +
                    Paragraph(t.Cuts[i].second);
        if (i + 1 == loop->Steps.size()) h += "<p><b>" + Html(t.End) + "</b></p>";
        // Conditions holds the n original conditions and then the cuts in order. Each cut is drawn
        // against those in force before it: with n = 3 at i = 1, cut 0 is drawn with the first 3
        // conditions and cut 1 with the first 4. That is why n is taken by value here.
        stops_.push_back({h, [loop, i, n](TCanvas& canvas, const TFrame& frame) {
                              // The cuts so far as lines, then this one with what it removes.
                              for (std::size_t j = 0; j <= i; ++j)
                                  DrawGomoryCut(
                                      canvas, frame,
                                      std::span<const TCondition>(loop->Conditions.data(), n + j),
                                      loop->Steps[j].Cut);
                          }});
    }
}

// The first stop shows the whole-number lines, then one stop follows for each node of the tree.
// The drawing functions share one copy of the conditions, which stays as it is when SetProblem
// replaces conds_.
void TChapterPane::BuildMixed() {
    const int v = choice_.Variable;
    const auto a = std::make_shared<TMixedAnswer>(MixedIntegerOptimum(conds_, target_, v));
    const TMixedText t = MixedText(*a, names_);
    Title->setText(QString::fromStdString(t.Title));
    const auto conds = std::make_shared<std::vector<TCondition>>(conds_);
    const QString end = "<p><b>" + Html(t.End) + "</b></p>" + Paragraph(t.Early);
    stops_.push_back({"<p>" +
                          tr("The lines %1 = k through the region: the points with %1 whole.")
                              .arg(QString::fromStdString(v == 1 ? names_.Name1 : names_.Name2))
                              .toHtmlEscaped() +
                          "</p>" + (a->Tree.Nodes.empty() ? end : QString()),
                      [conds, v](TCanvas& canvas, const TFrame& frame) {
                          DrawWholeLines(canvas, frame, ExactRegion(*conds), v);
                      }});
    for (std::size_t i = 0; i < a->Tree.Nodes.size(); ++i) {
        QString h;
        // A stop lists the nodes up to its own, with its own in bold, so the tree grows as one
        // steps on. The indent is two no-break spaces per level, six at depth 3: HTML would fold
        // ordinary blanks, and Html() would trim them if they were put inside it.
        for (std::size_t j = 0; j <= i; ++j)
            h += QString(j == i ? "<p><b>%1</b></p>" : "<p>%1</p>")
                     .arg(QString(2 * a->Tree.Nodes[j].Depth, QChar(0xA0)) + Html(t.Nodes[j]));
        if (i + 1 == a->Tree.Nodes.size()) h += end;
        stops_.push_back({h, [conds, a, i, v](TCanvas& canvas, const TFrame& frame) {
                              DrawMixedNode(canvas, frame, *conds, a->Tree, i, v);
                          }});
    }
}

// Where the problem shown stands on the parametric axis. The conversion to double comes before the
// division, so C1 = 7 over Den = 2 gives 3.5 and not 3. There is no value when the row is outside
// the conditions.
std::optional<double> TChapterPane::ValueShown() const {
    const TParametricRange& r = choice_.Range;
    if (r.Which == 1) return double(target_.C1) / target_.Den;
    if (r.Which == 2) return double(target_.C2) / target_.Den;
    if (r.Row < conds_.size()) return double(conds_[r.Row].Rhs);
    return std::nullopt;
}

void TChapterPane::BuildParametric() {
    // A reference into choice_, so the row and range worked out here are still there at the next
    // Rebuild.
    TParametricRange& r = choice_.Range;
    if (r.Which == 0 && !choice_.RangeGiven)
        r.Row = std::size_t(std::clamp<int>(whatIfCondition_, 0, int(conds_.size()) - 1));
    // Must come before the range is worked out: ValueShown() is dereferenced there and has no
    // value for a row that does not exist. Leaving here keeps second_ at None, so no plot is
    // shown.
    if (r.Which == 0 && (conds_.empty() || r.Row >= conds_.size())) {
        Title->setText(tr("Parametric analysis of a right-hand side"));
        stops_.push_back(
            {"<p>" + tr("The problem has no condition.").toHtmlEscaped() + "</p>", {}});
        return;
    }
    if (!choice_.RangeGiven) {
        // Round the value shown: from 0 (or three times below it) to three times above it.
        const double v = *ValueShown();
        // The 10 keeps the range from being empty at 0. A value of 2.5 is rounded up to 3 and
        // gives 0 to 19; -4 gives -22 to 22; 0 gives 0 to 10.
        const auto a = std::int64_t(std::ceil(std::abs(v))) * 3 + 10;
        r.Low = Whole(v < 0 ? -a : 0);
        r.High = Whole(a);
        // Kept from now on: a what-if change moves the plot's marker, not the plot.
        choice_.RangeGiven = true;
    }
    // While this is set RangeEdited returns at once, so filling the fields is not taken for an
    // edit, which would rebuild in the middle of building.
    putting_ = true;
    Parameter->setCurrentIndex(r.Which == 0 ? 2 : r.Which - 1);
    RowField->setRange(1, std::max<int>(1, int(conds_.size())));
    // Rows count from 0 inside and from 1 on the screen; RangeEdited takes the 1 off again.
    RowField->SetValue(int(r.Row) + 1);
    RowField->setEnabled(r.Which == 0);
    // The bounds come from Whole, here or in RangeEdited, so the denominator is 1 and the division
    // loses nothing.
    FromField->SetValue(int(r.Low.Num / r.Low.Den));
    ToField->SetValue(int(r.High.Num / r.High.Den));
    putting_ = false;
    const TParametricTable t =
        ParametricTable(conds_, target_, rowNames_, names_, r, PaneTableauLimit);
    Title->setText(QString::fromStdString(t.Title));
    stops_.push_back({TableHtml(t.Header, t.Rows) + Paragraph(t.Breakpoints) + "<p>" +
                          tr("The plot below: the optimal value as %1 runs; the orange line is "
                             "where the problem shown stands (the what-if panel moves it).")
                              .arg(QString::fromStdString(t.Parameter))
                              .toHtmlEscaped() +
                          "</p>",
                      {}});
    second_ = TSecond::Plot;
    data_->Parameter = t.Parameter;
    // The same range as the table's, computed again as pieces for the plot. DrawSecondView paints
    // from them at whatever size the view has.
    data_->Pieces = r.Which == 0
                        ? PlotPieces(ParametricRhs(conds_, target_, r.Row, r.Low, r.High))
                        : PlotPieces(ParametricTarget(conds_, target_, r.Which, r.Low, r.High));
}

void TChapterPane::RangeEdited() {
    if (putting_ || !running_ || choice_.Method != TChapterMethod::Parametric) return;
    const auto from = FromField->Number(), to = ToField->Number(), row = RowField->Number();
    // A field without a number leaves the old range and table standing.
    if (!from || !to || !row) return;
    // Equal ends are refused too: 5 to 5 leaves nothing to run over. The refusal changes no part
    // of choice_.
    if (*from >= *to) {
        ToField->ShowRefusal(tr("The range's end must lie above its start."));
        return;
    }
    // Set before Rebuild, or BuildParametric would replace the range just typed with one of its
    // own.
    choice_.RangeGiven = true;
    choice_.Range.Low = Whole(*from);
    choice_.Range.High = Whole(*to);
    choice_.Range.Row = std::size_t(*row - 1);
    Rebuild();
}

// Puts the present stop on the screen. stop_ counts from 0, so the first of four reads "Stop 1 of
// 4" with Back disabled. OnChanged comes last and makes the owner draw the stop over the main
// picture.
void TChapterPane::ShowStop() {
    if (!running_) return;
    Text->setHtml(StopHtml());
    StopLabel->setText(tr("Stop %1 of %2").arg(stop_ + 1).arg(stops_.size()));
    BackButton->setEnabled(stop_ > 0);
    NextButton->setEnabled(stop_ + 1 < stops_.size());
    DrawSecondView();
    if (OnChanged) OnChanged();
}

void TChapterPane::DrawSecondView() {
    const int w = SecondView->width(), h = SecondView->height();
    // Reached from resizes as well as from ShowStop, so it may be called with nothing to draw.
    // Below 40 pixels either way the last picture is left in place.
    if (second_ == TSecond::None || w < 40 || h < 40) return;
    if (second_ == TSecond::Dual) {
        // Plane has a value here, because BuildDual sets TSecond::Dual only after finding one.
        data_->Picture =
            DualPicture(*data_->Plane, data_->Extras, data_->Name1, data_->Name2, w, h);
    } else {
        TBitmap b(w, h);
        TCanvas canvas(b);
        // The marker's place is asked for at drawing time, so it follows the problem shown while
        // the plot's range stays fixed.
        DrawParametricPlot(canvas, data_->Pieces, data_->Parameter, ValueShown());
        data_->Picture = std::move(b);
    }
    SecondView->SetPicture(data_->Picture ? &*data_->Picture : nullptr);
}

} // namespace tesselo
