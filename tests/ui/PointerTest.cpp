// The picture answers the pointer: the readout under it, a click that picks a vertex or a
// condition, the wheel's zoom about the pointer, a drag of the background or of a line, and
// the keys for the same, through the picture's view and a host that stands for the window.
#include "Cases.h"
#include "HeadlessHost.h"
#include "Picture.h"
#include "PictureControl.h"
#include "PictureExport.h"
#include "ReportWindow.h"
#include "UiFixture.h"
#include "WhatIf.h"
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace tesselo;
using namespace tesselo::testing;

namespace {

// The textbook problem drawn in a picture of 400 x 300, and what reached the window.
struct FakeWindow : TPictureHost {
    THeadlessHost Host;
    TGraphicalMethod Solver{Host};
    std::vector<TCondition> Conds{Le(1, 0, 4), Le(0, 2, 12), Le(3, 2, 18)};
    TPictureView View{nullptr};
    TPictureControl Control{View, *this};
    std::vector<std::string> Said;
    std::vector<std::size_t> Vertices;
    std::vector<std::optional<std::size_t>> Picked;
    struct TMove {
        std::size_t Condition;
        std::int32_t Rhs;
        bool Final;
    };
    std::vector<TMove> Moves;
    int Views = 0;

    FakeWindow() {
        Host.Goal = Max(3, 5);
        View.resize(400, 300);
        Solver.SetPictureSize(400, 300);
        Solver.SolveAndDrawFinal(Host.Inputs(Conds));
        Shown();
        View.show();
    }
    void Shown() {
        View.SetPicture(&Solver.Picture());
        View.SetFrame(Solver.Frame());
    }
    const TGraphicalMethod* PointedSolver() const override { return &Solver; }
    std::span<const TCondition> DrawnConditions() const override { return Conds; }
    char PointedSeparator() const override { return '.'; }
    void ShowView(const std::optional<TViewWindow>& view) override {
        ++Views;
        Solver.ShowView(Conds, view);
        Shown();
    }
    void PickVertex(std::size_t vertex) override { Vertices.push_back(vertex); }
    void PickCondition(std::optional<std::size_t> condition) override {
        Picked.push_back(condition);
        Solver.SetSelected(condition);
    }
    void MoveCondition(std::size_t condition, std::int32_t rhs, bool final) override {
        Moves.push_back({condition, rhs, final});
        Conds[condition].Rhs = rhs;
        Solver.SolveAndDrawFinal(Host.Inputs(Conds));
        Shown();
    }
    void HoldView(const std::optional<TViewWindow>& view) override { Solver.SetView(view); }
    void SayPointed(const QString& text) override { Said.push_back(text.toStdString()); }

    // A point of the problem on the view, in the window's pixels (the ratio is 1).
    QPointF At(double x1, double x2) const {
        const TFrame& f = Solver.Frame();
        return {f.PixelX(x1), f.PixelY(x2)};
    }
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, View.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&View, &e);
    }
    void Drag(QPointF from, QPointF to) {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int k = 1; k <= 4; ++k)
            Mouse(QEvent::MouseMove, from + (to - from) * k / 4, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    void Wheel(QPointF at, int notches) {
        QWheelEvent e(at, View.mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View, &e);
    }
};

// Over (2, 6) the readout snaps to the vertex exactly; beside line (3) it names the condition;
// a click on the vertex picks its row, one on line (3) its condition, one on the background
// none.
TEST(PointerTest, ReadsAndPicks) {
    FakeWindow w;
    w.Mouse(QEvent::MouseMove, w.At(2, 6) + QPointF(2, -1), Qt::NoButton);
    ASSERT_FALSE(w.Said.empty());
    EXPECT_EQ(w.Said.back(), "vertex 3: (2, 6), z = 36");
    w.Mouse(QEvent::MouseMove, w.At(3, 4.5), Qt::NoButton);
    EXPECT_EQ(w.Said.back().rfind("line (3): 3x1 + 2x2 = 18 at (3.", 0), 0u) << w.Said.back();

    QTest::mouseClick(&w.View, Qt::LeftButton, {}, w.At(2, 6).toPoint());
    ASSERT_EQ(w.Vertices.size(), 1u);
    EXPECT_EQ(w.Vertices[0], 3u);
    QTest::mouseClick(&w.View, Qt::LeftButton, {}, w.At(3, 4.5).toPoint());
    ASSERT_EQ(w.Picked.size(), 1u);
    EXPECT_EQ(w.Picked[0], std::optional<std::size_t>{2});
    QTest::mouseClick(&w.View, Qt::LeftButton, {}, w.At(1, 1).toPoint());
    ASSERT_EQ(w.Picked.size(), 2u);
    EXPECT_EQ(w.Picked[1], std::nullopt);
    EXPECT_EQ(w.Moves.size(), 0u) << "a click moves no line";
}

// The wheel zooms about the pointer: the vertex under it stays there, a unit grows by the
// step; the background dragged moves the picture with the pointer; Home gives the whole
// problem again, exactly the first picture.
TEST(PointerTest, WheelZoomsDragPansHomeFits) {
    FakeWindow w;
    const TBitmap whole = w.Solver.Picture();
    const double unit = w.Solver.Frame().PixelDistance(1);
    const QPointF vertex = w.At(2, 6);
    w.Wheel(vertex, 2);
    EXPECT_TRUE(w.Solver.Frame().View);
    EXPECT_NEAR(w.Solver.Frame().PixelDistance(1), unit * 1.25 * 1.25, 1e-6);
    EXPECT_NEAR(w.At(2, 6).x(), vertex.x(), 1.5);
    EXPECT_NEAR(w.At(2, 6).y(), vertex.y(), 1.5);
    w.Wheel(vertex, -1);
    EXPECT_NEAR(w.Solver.Frame().PixelDistance(1), unit * 1.25, 1e-6);

    const QPointF before = w.At(2, 6);
    w.Drag(w.At(1, 1), w.At(1, 1) + QPointF(40, 25));
    EXPECT_NEAR(w.At(2, 6).x(), before.x() + 40, 1);
    EXPECT_NEAR(w.At(2, 6).y(), before.y() + 25, 1);
    EXPECT_EQ(w.Moves.size(), 0u) << "the background's drag moves no line";

    w.View.setFocus();
    QTest::keyClick(&w.View, Qt::Key_Home);
    EXPECT_FALSE(w.Solver.Frame().View);
    EXPECT_EQ(w.Solver.Picture(), whole);
    // The keys zoom about the middle and move by an eighth.
    QTest::keyClick(&w.View, Qt::Key_Plus);
    EXPECT_NEAR(w.Solver.Frame().PixelDistance(1), unit * 1.25, 1e-6);
    const QPointF zoomed = w.At(2, 6);
    QTest::keyClick(&w.View, Qt::Key_Right);
    EXPECT_NEAR(w.At(2, 6).x(), zoomed.x() - 50, 1);
    QTest::keyClick(&w.View, Qt::Key_Minus);
    EXPECT_NEAR(w.Solver.Frame().PixelDistance(1), unit, 1e-6);
    // Not past the bounds: a thousand notches out stop at the smallest zoom.
    w.Wheel(w.At(2, 6), -1000);
    EXPECT_NEAR(w.Solver.Frame().PixelDistance(1), unit * MinZoom, 1e-6);
}

// Line (3) dragged from the optimum to the right by 2/3 of a unit: its right-hand side goes
// from 18 to 20 in whole steps while it moves and once more, final, when let go; the
// optimum is then (8/3, 6). The picture keeps its frame meanwhile and fits the problem after.
// PageUp and PageDown move the picked condition a step each.
TEST(PointerTest, DraggingALineMovesItsCondition) {
    FakeWindow w;
    const TFrame fit = w.Solver.Frame();
    // Grabbed on the line between the vertices, away from both.
    const QPointF grab = w.At(3, 4.5);
    const QPointF to = grab + QPointF(fit.PixelDistance(2.0 / 3), 0);
    w.Mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    for (int k = 1; k <= 6; ++k) {
        w.Mouse(QEvent::MouseMove, grab + (to - grab) * k / 6, Qt::LeftButton);
        EXPECT_EQ(w.Solver.Frame().Ox, fit.Ox) << "the frame is held while the line moves";
        EXPECT_NEAR(w.Solver.Frame().PixelDistance(1), fit.PixelDistance(1), 1e-9);
    }
    w.Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    ASSERT_GE(w.Moves.size(), 2u);
    for (std::size_t k = 0; k + 1 < w.Moves.size(); ++k) {
        EXPECT_FALSE(w.Moves[k].Final);
        EXPECT_EQ(w.Moves[k].Condition, 2u);
        if (k > 0) {
            EXPECT_EQ(w.Moves[k].Rhs, w.Moves[k - 1].Rhs + 1) << "whole steps";
        }
    }
    EXPECT_TRUE(w.Moves.back().Final);
    EXPECT_EQ(w.Moves.back().Rhs, 20);
    EXPECT_EQ(w.Picked.back(), std::optional<std::size_t>{2});
    const TExactOptimum& o = w.Solver.Optimum();
    ASSERT_EQ(o.Optimal.size(), 1u);
    EXPECT_EQ(PointText(w.Solver.Exact().Vertices[o.Optimal.front()]), "(8/3, 6)");
    EXPECT_FALSE(w.Solver.Frame().View) << "the whole problem again once let go";

    w.View.setFocus();
    QTest::keyClick(&w.View, Qt::Key_PageDown);
    QTest::keyClick(&w.View, Qt::Key_PageDown);
    ASSERT_EQ(w.Moves.back().Rhs, 18);
    EXPECT_TRUE(w.Moves.back().Final);
    EXPECT_EQ(PointText(w.Solver.Exact().Vertices[w.Solver.Optimum().Optimal.front()]), "(2, 6)");
}

// The main paths in the window itself, on the textbook problem: the readout at (2, 6), a click
// on line (3) and on the vertex, the wheel and Home, line (3) dragged to 20 and one Ctrl+Z,
// and Copy picture's image and SVG.
TEST_F(UiTest, PointingAtTheWindowsPicture) {
    SolveTextbook();
    TMainWindow& m = Main();
    TPictureView& view = *m.Picture;
    auto at = [&](double x1, double x2) {
        const TFrame& f = m.Drawing.Method.Frame();
        return QPointF(f.PixelX(x1), f.PixelY(x2)) / view.PixelRatio();
    };
    auto mouse = [&](QEvent::Type type, QPointF p, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, p, view.mapToGlobal(p), button, held, Qt::NoModifier);
        QApplication::sendEvent(&view, &e);
    };

    mouse(QEvent::MouseMove, at(2, 6), Qt::NoButton);
    EXPECT_EQ(m.StatusBar->currentMessage().toStdString(), "vertex 3: (2, 6), z = 36");
    QTest::mouseClick(&view, Qt::LeftButton, {}, at(3, 4.5).toPoint());
    EXPECT_EQ(m.SelectedLine(), 2);
    EXPECT_EQ(m.Drawing.Method.Selected(), std::optional<std::size_t>{2});
    QTest::mouseClick(&view, Qt::LeftButton, {}, at(2, 6).toPoint());
    const QModelIndexList rows = Report().Table->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].row(), 3);

    const double unit = m.Drawing.Method.Frame().PixelDistance(1);
    QWheelEvent wheel(at(2, 6), view.mapToGlobal(at(2, 6)), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    EXPECT_TRUE(m.Drawing.Method.Frame().View);
    EXPECT_NEAR(m.Drawing.Method.Frame().PixelDistance(1), unit * TPictureView::ZoomStep, 1e-6);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_FALSE(m.Drawing.Method.Frame().View);
    EXPECT_NEAR(m.Drawing.Method.Frame().PixelDistance(1), unit, 1e-9);

    // Line (3) from between its vertices to the right by 2/3: the right-hand side 20 and the
    // optimum (8/3, 6), in the report too; one Ctrl+Z brings 18 back.
    const QPointF grab = at(3, 4.5);
    const QPointF to =
        grab + QPointF(m.Drawing.Method.Frame().PixelDistance(2.0 / 3), 0) / view.PixelRatio();
    mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    for (int k = 1; k <= 8; ++k)
        mouse(QEvent::MouseMove, grab + (to - grab) * k / 8, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    ASSERT_EQ(App->Store.Conds[2].Rhs, 20);
    const TExactOptimum& o = m.Drawing.Method.Optimum();
    ASSERT_EQ(o.Optimal.size(), 1u);
    EXPECT_EQ(PointText(m.Drawing.Method.Exact().Vertices[o.Optimal.front()]), "(8/3, 6)");
    EXPECT_NE(Report().ClipboardText().find("8/3"), std::string::npos);
    QTest::keyClick(&m, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(App->Store.Conds[2].Rhs, 18);
    EXPECT_EQ(
        PointText(m.Drawing.Method.Exact().Vertices[m.Drawing.Method.Optimum().Optimal.front()]),
        "(2, 6)");

    // Edit > Copy picture: the picture's pixels and its SVG.
    QApplication::clipboard()->clear();
    m.CopyPictureAction->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->hasImage());
    const QImage image = qvariant_cast<QImage>(copied->imageData());
    EXPECT_EQ(image.width(), m.Drawing.Method.Picture().Width());
    const QByteArray svg = copied->data(SvgMimeType);
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(80).toStdString();
    EXPECT_EQ(m.CopyPictureAction->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
}

// Many conditions: the view's picture is made off the window's thread from the window's own
// solution, and only the picture changes hands; the report stays as it was written.
TEST_F(UiTest, AViewOfManyConditionsIsDrawnOffTheThread) {
    Start();
    std::vector<TCondition> many;
    for (int i = 0; i < TDrawingController::BackgroundFrom + 50; ++i)
        many.push_back(Le(1 + i % 13, 1 + i % 7, 1000 + i));
    App->Store.AddCommitted(many);
    Type(Main().C1Edit, "3");
    Type(Main().C2Edit, "5");
    TMainWindow& m = Main();
    // The drawing off the thread made and taken over (its end reaches the event loop a little
    // after the work is done, later on a loaded machine).
    auto settle = [&] {
        for (int k = 0; k < 1000 && m.Drawing.OffThread(); ++k) {
            m.Drawing.WaitOffThread();
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    };
    m.NextClicked();
    for (int k = 0; k < 3; ++k) { // taken over, then swept to its end
        settle();
        ASSERT_TRUE(FinishSweep());
    }
    ASSERT_EQ(m.Drawing.State(), TDrawingState::Swept);
    TPictureView& view = *m.Picture;
    const std::string report = Report().ClipboardText();
    ASSERT_TRUE(m.OnDrawingPage());
    ASSERT_TRUE(view.Frame().has_value());
    ASSERT_NE(m.PointedSolver(), nullptr);
    const double unit = m.Drawing.Method.Frame().PixelDistance(1);
    view.ZoomAbout({view.width() * view.PixelRatio() / 2, view.height() * view.PixelRatio() / 2},
                   2);
    EXPECT_TRUE(m.Drawing.OffThread());
    settle();
    EXPECT_FALSE(m.Drawing.OffThread());
    ASSERT_TRUE(m.Drawing.Method.Frame().View);
    EXPECT_NEAR(m.Drawing.Method.Frame().PixelDistance(1), 2 * unit, 1e-6);
    EXPECT_EQ(Report().ClipboardText(), report);
    ASSERT_TRUE(view.Frame());
    EXPECT_TRUE(view.Frame()->View) << "the view shows the frame of the picture taken over";
}

} // namespace
